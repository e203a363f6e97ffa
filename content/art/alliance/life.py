"""The alliance's own screens: its technologies on violet plates, the entries of its main page, and the rank emblems
with their card backs."""
from drawing import objects as o
from drawing.iso import AMBER, BLUE, CYAN, GOLD, GREEN, HULL, IRON, ORANGE, RED, STEEL, VIOLET, Scene, inset, ngon, rect
from drawing.picture import centred, fitted

SIZE = 96

# Each technology's subject, and the paint of its plate.
TECHNOLOGIES = {
    "alliancesciencetb_01": (lambda: o.gear(GOLD), VIOLET),
    "alliancesciencetb_02": (lambda: o.battery(AMBER), VIOLET),
    "alliancesciencetb_03": (lambda: o.flask(CYAN), VIOLET),
    "alliancesciencetb_04": (lambda: o.shield(BLUE, GOLD), BLUE),
    "alliancesciencetb_05": (lambda: o.sword(RED), RED),
    "alliancesciencetb_06": (lambda: o.cargo(ORANGE), VIOLET),
    "alliancesciencetb_07": (lambda: o.crest(BLUE), BLUE),
    "_0000_Assembly100": (lambda: o.rocket(RED, AMBER), RED),
    "_0001_Assembly73": (lambda: o.drill(), VIOLET),
    "_0002_Assembly77": (lambda: o.thruster(CYAN), BLUE),
    "_0004_Assembly60": (lambda: o.wrench(HULL), VIOLET),
    "_0005_Assembly106": (lambda: o.armour(HULL), RED),
    "_0006_Assembly63": (lambda: o.chip(CYAN), BLUE),
    "_0007_Assembly48": (lambda: o.target(RED), RED),
    "_0008_Assembly47": (lambda: o.dome_shield(), BLUE),
    "_0009_Assembly20": (lambda: o.clock(GOLD), VIOLET),
    "_0011_Assembly70": (lambda: o.crown(GOLD), VIOLET),
}

# The entries of the main page, and the buttons of its bottom row.
ENTRIES = {
    "alliance_entry_board": lambda: o.banner(RED),
    "alliance_entry_help": lambda: o.badged(o.heart(RED), o.clock(GOLD)),
    "alliance_entry_tech": lambda: o.flask(VIOLET),
    "alliance_entry_battle": lambda: o.swords(),
    "alliance_entry_territory": lambda: o.pin(RED),
    "alliance_entry_mail": lambda: o.badged(o.name_tag(), o.crest(BLUE)),
    "alliance_entry_invite": lambda: o.badged(o.crest(BLUE), o.cross(GREEN)),
    "alliance_entry_store": lambda: o.chest(GOLD, IRON, CYAN),
    "alliance_entry_members": lambda: o.crest(GREEN),
    "alliance_entry_manage": lambda: o.gear(STEEL),
    "alliance_entry_banner": lambda: o.shield(VIOLET, GOLD, o.bright_star()),
    "alliance_entry_leave": lambda: o.badged(o.portal(), o.arrow(RED)),
}

# The card behind each rank's emblem, R1 to R5, and the chevrons that it carries.
RANK_PAINTS = [STEEL, GREEN, BLUE, VIOLET, GOLD]


def plate(paint, subject):
    s, outline = Scene(), rect(0, 0, 92, 92, 16)
    s.relief(outline, IRON, 3)
    s.polygon(inset(outline, 4), s.gradient([paint[2], paint[1], paint[0]], 'r=".75"', "radial"))
    s.relief(ngon(0, 0, 40, 6), paint, 1.5)
    return s.place(fitted(subject, 70))


def card_back(paint):
    s, outline = Scene(), rect(0, 0, 80, 104, 12)
    s.relief(outline, paint, 3)
    s.polygon(inset(outline, 6), s.gradient([paint[0], paint[2]]))
    s.relief(ngon(0, 0, 30, 6), IRON, 2)
    return s


def emblem(rank):
    return o.chevrons(*[RANK_PAINTS[rank - 1]] * rank) if rank < 5 else o.crown(GOLD)


def pencil():
    s = Scene()
    s.relief([(-30, 30), (-22, 14), (18, -26), (26, -18), (-14, 22)], GOLD, 2)
    s.relief([(18, -26), (24, -32), (32, -24), (26, -18)], RED, 1.5)
    s.relief([(-30, 30), (-22, 14), (-14, 22)], HULL, 1.2)
    return s


def pictures():
    for name, (subject, paint) in TECHNOLOGIES.items():
        yield centred(f"{name}.png", plate(paint, subject()), SIZE)
    for name, subject in ENTRIES.items():
        yield centred(f"{name}.png", fitted(subject(), 76), SIZE)
    for rank in range(1, 6):
        yield centred(f"ghjm_bj0{rank}.png", card_back(RANK_PAINTS[rank - 1]), 112)
        yield centred(f"alliance_rank_{rank}.png", fitted(emblem(rank), 56), 64)
    yield centred("alliance_edit.png", fitted(pencil(), 40), 48)
    yield centred("alliance_star_on.png", fitted(o.bright_star(GOLD), 36), 40)
    yield centred("alliance_star_off.png", fitted(o.bright_star(IRON), 36), 40)
