"""The buildings of government, trade, learning and leisure."""
import math

from art.city.site import Site, facing
from drawing.iso import (AMBER, BLUE, CYAN, GLASS, GOLD, GREEN, HULL, INK, LIME, ORANGE, PINK, RED, STEEL, TEAL, VIOLET, Scene, inset, lift,
                         ngon, patch, project, rect)
from drawing.structures import DECK, cabin, crate, vent

FLAGPOLE = (52, -10, 84)    # the top of the command centre's pole, which flies the player's flag


def command_centre(stage):
    s = Site(146, CYAN, stage)
    shaft = s.by_stage(20, 34, 44)
    head = 48 + shaft

    def bastion(x, y):
        s.seams(s.frustum(ngon(x, y, 16), DECK, 9, STEEL, 2))
        height = s.by_stage(14, 25, 31)
        walls = s.frustum(ngon(x, y, 13), 14, height, HULL, 2.5)
        s.band(walls, 0.1, 0.26, BLUE)
        s.windows(walls, 0.62, 0.8)
        s.prism(ngon(x, y, 11.5), 14 + height, 3, GOLD if stage > 1 else BLUE, 1)
        s.dome(x, y, 17 + height, 7, GLASS)
        if stage == 3:
            s.antenna(x, y, 24 + height, 10, CYAN)

    bastion(48, -48)
    bastion(-48, 48)
    walls = s.frustum(rect(0, 0, 94, 94, 22), DECK, 22, HULL, 7)
    s.seams(walls)
    s.band(walls, 0, 0.2, STEEL)
    s.windows(walls, 0.55, 0.72, AMBER)
    s.prism(rect(0, 0, 73, 73, 17), 27, 3, BLUE, 1)
    s.windows(s.prism(ngon(0, 0, 32), 30, 10, STEEL), 0.3, 0.75)
    s.seams(s.frustum(ngon(0, 0, 36), 40, 8, s.trim, 9))
    s.beacon(-19, 15, 48, shaft - 2)
    walls = s.frustum(ngon(0, 0, 19), 48, shaft + 2, HULL, 6)
    s.band(walls, 0, 0.14, GOLD)
    for wall in walls:
        s.face(patch(wall, 0.3, 0.7, 0.22, 0.9), STEEL)
        s.strip(patch(wall, 0.5, 1, 0.28, 0.84)[::3], CYAN, 1.1)
    if stage > 1:
        s.ring(0, 0, head + 6, 38, CYAN, 1.2, "back")
    s.cylinder(0, 0, head, 14, 6, STEEL, 23)
    s.windows(s.cylinder(0, 0, head + 6, 25, 8, HULL), 0.3, 0.7)
    s.cylinder(0, 0, head + 14, 25, 3, s.trim, 20)
    s.cylinder(0, 0, head + 17, 17, 2, GOLD)
    s.dome(0, 0, head + 19, 14, GLASS, 5)
    s.beacon(0, 0, head + 33, 18, "cyan")
    s.alive("glow_cyan", (0, 0, head + 25), "pulse", 3, 1.2)
    s.alive("ring_cyan", (0, 0, head + 44), "ripple", 3, 0.8)
    if stage > 1:
        s.ring(0, 0, head + 6, 38, CYAN, 1.2)
    for x, y, width, depth, side in ((0, 52, 32, 26, "left"), (52, 0, 26, 32, "right")):
        s.door(facing(s.block(rect(x, y, width, depth), DECK, 19, BLUE, floors=0, slope=3), side))
        vent(s, x, y, 25.6, 7)
    s.pipe([(*FLAGPOLE[:2], 25), FLAGPOLE], 0.8, HULL)
    s.sphere(*FLAGPOLE, 1.5, GOLD)
    bastion(48, 48)
    return s


def academy(stage):
    s = Site(108, PINK, stage)
    for x, y, height in s.by_stage([(-26, -26, 62)], [(-10, -32, 78), (-34, -8, 60)], [(-32, -32, 100), (-4, -36, 76), (-36, -4, 66)]):
        outline = rect(x, y, 22, 22, 3)
        s.contact(lift(outline, DECK))
        walls = s.loft(lift(outline, DECK), [(u, v, height - (v - y) * 0.7) for u, v in outline], HULL)
        for low in (0.44, 0.6, 0.76):
            s.windows(walls, low, low + 0.05, PINK, 5)
        if stage == 3:
            s.band(walls, 0.93, 1, GOLD)
        s.face([(u, v, height - (v - y) * 0.7) for u, v in inset(outline, 3)], VIOLET, -0.1)
    walls = s.frustum(rect(10, 10, 70, 70, 14), DECK, 17, HULL, 5)
    s.seams(walls)
    s.windows(walls, 0.45, 0.7, AMBER)
    s.prism(rect(10, 10, 55, 55, 11), 22, 3, VIOLET, 1)
    s.seams(s.cylinder(12, 12, 25, 17, 6, s.trim, 20))
    s.cylinder(12, 12, 31, 16, 1, STEEL)
    s.ring(12, 12, 32, 13, CYAN, 1.4, "whole")
    s.beam(12, 12, 32, 13, 30, CYAN)
    s.sphere(12, 12, 60, 16, GLASS)
    s.alive("atom", (12, 12, 60), "spin", 9)
    cabin(s, 10, 43, 24, 13, 12, VIOLET, CYAN)
    return s


def trade_centre(stage):
    s = Site(108, AMBER, stage)
    height = s.by_stage(50, 66, 82)
    s.block(rect(-2, -2, 78, 78, 14), DECK, 13, TEAL, AMBER, slope=2)

    def tower(x, y, top):
        walls = s.cylinder(x, y, 19, 14, top - 19, GLASS)
        for z in range(19, top, 9):
            s.band(walls, (z - 19) / (top - 19), (z - 16.5) / (top - 19), HULL)
        s.cylinder(x, y, top, 15, 3, s.trim)
        s.cylinder(x, y, top + 3, 11, 9, GOLD if stage > 1 else TEAL, 2)

    s.windows(s.prism([(-19, 11), (11, -19), (17, -13), (-13, 17)], height - 22, 9, s.trim), 0.3, 0.7, AMBER)
    tower(-22, 16, height - 8)
    tower(16, -22, height)
    s.beacon(16, -22, height + 12, 10)
    s.cylinder(16, 16, 19.6, 10, 3, STEEL)
    s.beam(16, 16, 22.6, 8, 22, AMBER)
    s.alive("coin", (16, 16, 42), "turn", 3)
    for i, x in enumerate((-20, -2, 16)):
        s.prism(rect(x, 42, 13, 9), DECK, 6, STEEL, 0.5)
        for stripe in range(4):
            u = x - 8 + stripe * 4
            s.face([(u, 37, 17), (u + 4, 37, 17), (u + 4, 50, 12), (u, 50, 12)], HULL if stripe % 2 else (RED, GOLD, TEAL)[i])
    crate(s, 44, 6, DECK, GOLD)
    return s


def embassy(stage):
    s = Site(108, CYAN, stage)
    height, radius = s.by_stage(20, 26, 32), s.by_stage(28, 31, 33)
    for x, y, paint in ((-42, 22, RED), (22, -42, GREEN), (-42, -6, GOLD), (-6, -42, VIOLET))[:2 if stage == 1 else 4]:
        s.pennant(x, y, DECK, 48 + stage * 4, paint)
    s.cylinder(0, 0, DECK, radius + 9, 3, HULL)
    s.cylinder(0, 0, 8, radius + 5, 3, HULL)
    s.windows(s.cylinder(0, 0, 11, radius - 7, height, BLUE), 0.15, 0.7, AMBER)
    for x, y in sorted(ngon(0, 0, radius - 2, 14, 0.25), key=sum)[6:]:
        s.cylinder(x, y, 11, 2.5, height, HULL)
    s.band(s.cylinder(0, 0, 11 + height, radius + 2, 6, HULL), 0.25, 0.7, BLUE)
    s.cylinder(0, 0, 17 + height, radius - 5, 3, GOLD if stage > 1 else HULL)
    s.dome(0, 0, 20 + height, radius - 8, GOLD if stage == 3 else BLUE, 7)
    s.cylinder(0, 0, 10 + height + radius, 4, 5, s.trim, 2.5)
    s.alive("globe", (0, 0, 28 + height + radius), "bob", 3.4)
    for x, y in ((42, 18), (18, 42)):
        s.cylinder(x, y, DECK, 5, 4, STEEL, 6)
        s.sphere(x, y, 13, 5, TEAL)
    return s


def clone_centre(stage):
    s = Site(104, LIME, stage)

    def vat(x, y, radius, height):
        s.cylinder(x, y, 17, radius + 2, 5, STEEL)
        s.cylinder(x, y, 22, radius, height, TEAL[1:] + TEAL[4:])
        u, v = project(x, y, 22 + height * 0.45)
        s.polygon(ngon(u, v - height * 0.26, radius * 0.3, 12), TEAL[0], 'fill-opacity=".7"')
        s.line([(u, v - height * 0.08), (u, v + height * 0.36)], TEAL[0], radius * 0.62, 0.7)
        s.cylinder(x, y, 22 + height, radius + 2, 4, HULL)
        s.dome(x, y, 26 + height, radius * 0.8, HULL)
        s.alive("glow_lime", (x, y, 22 + height / 2), "pulse", 3, 0.9, x / 50)

    s.block(rect(0, 0, 80, 80, 18), DECK, 11, GREEN, LIME, slope=3)
    vat(-13, -13, 14, 52)
    for x, y in ((-18, 21), (21, -18)):
        s.pipe([(-13, -13, 82), ((x - 13) / 2, (y - 13) / 2, 84), (x, y, 66), (x, y, 58)], 1.8, GOLD)
        vat(x, y, 10, 30)
    cabin(s, 26, 26, 22, 22, 18, GREEN, LIME)
    return s


def air_supply(stage):
    s = Site(104, AMBER, stage)
    height, radius = s.by_stage(70, 78, 84), s.by_stage(20, 24, 27)
    s.block(rect(-32, 20, 18, 30, 3), DECK, 16, ORANGE, AMBER)
    s.truss(26, -36, DECK, 8, 30 + stage * 6, HULL)
    s.lamp((26, -36, 37 + stage * 6), AMBER, 2)
    s.alive("glow_amber", (26, -36, 37 + stage * 6), "blink", 1.6, 0.6)
    s.seams(s.cylinder(6, 6, DECK, 33, 4, HULL, 31))
    s.landing_mark(6, 6, 9, 28)
    s.alive("ring_amber", (6, 6, 9), "ripple", 2.5, 1.1)
    walls = s.prism(rect(6, 6, 20, 20, 2), 20, 16, ORANGE)
    for wall in (facing(walls, "left"), facing(walls, "right")):
        s.face(patch(wall, 0.38, 0.62, 0, 1), s.trim)
    (u, v), r = project(6, 6, height), radius * 1.75
    edge = [(u - r * math.cos(i * math.pi / 6), v + r * 0.3 * math.sin(i * math.pi / 6)) for i in range(7)]
    for point in edge:
        s.line([point, project(6, 6, 36)], HULL[3], 0.7, 0.85)
    s.cast(lift(ngon(6, 6, radius, 16), height * 0.7))
    for i, (a, b) in enumerate(zip(edge, edge[1:])):
        left, right = ([(u + (x - u) * math.cos(k * math.pi / 16), v + (y - v) * math.cos(k * math.pi / 16) - r * 0.85 * math.sin(k * math.pi / 16))
                        for k in range(9)] for x, y in (a, b))
        cloth = (GOLD if stage == 3 else HULL) if i % 2 else RED
        s.polygon(left + right[::-1], s.gradient([cloth[4 if i < 3 else 3], cloth[3 if i < 4 else 2], cloth[2 if i < 4 else 1]]),
                  f'stroke="{INK}" stroke-width=".5" stroke-opacity=".6"')
    for x, y, paint in ((40, 32, BLUE), (24, 43, GREEN), (-8, 44, GOLD))[:stage]:
        crate(s, x, y, DECK, paint)
    return s


def bar(stage):
    s = Site(100, PINK, stage)
    s.door(facing(s.block(rect(0, 2, 46, 46, 10), DECK, 18, VIOLET, floors=0, slope=3), "left"), PINK, 0.6)
    s.seams(s.cylinder(-2, -2, 24, 16, 9, STEEL, 33))
    s.windows(s.cylinder(-2, -2, 33, 35, 10, VIOLET), 0.2, 0.8, AMBER)
    s.seams(s.cylinder(-2, -2, 43, 38, 6, HULL, 22))
    s.ring(-2, -2, 43, 38.5, PINK, 1.3)
    s.cylinder(-2, -2, 49, 13, 2, VIOLET)
    neon = Scene()
    neon.polygon([(-14, -36), (14, -36), (0, -20)], PINK, 'fill-opacity=".55"')
    neon.strip([(0, -19), (-20, -42), (20, -42), (0, -19), (0, 0), (-10, 0), (10, 0)], CYAN, 1.8)
    neon.strip([(1, -29), (15, -53)], AMBER, 1.2)
    neon.lamp((8, -41), LIME, 2.6)
    s.place(neon, *project(-2, -2, 51))
    s.alive("glow_pink", (-2, -2, 76), "flicker", 2.6, 1.2)
    for x, y, paint in ((38, 10, TEAL), (30, 34, RED)):
        s.cylinder(x, y, DECK, 4, 5, HULL)
        s.pipe([(x, y, 10), (x, y, 17)], 0.5, HULL)
        s.cylinder(x, y, 16, 9, 4, paint, 0.6)
    return s


def teleport_station(stage):
    s = Site(108, CYAN, stage)

    def horn(dx, dy):
        spine = [(36, 12, 8), (41, 40, 6), (37, 66, 4), (26, 86, 0.8)]
        rings = [lift(rect(dx * out, dy * out, girth * 2, girth * 2, girth * 0.4), z) for out, z, girth in spine]
        for low, high, material in zip(rings, rings[1:], (HULL, HULL, BLUE)):
            for wall in s.loft(low, high, material)[1:2]:
                s.strip(patch(wall, 0.5, 1, 0.15, 0.85)[::3], CYAN, 0.9)
        s.lamp((dx * 26, dy * 26, 86), CYAN, 2)

    walls = s.cylinder(0, 0, DECK, 45, 7, HULL, 42)
    s.seams(walls)
    s.windows(s.cylinder(0, 0, 12, 30, 6, STEEL), 0.3, 0.7)
    s.polygon(lift(ngon(0, 0, 25, 32), 18), s.gradient(["#ffffff", CYAN, GLASS[2]], "", "radial"))
    horn(-0.7, 0.7)
    horn(0.7, -0.7)
    s.beam(0, 0, 18, 22, 76, CYAN)
    for phase in (0, 1 / 3, 2 / 3):
        s.alive("ring_cyan", (0, 0, 24), "lift", 3, 0.8, phase)
    s.extrude([(30, DECK), (50, DECK), (30, 17)], "y", -9, 9, STEEL)
    cabin(s, 4, 43, 20, 12, 10, BLUE, CYAN)
    return s
