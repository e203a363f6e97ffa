"""An icon for every kind of item. Sizes of one kind differ by their frame and figure."""
from drawing import objects as o
from drawing.commanders import COMMANDERS, head
from drawing.currencies import CURRENCIES
from drawing.iso import AMBER, BLUE, CYAN, GLASS, GOLD, GREEN, HULL, IRON, ORANGE, RED, TEAL, VIOLET, Scene, mirrored, ngon, rect
from drawing.picture import centred, fitted
from drawing.ships import emblem, formation

# The object fills 70% of its quality frame, which the tile draws at the size of the picture.
SIZE, CONTENT = 96, 70
RESOURCES = {"crystal": ("crys", GLASS), "electricity": ("elec", GOLD), "gas": ("gas", GREEN), "antimatter": ("anti", VIOLET), "credits": ("credits", ORANGE)}


def experience():
    s = o.plate(ngon(0, 0, 44, 6, 0), BLUE, 4.5)
    o.inlay(s, ngon(0, 0, 34, 6, 0), BLUE)
    for y in (12, 0, -12):
        s.relief(mirrored([(0.5, y - 12), (20, y + 2), (20, y + 11), (0.5, y - 2)]), GOLD, 1.6)
    return s


def decoys():
    ghost = Scene()
    ghost.add('<g opacity=".5">')
    ghost.place(emblem("interceptor", GLASS))
    ghost.add("</g>")
    ghost.glow((0, 0), 44, CYAN, 0.6)
    return o.stack((ghost, -26, -12, 0.7), (ghost, 26, -12, 0.7), (emblem("interceptor"), 0, 12, 0.85))


def cannon_core():
    s = Scene()
    s.glow((0, 0), 50, RED[3], 0.8)
    s.relief(rect(0, 0, 38, 60, 4), RED[1:] + GOLD[4:], 8)
    s.strip([(0, -22), (0, 22)], AMBER, 4)
    for x in (-21, 21):
        s.relief(rect(x, 0, 7, 60), HULL, 1.8)
    for y in (-34, 34):
        s.relief(rect(0, y, 58, 16, 5), IRON, 3)
    return o.tilted(s, 22)


def icons():
    for resource, (short, paint) in RESOURCES.items():
        yield resource, CURRENCIES[resource]()
        yield f"rexbox_{short}", o.open_crate(paint, CURRENCIES[resource]())
        if resource != "credits":
            yield f"boost_{resource}", o.badged(CURRENCIES[resource](), o.arrow(GOLD if resource == "gas" else GREEN))
    yield "vip_points", o.crown()
    yield "vip_time", o.badged(o.crown(), o.clock(BLUE))
    yield "energy", o.tilted(o.battery(ORANGE), 20)
    yield "energy_recovery_module", o.badged(o.battery(GREEN), o.turning_arrow(GOLD))
    yield "exp", experience()

    yield "speedup", o.chevrons()
    for kind, tool in dict(build=o.hammer(), repair=o.wrench(), research=o.flask(), training=emblem("interceptor"), defense=o.shield(RED, HULL, o.target(GOLD))).items():
        yield f"speedup_{kind}", o.badged(tool, o.chevrons())
    yield "march_speedup", o.thruster()
    yield "march_speedup_advanced", o.stack((o.thruster(AMBER), -14, -14, 0.8), (o.thruster(AMBER), 14, 14, 0.8))
    yield "march_recall", o.stack(o.turning_arrow(GREEN, -130, 130), (emblem("cruiser"), 0, 0, 0.56, "rotate(180)"))

    yield "Gather_Bonus", o.badged(o.drill(), o.arrow())
    yield "Peace_Shield", o.dome_shield()
    yield "AttackBonus", o.badged(o.swords(), o.arrow(RED))
    yield "DefenseBonus", o.badged(o.shield(BLUE, HULL), o.arrow())
    yield "AntiScout", o.stack((o.radar_screen(), 0, 0, 0.92), o.forbidden())
    yield "25% Max_March_Boost", o.badged(formation("cruiser"), o.cross())
    yield "False_Army", decoys()

    yield "teleport", o.stack(o.portal(), (o.pin(), 0, -2, 0.56))
    yield "teleport_random", o.badged(o.portal(GREEN), o.die())
    yield "teleport_alliance", o.badged(o.portal(BLUE), o.crest())
    yield "teleport_territory", o.badged(o.portal(ORANGE), o.banner())
    yield "teleport_kingdom", o.badged(o.portal(VIOLET), o.crown())

    yield "rename", o.name_tag()
    yield "skill_reset", o.stack(o.turning_arrow(VIOLET, -140, 150), (o.bright_star(), 0, -1, 0.5))
    yield "portrait", o.badged(head(COMMANDERS[0]), o.turning_arrow(GREEN))
    yield "builder", o.drone(BLUE)
    yield "cannon_core", cannon_core()
    yield "war_seal", o.medal(GOLD, o.swords())
    yield "forge_token", o.coin(HULL, o.anvil(GOLD), 8)
    yield "forge_token_event", o.coin(VIOLET, o.hammer(), 6)
    yield "material_box", o.badged(o.chest(TEAL), o.gear(HULL))
    yield "material_box_event", o.badged(o.chest(VIOLET, GOLD), o.alien(RED))
    yield "supply_chest", o.chest()
    yield "gift_chest", o.gift()


def pictures():
    for name, icon in icons():
        yield centred(f"item_icon_{name}.png", fitted(icon, CONTENT), SIZE)
