"""The alliance's own screens: its technologies on plates in the paint of their kind, the entries of its main page,
and the rank emblems with their card backs."""
from drawing import currencies, objects as o
from drawing.iso import (BLUE, CYAN, GOLD, GREEN, HULL, INK, IRON, ORANGE, RED, STEEL, VIOLET, Scene, inset, ngon,
                         rect, star)
from drawing.picture import centred, fitted
from drawing.ships import emblem as ship_emblem

SIZE = 96

# Each technology's subject, what it does at a glance, and the paint of its plate: violet for the alliance's own
# works, red for its fleets' fighting, blue for its defences, and the resource's colour for what it gathers.
def _up(subject, mark=None):
    return o.badged(subject, mark or o.arrow(GREEN))


def _faster(subject):
    return o.badged(subject, o.clock(GOLD))


def _in_territory(subject):
    return o.badged(subject, o.pin(BLUE))


def _ships(ship_class):
    return lambda: _up(ship_emblem(ship_class), o.sword(RED))


TECHNOLOGIES = {
    # More members.
    "alliance_tech_members": (lambda: _up(o.crest(GREEN), o.cross(GREEN)), VIOLET),
    # Building, helping and research.
    "alliance_tech_build": (lambda: _faster(o.hammer()), VIOLET),
    "alliance_tech_help": (lambda: _faster(o.heart(RED)), VIOLET),
    "alliance_tech_help_often": (lambda: o.badged(o.heart(RED), o.turning_arrow(GREEN)), VIOLET),
    "alliance_tech_research": (lambda: _faster(o.flask(CYAN)), VIOLET),
    "alliance_tech_defences": (lambda: _faster(o.shield(BLUE, GOLD)), BLUE),
    # Reinforcements held and sent.
    "alliance_tech_berths": (lambda: o.badged(o.dome_shield(), ship_emblem("cruiser")), BLUE),
    "alliance_tech_response": (lambda: o.badged(ship_emblem("cruiser"), o.thruster(CYAN)), BLUE),
    # The alliance's buildings on the map.
    "alliance_tech_castle": (lambda: _up(o.crown(GOLD), o.cross(GREEN)), VIOLET),
    "alliance_tech_flags": (lambda: _up(o.banner(BLUE), o.cross(GREEN)), VIOLET),
    "alliance_tech_crews": (lambda: o.badged(o.banner(BLUE), o.hammer()), VIOLET),
    "alliance_tech_repairs": (lambda: o.badged(o.banner(BLUE), o.wrench(HULL)), VIOLET),
    "alliance_tech_foundations": (lambda: o.badged(o.banner(BLUE), o.shield(BLUE, GOLD)), BLUE),
    "alliance_tech_castle_garrison": (lambda: o.badged(o.crown(GOLD), ship_emblem("destroyer")), RED),
    "alliance_tech_flag_garrison": (lambda: o.badged(o.banner(BLUE), ship_emblem("frigate")), RED),
    # The fleets' fighting.
    "alliance_tech_interceptors": (_ships("interceptor"), RED),
    "alliance_tech_frigates": (_ships("frigate"), RED),
    "alliance_tech_cruisers": (_ships("cruiser"), RED),
    "alliance_tech_destroyers": (_ships("destroyer"), RED),
    "alliance_tech_united": (lambda: _up(o.swords()), RED),
    "alliance_tech_rally": (lambda: o.badged(o.swords(), o.cross(GREEN)), RED),
    "alliance_tech_home_attack": (lambda: _in_territory(o.sword(RED)), RED),
    "alliance_tech_home_shields": (lambda: _in_territory(o.shield(BLUE, GOLD)), BLUE),
    "alliance_tech_home_hulls": (lambda: _in_territory(o.armour(HULL)), BLUE),
    "alliance_tech_home_lanes": (lambda: _in_territory(o.thruster(CYAN)), BLUE),
    # Gathering and aid.
    "alliance_tech_crystal": (lambda: _up(currencies.crystal_icon()), BLUE),
    "alliance_tech_electricity": (lambda: _up(currencies.electricity_icon()), ORANGE),
    "alliance_tech_gathering": (lambda: _faster(o.drill()), GREEN),
    "alliance_tech_home_mining": (lambda: _in_territory(o.drill()), GREEN),
    "alliance_tech_free_trade": (lambda: o.badged(o.cargo(ORANGE), o.tilted(o.arrow(RED), 180)), ORANGE),
    "alliance_tech_freight": (lambda: _up(o.cargo(ORANGE), o.cross(GREEN)), ORANGE),
    "alliance_tech_super_mine": (lambda: o.badged(currencies.crystal_icon(), o.drill()), GREEN),
    "alliance_tech_rich_veins": (lambda: _up(o.badged(currencies.crystal_icon(), o.drill())), GREEN),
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


def unlit_star():
    """A star still to be earned: an empty socket of the star's shape, sunk into the panel, with a dim rim."""
    s = Scene()
    points = star(0, 3, 44, waist=0.5)
    s.polygon(points, s.gradient(["#060919", "#16224a"]), f'stroke="{INK}" stroke-width="5" stroke-linejoin="round"')
    s.polygon(inset(points, 3), "none", 'stroke="#3a5b9e" stroke-width="1.6" stroke-opacity=".8" stroke-linejoin="round"')
    return s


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
    yield centred("alliance_star_off.png", fitted(unlit_star(), 36), 40)
