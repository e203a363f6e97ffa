"""An icon for every technology: its subject on a plate in the colour of its branch."""
from art.city.catalogue import at_rest
from art.ships import defences
from drawing import objects as o
from drawing.currencies import CURRENCIES
from drawing.iso import AMBER, BLUE, CYAN, GLASS, GOLD, GREEN, HULL, INK, IRON, ORANGE, PINK, RED, STEEL, TEAL, VIOLET, Scene, inset, ngon, rect, turned
from drawing.picture import Picture, centred, fitted
from drawing.ships import SHIP_CLASSES, emblem, formation

SIZE = 96


def tile(paint, subject):
    s, outline = Scene(), rect(0, 0, 92, 92, 14)
    s.relief(outline, IRON, 3)
    s.polygon(inset(outline, 4), s.gradient([paint[2], paint[1], paint[0]], 'r=".7"', "radial"))
    for at in (-24, -8, 8, 24):
        s.line([(at, -41), (at, 41)], paint[3], 0.6, 0.2)
        s.line([(-41, at), (41, at)], paint[3], 0.6, 0.2)
    return s.place(fitted(subject, 76))


def solar_sail():
    s = Scene()
    for turn in range(0, 360, 90):
        s.relief(turned([(0, -6), (-30, -36), (30, -36)], turn), GOLD, 1.6)
        o.tube(s, turned([(0, 0), (36, -36)], turn), HULL, 2.5)
    o.orb(s, 0, 0, 9, BLUE)
    return Scene().place(s, transform="matrix(.9 .25 -.3 .9 0 0)")


def compression():
    s = Scene().place(o.cargo(), scale=0.6)
    for turn in range(45, 360, 90):
        s.place(o.arrow(HULL), *turned([(0, 42)], turn)[0], 0.36, f"rotate({turn})")
    return s


def transfer_beam():
    s = Scene()
    s.polygon([(-10, -26), (10, -26), (32, 44), (-32, 44)], s.gradient([CYAN + "f0", CYAN + "20"]))
    s.relief([(-34, -30), (-18, -44), (18, -44), (34, -30), (16, -22), (-16, -22)], HULL, 3)
    return s.place(o.cargo(GOLD), 0, 18, 0.42)


def probe():
    s = Scene()
    for radius in (26, 38):
        s.strip(o.arc(radius, -60, 60, 0, -8), PINK, 2)
    for side in (-1, 1):
        s.relief(rect(side * 30, 14, 28, 20, 1), BLUE, 1.8)
    o.tube(s, [(0, 10), (0, -18)], GOLD, 4)
    o.orb(s, 0, 14, 17, HULL)
    s.lamp((0, 14), PINK, 4)
    return s


def barrier():
    s = Scene()
    s.glow((0, 0), 56, CYAN, 0.7)
    for x, y in [(0, 0)] + ngon(0, 0, 27, 6):
        s.relief(ngon(x, y, 15, 6, 0), GLASS if x or y else HULL, 2.5)
    return s


def branches():
    crystal, gas, antimatter = (CURRENCIES[name]() for name in ("crystal", "gas", "antimatter"))
    attack, hull = o.swords(), o.armour()
    yield GREEN, {
        "Crystal_Refine_I": o.badged(crystal, o.gear()), "Solar_Sail_I": solar_sail(), "Space_Compression_I": compression(), "Hyper_Drill_I": o.drill(),
        "Transfer_Beams_I": transfer_beam(), "Gas_Purification_I": o.badged(o.flask(GREEN), gas), "Deep_Exploitation_I": o.badged(o.world(ORANGE), o.drill()),
        "Antimatter_Generator_I": o.badged(antimatter, o.gear(HULL)), "Anti-Field_Probe_II": probe(), "Bit_Drone_I": o.badged(o.drone(), o.cargo())}
    yield BLUE, {
        "tech_construction": o.badged(at_rest("embassy"), o.hammer()), "tech_research": o.chip(VIOLET), "tech_repair_bay": at_rest("repair_station", 2),
        "tech_repair_speed": o.badged(o.wrench(), o.clock()), "tech_energy": o.badged(o.battery(GLASS), o.cross()), "tech_forging": o.anvil(),
        "tech_repair_cost": o.stack(o.turning_arrow(GREEN, -140, 150), (o.wrench(), 0, 0, 0.55)), "tech_workshop": o.stack((o.gear(), -12, -10, 0.75), (o.gear(TEAL), 24, 24, 0.5))}
    yield RED, {
        **{f"tech_{ship_class}_{trait}": o.badged(emblem(ship_class), mark) for ship_class in SHIP_CLASSES for trait, mark in (("attack", attack), ("hull", hull))},
        "tech_training": o.stack((o.wings(), 0, 0, 1), (o.bright_star(), 0, 0, 0.55)), "tech_march_speed": o.thruster(), "tech_extra_march": o.badged(o.banner(BLUE), o.cross()),
        "tech_fleet_size": formation("interceptor"), "tech_fleet_attack": o.badged(formation("cruiser"), o.target(GOLD)),
        "tech_fleet_shield": o.badged(formation("cruiser"), o.shield(GLASS, HULL)), "tech_fleet_hull": o.badged(formation("cruiser"), o.armour(GOLD))}
    yield VIOLET, {
        **{f"tech_{kind}_attack": o.badged(draw(2), attack) for kind, draw in defences.DEFENCES.items()},
        "tech_defense_speed": o.badged(o.tilted(o.rocket(), 35), o.clock()), "tech_wall": barrier(), "tech_cannon": defences.base_cannon(1),
        "tech_defense_capacity": o.badged(defences.platform(3, ORANGE, AMBER), o.cross()), "tech_defense_hull": o.shield(ORANGE, HULL, hull)}


def padlock():
    s = Scene()
    o.tube(s, o.arc(19, -90, 90, 0, -8), HULL, 8)
    s.relief(rect(0, 16, 60, 44, 6), GOLD, 3)
    s.polygon(ngon(0, 10, 7, 12), INK)
    s.polygon([(-3, 12), (3, 12), (5, 28), (-5, 28)], INK)
    return s


def link():
    """The line from a technology to one that it needs: a beam along x from the origin."""
    s, length = Scene(), 272
    s.line([(0, 0), (length, 0)], INK, 12, 0.9, "butt")
    s.line([(0, 0), (length, 0)], GLASS[1], 8, 1, "butt")
    s.line([(0, 0), (length, 0)], GLASS[3], 3.5, 1, "butt")
    s.line([(0, -1), (length, -1)], GLASS[4], 1.2, 0.8, "butt")
    return Picture("science_bjx03.png", s.svg(0, -7, length, 14))


def researching():
    """The ring behind the technology under research."""
    s = Scene()
    s.glow((0, 0), 66, CYAN, 0.45)
    s.strip(o.arc(56, 0, 360), CYAN, 2.5)
    for turn in range(0, 360, 45):
        s.lamp(turned([(0, -56)], turn)[0], CYAN, 1.4)
    return centred("tech_researching.png", s, 140)


def pictures():
    for paint, subjects in branches():
        for name, subject in subjects.items():
            yield centred(f"{name}.png", tile(paint, subject), SIZE)
    yield centred("tech_locked.png", tile(STEEL, padlock()), SIZE)
    yield link()
    yield researching()
    glow = Scene()
    glow.glow((0, 0), 88, CYAN, 1)
    yield centred("tech_glow.png", glow, 180, density=1)
