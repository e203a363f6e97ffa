"""The buildings that gather, store and make things."""
from art.city.site import Site, facing
from drawing.iso import (ALERT, AMBER, BLUE, CYAN, GLASS, GOLD, GREEN, HULL, INK, IRON, LIME, ORANGE, PINK, RED, STEEL, TEAL, VIOLET, Scene,
                         cog, lift, ngon, patch, rect, tone)
from drawing.structures import DECK, cabin, crate


def crystal_mine(stage):
    s = Site(100, CYAN, stage)
    growth, mast = s.by_stage(0.68, 0.88, 1.05), s.by_stage(42, 54, 62)
    if stage == 3:
        s.truss(-36, 18, DECK, 8, 50)
        s.prism([(-42, 24), (-45, 20), (-22, 2), (-19, 6)][::-1], 55, 4, GOLD, 1)
    walls = s.frustum(ngon(-4, -4, 38, 10), DECK, 9, HULL, 4)
    s.seams(walls)
    s.band(walls, 0.7, 1, s.trim)
    s.polygon(lift(ngon(-4, -4, 29, 10), 14), GLASS[0])
    s.ring(-4, -4, 14, 27, CYAN, 1.4, "whole")
    s.glow((-4, -4, 36), 70 * growth, CYAN, 0.55)
    s.band(s.prism(rect(30, -34, 10, 10, 2), DECK, mast, GOLD), 0.1, 0.3, STEEL)
    s.pipe([(30, -34, mast - 20), (20, -22, mast + 4)], 1.3, HULL)
    s.prism([(38, -37), (12, -11), (7, -16), (33, -42)], mast + 4, 6, GOLD)
    s.lamp((34, -38, mast + 12), ALERT)
    for x, y, radius, height, lean in ((-18, -8, 7, 44, (-12, 3)), (2, -18, 7, 36, (6, -10)), (-5, -5, 11, 68, (-2, 2)),
                                       (-12, 10, 7, 32, (-7, 11)), (11, -3, 7, 33, (11, -3)), (5, 9, 6, 22, (4, 6))):
        s.shard(x, y, 14, radius * (0.5 + growth / 2), height * growth, GLASS, lean)
    s.strip([(10, -14, mast + 4), (3, -7, mast - 12)], AMBER, 1.1)
    s.alive("spark", (3, -7, mast - 12), "flicker", 0.9)
    s.alive("glint", (-7, -3, 14 + 62 * growth), "blink", 3)
    crate(s, 38, 2, DECK, GOLD)
    cabin(s, -16, 35, *s.by_stage((22, 16, 12), (32, 18, 15), (32, 18, 19)), GOLD, CYAN)
    if stage > 1:
        s.seams(s.prism(rect(29, 29, 20, 20, 3), DECK, 8, STEEL), 4)
        for x, y in ((25, 26), (32, 26), (26, 33), (32, 32)):
            s.shard(x, y, 13, 3, 9, GLASS, (x - 29, y - 29))
    return s


def solar_plant(stage):
    s = Site(100, AMBER, stage)
    top = s.by_stage(37, 51, 62)

    def collector(x, y):
        s.cylinder(x, y, DECK, 3.5, 13, HULL)
        frame = [(x - 19, y + 15, 13), (x + 19, y + 15, 13), (x + 19, y - 13, 29), (x - 19, y - 13, 29)]
        s.loft([(u, v, z - 2) for u, v, z in frame[::-1]], frame[::-1], s.trim)
        for i in range(4):
            for j in range(3):
                cell = patch(frame, 0.035 + i * 0.237, 0.252 + i * 0.237, 0.05 + j * 0.31, 0.33 + j * 0.31)
                level = 0.78 - 0.12 * abs(i - j - 0.5)
                s.polygon(cell, s.gradient([tone(BLUE, level), tone(BLUE, level - 0.26)]))

    s.windows(s.cylinder(-24, -24, DECK, 17, 16, HULL, 15), 0.45, 0.7, AMBER)
    s.cylinder(-24, -24, 21, 8, top - 21, HULL, 5)
    for z in range(29, top - 5, 7):
        s.cylinder(-24, -24, z, 14 - z / 8, 2, GOLD)
    s.cylinder(-24, -24, top, 5, 4, STEEL, 9)
    s.glow((-24, -24, top + 12), 34, AMBER)
    s.sphere(-24, -24, top + 12, 7 + stage, GOLD[2:] + ("#ffffff",))
    s.alive("glow_amber", (-24, -24, top + 12), "pulse", 2.4, 1.3)
    s.alive("ring_amber", (-24, -24, top + 12), "bob", 3, 0.5 + stage / 20)
    collector(23, -22)
    collector(-22, 25)
    if stage == 1:
        cabin(s, 24, 26, 24, 20, 12, GOLD, AMBER)
    else:
        collector(23, 25)
    return s


def gas_refinery(stage):
    s = Site(100, LIME, stage)
    for x, y, height in s.by_stage([(-24, -24, 54)], [(-28, -22, 68), (-8, -32, 54)], [(-30, -28, 80), (-36, -6, 58), (-8, -34, 64)]):
        s.band(s.cylinder(x, y, DECK, 9, height, HULL, 6.5), 0.74, 0.84, GREEN)
        s.cylinder(x, y, DECK + height, 8, 3, GOLD if stage == 3 else STEEL)
        s.polygon(lift(ngon(x, y, 5.5, 16), 8 + height), LIME)
        s.smoke((x, y, 12 + height), "fume")
    s.pipe([(-26, -14, 44), (-26, 20, 44), (-26, 20, 30)], 2.2, GOLD)
    for x, y, radius in ((24, -16, s.by_stage(14, 19, 19)), (-23, 20, 17)):
        s.seams(s.cylinder(x, y, DECK, radius, 6, STEEL))
        s.seams(s.cylinder(x, y, 11, radius - 1, 5, HULL))
        s.seams(s.cylinder(x, y, 16, radius - 2, 13, GREEN))
        s.glow((x + 8, y + 12, 24), 30, LIME, 0.55)
        s.cylinder(x, y, 29, radius, 3, s.trim)
        s.dome(x, y, 32, radius - 2, HULL)
        s.cylinder(x, y, 28 + radius, 5, 3, GREEN)
    s.pipe([(34, -2, 13), (34, 26, 13), (34, 26, 6)], 2.4, GOLD)
    cabin(s, 15, 28, 28, 24, s.by_stage(11, 15, 18), GREEN, LIME)
    for y in (14, 24, 34)[:stage]:
        s.cylinder(41, y, DECK, 3.2, 8, GREEN)
    return s


def antimatter_collector(stage):
    s = Site(100, PINK, stage)
    height = s.by_stage(48, 60, 72)

    def claw(dx, dy):
        """A magnet that bows out and closes over the core."""
        spine = [(27, 14, 6), (37, 14 + height * 0.35, 6), (33, 14 + height * 0.72, 4.5), (17, 14 + height, 1.2)]
        rings = [lift(rect(dx * out, dy * out, girth * 2, girth * 2, girth * 0.4), z) for out, z, girth in spine]
        for low, high, material in zip(rings, rings[1:], (HULL, VIOLET, s.trim)):
            s.loft(low, high, material)
        s.lamp((dx * 17, dy * 17, 14 + height), PINK, 1.8)

    walls = s.frustum(ngon(0, 0, 41), DECK, 10, HULL, 5)
    s.seams(walls)
    s.windows(walls, 0.4, 0.7, PINK)
    s.cylinder(0, 0, 15, 22, 4, STEEL, 19)
    s.ring(0, 0, 19, 15, PINK, 1.6, "whole")
    claw(-0.7, -0.7)
    claw(-0.78, 0.55)
    claw(0.55, -0.78)
    s.beam(0, 0, 19, 12, height * 0.6, PINK)
    core = (0, 0, 16 + height * 0.55)
    s.glow(core, 40, PINK, 0.7)
    s.sphere(*core, 9, (INK, INK, VIOLET[0], VIOLET[1], VIOLET[3]))
    s.alive("vortex", core, "spin", 4, 0.7 + stage / 10)
    for x, y in ((38, 20), (20, 38), (36, 36))[:stage]:
        s.tank(x, y, DECK, 6, 11, VIOLET, s.trim)
    return s


def depot(stage):
    s = Site(112, AMBER, stage)
    for (x, y), paint in zip(((-34, -34), (-8, -36), (-36, -8), (18, -36)), (GLASS, GOLD, GREEN, VIOLET)[:stage + 1]):
        s.tank(x, y, DECK, 12, s.by_stage(44, 54, 64) - (x + y + 68) * 0.36, paint, s.trim)
    s.seams(s.extrude([(-18, DECK), (44, DECK), (44, 25), (32, 38), (-6, 38), (-18, 25)], "y", -16, 30, HULL), 9)
    for y in (-10, 8):
        s.face(lift(rect(13, y + 2, 30, 11), 38), GLASS, -0.2)
    s.extrude([(-20, DECK), (46, DECK), (46, 26), (33, 41), (-7, 41), (-20, 26)], "y", 26, 33, ORANGE)
    hatch = Scene()
    hatch.relief(ngon(0, 0, 16, 24), STEEL, 2)
    hatch.relief(ngon(0, 0, 12, 24), s.trim, 1.6)
    for spoke in ngon(0, 0, 9, 6):
        hatch.line([(0, 0), spoke], STEEL[2], 1.8)
    hatch.relief(ngon(0, 0, 4, 12), GOLD, 1)
    s.decal(hatch, (13, 33, 21), "left")
    for x in (-13, 39):
        s.strip([(x, 33, 9), (x, 33, 24)], AMBER, 1.2)
    s.alive("glow_amber", (13, 33, 43), "blink", 2.6, 0.5)
    s.lamp((13, 31, 42), AMBER, 1.8)
    for x, y, z, paint in ((-38, 20, 0, BLUE), (-38, 30, 0, RED), (-38, 25, 6, GOLD), (-34, 41, 0, GREEN), (-8, 44, 0, GOLD))[:2 + stage]:
        crate(s, x, y, DECK + z, paint)
    return s


def supply_centre(stage):
    s = Site(108, CYAN, stage)
    top = s.by_stage(42, 54, 66)
    s.block(rect(-6, -6, 62, 62, 12), DECK, 16, BLUE, AMBER, slope=4)
    walls = s.cylinder(-8, -8, 22, 13, top - 30, HULL)
    s.band(walls, 0.2, 0.45, BLUE)
    s.seams(s.cylinder(-8, -8, top - 8, 13, 8, STEEL, 32))
    s.windows(s.cylinder(-8, -8, top, 36, 6, s.trim), 0.3, 0.7)
    s.landing_mark(-8, -8, top + 6, 32)
    s.beacon(-32, 14, top + 6, 14)
    s.alive("drone", (-8, -8, top + 26), "bob", 2.6, 0.9)
    for y in (-22, -6, 10)[:stage + 1]:
        s.pipe([(32, y, 12), (45, y, 12)], 6, HULL)
        s.pipe([(37, y, 12), (40, y, 12)], 6.3, BLUE, "butt")
    s.door(facing(s.block(rect(2, 34, 30, 18, 2), DECK, 16, BLUE, floors=0), "left"))
    for x, y, z, paint in ((30, 34, 0, GOLD), (32, 43, 0, BLUE), (31, 38, 6, GREEN), (-30, 40, 0, GOLD))[:1 + stage]:
        crate(s, x, y, DECK + z, paint)
    return s


def armory(stage):
    s = Site(108, AMBER, stage)
    top = s.by_stage(58, 68, 78)
    for x, y, height in ((-34, -30, top), (-36, -8, top - 16))[:1 if stage == 1 else 2]:
        s.band(s.frustum(rect(x, y, 19, 19, 4), DECK, height, STEEL, 3), 0.72, 0.84, ORANGE)
        s.polygon(lift(rect(x, y, 9, 9, 2), DECK + height), AMBER)
        s.smoke((x, y, height + 10))
    walls = s.frustum(rect(4, 2, 68, 66, 10), DECK, 24, HULL, 6)
    s.seams(walls)
    s.band(walls, 0.82, 1, ORANGE)
    s.windows([facing(walls, "right")], 0.4, 0.6, AMBER)
    s.door(facing(walls, "left"), "#ff9a2e", 0.5, 0.62)
    anvil = [(-16, 29), (20, 29), (20, 33), (10, 37), (10, 44), (26, 49), (26, 57), (-20, 57), (-38, 54), (-22, 47), (-6, 44), (-6, 37), (-16, 33)]
    for part in (anvil[:4] + anvil[11:], anvil[3:5] + anvil[10:12], anvil[4:11]):
        s.extrude([(u + 6, z) for u, z in part], "y", -8, 12, GOLD if stage == 3 else IRON)
    s.glow((10, 2, 59), 22, AMBER, 0.9, 0.6)
    s.prism(rect(10, 2, 22, 7, 1), 57, 3, ORANGE[2:] + ("#ffffff",), 0.8)
    s.pipe([(28, -20, 29), (34, -22, 58)], 2.6, STEEL)
    s.alive("hammer", (34, -22, 58), "strike", 1.6)
    s.alive("spark", (10, 2, 61), "blink", 1.6, 1.3)
    s.alive("glow_amber", (4, 36, 12), "pulse", 1.8)
    for y in (-10, 4, 18)[:stage]:
        s.tank(45, y, DECK, 4.5, 10, ORANGE)
    crate(s, -30, 43, DECK, RED)
    return s


def workshop(stage):
    s = Site(108, CYAN, stage)
    eaves = s.by_stage(26, 32, 38)
    for y in (-30, -12)[:1 if stage == 1 else 2]:
        s.band(s.cylinder(-42, y, DECK, 6, eaves + 32, HULL, 5), 0.8, 0.9, TEAL)
        s.polygon(lift(ngon(-42, y, 3.6, 12), eaves + 37), INK)
    s.smoke((-42, -30, eaves + 42))
    walls = s.prism(rect(2, -10, 72, 58), DECK, eaves - DECK, HULL, 0.5)
    s.seams(walls)
    s.band(walls, 0, 0.18, STEEL)
    s.windows([facing(walls, "right")], 0.5, 0.72)
    for x in (-34, -10, 14):
        sides = s.extrude([(x, eaves), (x + 24, eaves), (x + 24, eaves + 14)], "y", -39, 19, TEAL)
        s.windows([[(x + 24, -39, eaves), (x + 24, 19, eaves), (x + 24, 19, eaves + 14), (x + 24, -39, eaves + 14)]], 0.25, 0.75)
        s.seams(sides[:1])
        s.line([(x + 24, -39, eaves + 14), (x + 24, 19, eaves + 14)], s.trim[3], 1.6)
    s.door([(12, 19, DECK), (36, 19, DECK), (36, 19, 24), (12, 19, 24)], AMBER, 0.7)
    gear = Scene()
    gear.relief(cog(0, 0, 17, 10), GOLD, 1.4)
    gear.relief(ngon(0, 0, 7, 12), STEEL, 1.5)
    s.decal(gear, (-14, 21, eaves - 6), "left")
    s.seams(s.prism(rect(24, 35, 15, 30), DECK, 5, STEEL, 0.6), 4)
    for y, paint in ((27, VIOLET), (41, GLASS)):
        s.prism(rect(24, y, 8, 8, 1), 10, 6, paint, 1)
    s.alive("glow_amber", (24, 20, 14), "pulse", 1.4, 0.8)
    for x in (-30, -14, 2)[:stage]:
        crate(s, x, 40, DECK, TEAL if x % 4 else GOLD)
    return s


def dock_addon(stage):
    s = Site(84, CYAN, stage)
    for x, y in ((-18, -18), (12, -22), (-22, 12))[:stage]:
        height = 46 if x == y else 34
        s.cylinder(x, y, DECK, 9, 8, STEEL, 7)
        s.cylinder(x, y, 13, 3.5, height - 13, HULL)
        for z in range(17, height - 2, 6):
            s.cylinder(x, y, z, 8, 2, ORANGE if stage < 3 else GOLD)
        s.sphere(x, y, height + 4, 5.5, GLASS)
        s.alive("glow_cyan", (x, y, height + 4), "pulse", 1.6, 0.7, x / 60)
    walls = s.block(rect(8, 8, 44, 44, 8), DECK, 17, ORANGE, slope=3)
    s.door(facing(walls, "left"), CYAN, 0.36)
    s.prism(cog(8, 8, 15, 8), 23.6, 3.5, s.trim, 0.5)
    s.cylinder(8, 8, 27, 6, 2, STEEL)
    s.lamp((8, 8, 30), CYAN, 2)
    return s
