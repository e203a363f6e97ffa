"""The buildings that make, mend and command ships, and those that defend the base."""
from art.city.site import Site, facing
from drawing.iso import (ALERT, AMBER, BLUE, CYAN, GLASS, GOLD, GREEN, HULL, INK, IRON, LIME, ORANGE, PINK, RED, STEEL, TEAL, VIOLET, Scene,
                         lerp, lift, ngon, project, rect, turned)
from drawing.models import DOWN_LEFT, DOWN_RIGHT, ship_model
from drawing.ships import ship
from drawing.structures import DECK, cabin, crate, vent


def control_tower(s, x, y, height, light):
    s.windows(s.prism(rect(x, y, 15, 15, 3), DECK, height, HULL), 0.5, 0.58, light)
    s.windows(s.prism(rect(x, y, 21, 21, 5), DECK + height, 10, s.trim), 0.3, 0.7)
    vent(s, x, y, height + 15)


def berth(s, ship_class, heading, point, size):
    s.glow((*point[:2], DECK), 50, CYAN, 0.7, 0.5)
    s.place(ship_model(ship_class, heading, size, GOLD if s.stage == 3 else STEEL, burning=False), *project(*point))


def interceptor_dock(stage):
    s = Site(116, AMBER, stage)
    if stage > 1:
        control_tower(s, -40, -42, s.by_stage(0, 36, 52), AMBER)

    def arch(x, grow=0):
        return [(x, y * (1 + grow), DECK + z * (1 + grow)) for y, z in ((33, 0), (33, 20), (20, 35), (-20, 35), (-33, 20), (-33, 0))]

    s.polygon(lift(rect(18, 0, 68, 54), DECK), STEEL[1])
    for y in (-27, 27):
        s.strip([(-10, y, DECK), (50, y, DECK)], AMBER, 1)
    s.seams(s.loft(arch(-50), arch(-14), HULL), 7)
    s.loft(arch(-42, 0.06), arch(-36, 0.06), GOLD if stage == 3 else RED)
    s.seams(s.loft(arch(-35.9), arch(-20), HULL), 7)
    s.loft(arch(-20, 0.1), arch(-11, 0.1), RED)
    s.polygon(arch(-11, -0.1), s.gradient([INK, GLASS[0], GLASS[2]]))
    s.strip(arch(-11, -0.1), CYAN, 1.2)
    for x in (8, 34)[:stage]:
        s.band(s.prism(rect(x, -42, 7, 7), DECK, 38, GOLD, 0.8), 0, 0.3, STEEL)
        s.prism(rect(x, -33, 6, 28), 43, 4, GOLD, 0.8)
        s.lamp((x, -21, 42), CYAN)
    berth(s, "interceptor", DOWN_RIGHT, (22, 0, 11), 0.46)
    s.alive("spark", (12, -14, 18), "flicker", 1.1)
    s.alive("glow_cyan", (-11, 0, 18), "pulse", 2, 1.2)
    crate(s, 4, 44, DECK, BLUE)
    crate(s, 20, 44, DECK, GOLD)
    return s


def frigate_dock(stage):
    s = Site(116, LIME, stage)
    height = s.by_stage(30, 38, 46)
    walls = s.block(rect(0, -38, 92, 22, 4), DECK, height, GREEN, LIME, floors=1 + stage // 2)
    if stage > 1:
        s.dome(0, -38, height + 6, 8, GLASS, 3)
        s.beacon(30, -38, height + 6, 20)

    def shed(x):
        vault = [(x + u, DECK + 8 + z) for u, z in ngon(0, 0, 13, 16, 0)[:9]] + [(x - 13, DECK), (x + 13, DECK)]
        rib = [(x + (u - x) * 1.12, DECK + (z - DECK) * 1.1) for u, z in vault]
        s.extrude(vault, "y", -27, 0, HULL)
        s.extrude(rib, "y", 0, 6, GREEN)
        s.extrude(vault, "y", 6, 30, HULL)
        s.extrude(rib, "y", 30, 36, GOLD if stage == 3 else GREEN)
        s.polygon([(x + (u - x) * 0.7, 36, DECK + (z - DECK) * 0.78) for u, z in vault], s.gradient([INK, GREEN[1], LIME]))
        s.alive("glow_lime", (x, 37, 11), "pulse", 2.2, 0.6, x / 100)

    shed(-37)
    s.polygon(lift(rect(0, 12, 44, 78), DECK), STEEL[1])
    for x in (-20, 20):
        s.strip([(x, -24, DECK), (x, 50, DECK)], LIME, 0.9)
    berth(s, "frigate", DOWN_LEFT, (0, 12, 20), 0.5)
    s.alive("spark", (-6, 8, 30), "flicker", 1.2)
    shed(38)
    return s


def cruiser_dock(stage):
    s = Site(116, CYAN, stage)
    height, frames = s.by_stage(44, 52, 60), s.by_stage((-34, 10), (-38, -10, 18), (-38, -10, 18))
    s.polygon(lift(rect(2, 0, 100, 56), DECK), STEEL[1])
    s.block(rect(-6, -41, 84, 16, 3), DECK, 20, BLUE)
    for x in frames:
        s.band(s.prism(rect(x, -31, 8, 8, 1), DECK, height, HULL), 0.6, 0.8, BLUE)
    for x in (-20, 20):
        s.prism(rect(x, 0, 8, 26, 2), DECK, 10, STEEL)
    berth(s, "cruiser", DOWN_RIGHT, (4, 0, 14), 0.62)
    for x in frames:
        s.band(s.frustum(rect(x, 37, 10, 12, 1), DECK, height, HULL, 1.5), 0.6, 0.8, BLUE)
        s.line([(x, 2, height + 4), (x, 2, height - 10)], HULL[2], 1)
        s.lamp((x, 2, height - 10), CYAN, 1.6)
        s.seams(s.prism(rect(x, 3, 9, 80, 1), DECK + height, 6, GOLD if stage == 3 else BLUE, 1), 8)
    s.pipe([(frames[0], -28, height + 13), (frames[-1], -28, height + 13)], 1.8, s.trim)
    s.beacon(frames[0], 38, height + 11, 12)
    s.alive("spark", (frames[-1], 2, 30), "flicker", 1)
    crate(s, 38, 40, DECK, GOLD)
    return s


def destroyer_dock(stage):
    s = Site(116, PINK, stage)
    height = s.by_stage(76, 88, 98)
    s.seams(s.frustum(ngon(0, 0, 44), DECK, 9, HULL, 4))
    s.polygon(lift(ngon(2, 2, 32), 14), s.gradient([STEEL[0], VIOLET[1]]))
    s.ring(2, 2, 14, 29, PINK, 1.3, "whole")
    walls = s.frustum(rect(-22, -22, 28, 28, 6), 14, height, HULL, 4)
    s.band(walls, 0.86, 1, VIOLET)
    s.beacon(-22, -22, 14 + height, 10)
    for x, y in ((-34, 30), (30, -34)):
        walls = s.frustum(rect(x, y, 17, 17, 3), DECK, height * 0.7, HULL, 2.5)
        s.band(walls, 0.08, 0.2, VIOLET)
        for low in (0.4, 0.6, 0.8):
            s.windows(walls, low, low + 0.05, PINK, 5)
        s.prism(rect(x, y, 16, 16, 3), DECK + height * 0.7, 4, GOLD if stage == 3 else VIOLET)
        for share in (0.35, 0.62):
            s.pipe([(x * 0.85, y * 0.85, height * share), (x * 0.3, y * 0.3, height * share)], 2, GOLD)
    s.place(ship("destroyer", s.by_stage(1, 4, 5)), *project(2, 2, 56), 0.74)
    s.alive("spark", (-10, 14, 58), "flicker", 1.3)
    s.alive("glow_pink", (2, 2, 16), "pulse", 1.8, 1.3)
    cabin(s, 10, 44, 26, 14, 11, VIOLET, PINK)
    if stage > 1:
        for y in (8, 22):
            s.tank(45, y, DECK, 5.5, 12, VIOLET)
    return s


def repair_station(stage):
    s = Site(100, CYAN, stage)
    height = s.by_stage(30, 38, 46)
    walls = s.block(rect(-30, -4, 24, 68, 4), DECK, height, TEAL, floors=0)
    wall = facing(walls, "right")
    s.windows([wall], 0.72, 0.86)
    sign = Scene()
    sign.relief(ngon(0, 0, 11, 6), TEAL, 1.2)
    sign.polygon([p for turn in range(0, 360, 90) for p in turned([(-2.2, -7), (2.2, -7), (2.2, -2.2)], turn)], "#ffffff")
    s.decal(sign, (-30, 30.5, height * 0.62), "left", 0.9)
    for y in (-22, 12)[:stage]:
        vent(s, -30, y, height + 6.6, 10)

    def arm(x, y, elbow, tip):
        s.cylinder(x, y, DECK, 6, 7, STEEL, 4.5)
        s.pipe([(x, y, 12), elbow], 2.8, ORANGE if stage < 3 else GOLD)
        s.pipe([elbow, tip], 1.9, HULL)
        s.sphere(*elbow, 3.8, STEEL)
        s.lamp(tip, CYAN, 1.5)
        s.alive("spark", tip, "flicker", 0.8 + x / 100)

    arm(22, -36, (24, -34, height + 18), (16, -8, 27))
    s.seams(s.cylinder(14, 2, DECK, 27, 5, HULL, 25))
    s.landing_mark(14, 2, 10, 23, CYAN)
    s.place(ship_model("interceptor", DOWN_LEFT, 0.34, burning=False), *project(14, 2, 14))
    if stage > 1:
        arm(-4, 38, (-6, 42, height + 4), (8, 16, 24))
    crate(s, 36, 34, DECK, TEAL)
    return s


def radar(stage):
    s = Site(96, CYAN, stage)
    neck, size = s.by_stage(12, 22, 28), s.by_stage(0.76, 0.92, 1.04)
    walls = s.frustum(ngon(-4, -4, 31, 6), DECK, 18, HULL, 5)
    s.seams(walls)
    s.windows(walls, 0.45, 0.68)
    s.cylinder(-4, -4, 23, 18, 4, BLUE)
    s.seams(s.cylinder(-4, -4, 27, 11, neck, STEEL, 7))
    s.cast(lift(ngon(-4, -4, 26 * size, 16), 36 + neck))
    dish = Scene()
    dish.add(f'<path d="M-52 0Q-36 44 0 44T52 0Z" fill="{dish.gradient([HULL[2], HULL[1], HULL[0]], "")}"/>'
             f'<ellipse rx="53" ry="33" fill="{dish.gradient(s.trim[:1:-1], "")}"/>'
             f'<ellipse rx="49" ry="29.5" fill="{dish.gradient(HULL[1:], "")}"/>')
    for x, y in ngon(0, 0, 49, 14):
        dish.line([(0, 8), (x, y * 0.6)], HULL[1], 0.7, 0.6)
    dish.add(f'<ellipse cy="2" rx="37" ry="22" fill="none" stroke="{BLUE[2]}" stroke-width="4"/>'
             f'<ellipse cy="7" rx="12" ry="7" fill="{STEEL[2]}"/>')
    for foot in ((-45, 8), (45, 8), (0, 7)):
        dish.line([foot, (0, -42)], STEEL[1], 2.6)
        dish.line([foot, (0, -42)], HULL[3], 1)
    dish.lamp((0, -42), CYAN, 3.4)
    s.place(dish, *project(-6, -2, 27 + neck + 17 * size), size, "rotate(-30)")
    for phase in (0, 0.5):
        s.alive("wave", (-6 - 10.5 * size, -2 + 10.5 * size, 27 + neck + 46.7 * size), "ripple", 2.4, 1, phase)
    s.beacon(32, -26, DECK, 42)
    if stage > 1:
        s.cylinder(32, 10, DECK, 9, 6, STEEL)
        s.dome(32, 10, 11, 8, s.trim)
    cabin(s, 4, 32, 26, 16, 12, BLUE, AMBER)
    return s


def cannon(stage):
    s = Site(96, ALERT, stage)
    walls = s.frustum(ngon(0, 0, 39), DECK, 15, HULL, 7)
    s.seams(walls)
    s.band(walls, 0, 0.25, STEEL)
    s.windows(walls, 0.55, 0.68, ALERT, 12)
    s.seams(s.cylinder(0, 0, 20, 24, 7, STEEL))
    s.ring(0, 0, 23, 24.5, ALERT, 1)
    if stage > 1:
        s.prism(rect(-5, -23, 26, 10, 2), 29, 15, RED)
    walls = s.frustum(rect(-3, 0, 48, 42, 9), 27, 22, HULL, 5)
    s.seams(walls, 12)
    s.band(walls, 0.14, 0.36, RED)
    s.prism(rect(-6, 0, 26, 14, 3), 49, 3, GOLD if stage == 3 else RED, 1)
    vent(s, -9, 0, 52, 8)
    s.beacon(-17, -11, 49, 20)
    for y in s.by_stage((0,), (-10, 10), (-13, 0, 13)):
        s.gun((17, y, 39), (64 + stage * 3, y, 58), s.by_stage(3.8, 3, 2.7), RED, ALERT)
        s.alive("glow_red", (64 + stage * 3, y, 58), "pulse", 2, 0.5)
    if stage > 1:
        s.seams(s.prism(rect(-5, 23, 26, 10, 2), 29, 15, RED), 5)
    crate(s, 22, 36, DECK, GOLD)
    return s


def war_hall(stage):
    s = Site(112, ALERT, stage)

    def blade(x, y, height):
        s.loft(lift(rect(x, y, 14, 14, 3), DECK), lift(rect(x, y, 10, 10, 2), height * 0.6), STEEL)
        s.loft(lift(rect(x, y, 13, 13, 3), height * 0.6), lift(rect(x, y, 1, 1, 0.2), height), GOLD if stage == 3 else RED)

    blade(-38, 38, s.by_stage(50, 60, 70))
    blade(38, -38, s.by_stage(50, 60, 70))
    z = DECK
    for size in (78, 56, 36)[:2 if stage == 1 else 3]:
        walls = s.frustum(rect(-2, -2, size, size, 5), z, 16, HULL, 6)
        s.seams(walls)
        s.windows(walls, 0.4, 0.6, ALERT, 8)
        s.prism(rect(-2, -2, size - 9, size - 9, 4), z + 16, 2.5, GOLD if stage == 3 and size < 78 else RED, 1)
        z += 18.5
    s.cylinder(-2, -2, z, 9, 3, STEEL)
    s.beam(-2, -2, z + 3, 8, 26, ALERT)
    s.alive("swords", (-2, -2, z + 24), "bob", 3)
    s.extrude([(34, DECK), (52, DECK), (34, 21)][::-1], "y", -10, 6, STEEL)
    s.door(facing(s.block(rect(-2, 40, 28, 18), DECK, 19, RED, floors=0, slope=3), "left"), ALERT)
    for x, y in ((24, 46), (46, 22)):
        s.pennant(x, y, DECK, 30, RED)
    return s


def defence_centre(stage):
    s = Site(108, ALERT, stage)
    walls = s.frustum(rect(0, 0, 86, 86, 20), DECK, 17, HULL, 9)
    s.seams(walls)
    s.band(walls, 0, 0.25, STEEL)
    s.windows(walls, 0.55, 0.68, AMBER, 10)
    s.prism(rect(0, 0, 64, 64, 15), 22, 2, ORANGE, 0.8)
    s.cylinder(-14, 14, 24, 14, 3, STEEL)
    s.dome(-14, 14, 27, 12.5, GLASS, 4)
    s.alive("glow_cyan", (-14, 14, 33), "pulse", 2.6)
    s.cylinder(8, -12, 24, 13, 10, STEEL, 9)
    for row in range(s.by_stage(1, 2, 2)):
        for column in range(s.by_stage(2, 3, 3)):
            y = -24 + column * 11 + (5 if stage == 1 else 0)
            tail, nose = (-4 - row * 8, y, 32 + row * 7), (26 - row * 8, y, s.by_stage(66, 66, 72) + row * 7)
            s.pipe([tail, lerp(tail, nose, 0.8)], 4.4, HULL, "butt")
            s.pipe([lerp(tail, nose, 0.1), lerp(tail, nose, 0.3)], 4.8, STEEL, "butt")
            s.pipe([lerp(tail, nose, 0.62), lerp(tail, nose, 0.7)], 4.6, GOLD if stage == 3 else ORANGE, "butt")
            (u, v), (p, q) = project(*lerp(tail, nose, 0.8)), project(*lerp(tail, nose, 1.12))
            s.polygon([(u - 4.2, v - 4.6), (p, q), (u + 4.2, v + 4.6)], s.gradient([RED[3], RED[1]], 'x2="1" y2="1"'))
    s.beacon(-30, -14, 24, 34)
    s.door(facing(s.block(rect(10, 40, 26, 16), DECK, 14, ORANGE, floors=0, slope=2), "left"), AMBER)
    for x, y in ((43, 6), (42, 24))[:stage]:
        s.cylinder(x, y, DECK, 6.5, 5, STEEL)
        s.dome(x, y, 10, 5.5, RED)
    return s


def prison(stage):
    s = Site(112, ALERT, stage)

    def watchtower(x, y):
        s.frustum(rect(x, y, 12, 12, 2), DECK, 34, STEEL, 1.5)
        s.windows(s.prism(rect(x, y, 15, 15, 3), 39, 9, HULL), 0.3, 0.7, ALERT)
        s.frustum(rect(x, y, 17, 17, 3), 48, 4, STEEL, 5)

    def fence(a, b):
        for z in (11, 18, 25, 32):
            s.strip([(*a, z), (*b, z)], ALERT, 0.7)

    watchtower(-38, -38)
    fence((-32, -38), (38, -38))
    fence((-38, -32), (-38, 38))
    watchtower(38, -38)
    walls = s.frustum(ngon(0, 0, 30, 6), DECK, 46, IRON, 5)
    for low in (0.25, 0.5, 0.75):
        s.windows(walls, low, low + 0.07, AMBER, 4)
    s.prism(ngon(0, 0, 28, 6), 51, 5, HULL)
    s.dome(0, 0, 56, 9, RED)
    s.alive("glow_red", (0, 0, 62), "blink", 1.8)
    watchtower(-38, 38)
    fence((-32, 38), (38, 38))
    fence((38, -32), (38, 38))
    watchtower(38, 38)
    return s
