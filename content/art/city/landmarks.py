"""What stands in the city without ever being built or raised."""
from art.city.site import Site, facing
from drawing.iso import (AMBER, BLUE, CYAN, GLASS, GOLD, GREEN, HULL, ORANGE, PINK, RED, STEEL, TEAL, VIOLET, Scene, flipped, lift, ngon,
                         patch, project, rect, star, turned)
from drawing.structures import DECK, crate


def stargate(stage):
    s = Site(136, PINK, stage)
    s.seams(s.frustum(rect(0, -4, 112, 70, 14), DECK, 9, HULL, 4))
    s.extrude([(24, DECK), (56, DECK), (24, 14)], "x", -20, 20, STEEL)
    for x in (-17, 17):
        s.strip([(x, 26, 14), (x, 55, DECK)], PINK, 1)

    def ring(depth, material, front):
        face = Scene()
        for turn in range(0, 360, 30):
            arc = [turned([(0, -radius)], turn + step)[0] for radius, steps in ((54, (-15, -5, 5, 15)), (41, (15, 5, -5, -15))) for step in steps]
            if front:
                face.relief(arc, material, 1.6)
            else:
                face.polygon(arc, material[2 if turn > 200 else 1])
        for turn in range(0, 360, 60) if front else ():
            face.relief(turned([(-8, -59), (8, -59), (4, -39), (-4, -39)], turn), GOLD, 1.4)
            face.lamp(turned([(0, -50)], turn)[0], PINK, 1.8)
        s.decal(face, (0, depth, 60), "left")

    s.extrude([(-54, 14), (-24, 14), (-40, 44)], "y", -16, 6, BLUE)
    for depth in range(-12, 0, 2):
        ring(depth, STEEL, False)
    pool = Scene()
    pool.polygon(ngon(0, 0, 43, 40), pool.gradient(["#ffffff", CYAN, BLUE[2], VIOLET[1], VIOLET[2]], "", "radial"))
    s.decal(pool, (0, -2, 60), "left")
    ring(0, HULL, True)
    s.alive("whirl", (0, -1, 60), "whirl", 6)
    s.alive("glow_cyan", (0, -1, 60), "pulse", 3, 1.8)
    s.extrude([(26, 14), (54, 14), (42, 36)], "y", -14, 8, BLUE)
    for x in (-38, 38):
        s.band(s.frustum(rect(x, 46, 10, 10, 2), DECK, 18, HULL, 2), 0.6, 0.8, VIOLET)
        s.lamp((x, 46, 26), PINK, 2.2)
    return s


def cargo_ship(stage):
    s = Site(116, AMBER, stage)
    s.landing_mark(0, 0, DECK, 48)
    s.floor()
    for x in (-26, 26):
        s.pipe([(x, 14, 20), (x, 22, DECK)], 2, STEEL)
    s.pipe([(-58, -22, 26), (-34, -22, 26)], 7, STEEL)
    s.loft(lift(rect(-2, 0, 96, 26, 8), 14), lift(rect(-2, 0, 112, 42, 12), 24), STEEL)
    s.band(s.prism(rect(-2, 0, 112, 42, 12), 24, 6, HULL), 0.2, 0.7, GOLD)
    s.block(rect(-42, 0, 20, 30, 4), 30, 24, GOLD, floors=2, slope=2)
    s.beacon(-42, 0, 55, 14)
    for x, y, z, paint in ((-17, -9, 0, RED), (-17, 9, 0, BLUE), (8, -9, 0, GREEN), (8, 9, 0, GOLD), (-17, 0, 12, GOLD), (8, -6, 12, VIOLET)):
        s.seams(s.prism(rect(x, y, 23, 16), 30 + z, 12, paint, 1), 3)
    s.frustum(rect(38, 0, 26, 30, 8), 30, 9, GLASS, 5)
    s.pipe([(-56, 25, 24), (-30, 25, 24)], 7, HULL)
    s.pipe([(-48, 25, 24), (-42, 25, 24)], 7.3, GOLD, "butt")
    s.alive("glow_amber", (-64, 25, 24), "pulse", 1.4, 0.8)
    s.alive("glint", (8, 17, 42), "blink", 2.7)
    crate(s, 10, 44, DECK, GOLD)
    return s


def merchant_ship(stage):
    s = Site(104, PINK, stage)
    s.landing_mark(0, 0, DECK, 42, PINK)
    s.floor()
    for x, y in ((-24, 18), (18, -24), (22, 22)):
        s.pipe([(x * 0.6, y * 0.6, 26), (x, y, 16), (x * 1.1, y * 1.1, DECK)], 1.8, GOLD)
    s.seams(s.cylinder(0, 0, 20, 18, 11, STEEL, 42))
    s.windows(s.cylinder(0, 0, 31, 44, 5, GOLD), 0.3, 0.7, PINK)
    s.seams(s.cylinder(0, 0, 36, 44, 7, VIOLET, 28))
    s.windows(s.cylinder(0, 0, 43, 21, 13, HULL), 0.25, 0.8, AMBER)
    eaves = ngon(0, 0, 31, 16)
    for i in sorted(range(16), key=lambda i: sum(eaves[i - 1]) + sum(eaves[i])):
        s.face([(*eaves[i - 1], 57), (*eaves[i], 57), (0, 0, 80)], RED if i % 2 else HULL)
    s.pennant(0, 0, 79, 17, GOLD)
    for x, y in eaves[:6:2] + eaves[-2:-1]:
        s.lamp((x, y, 53), AMBER, 1.8)
    s.alive("glow_pink", (0, 0, 12), "pulse", 2, 1.4)
    crate(s, -4, 42, DECK, VIOLET)
    crate(s, 42, 0, DECK, GOLD)
    return s


def supply_dock(stage):
    s = Site(108, CYAN, stage)
    s.truss(-32, -32, DECK, 12, 66, ORANGE)
    s.windows(s.prism(rect(-32, -32, 18, 18, 3), 71, 10, HULL), 0.3, 0.7)
    s.seams(s.prism(rect(-2, -32, 100, 7), 81, 5, ORANGE, 1), 5)
    s.prism(rect(-46, -32, 12, 12), 74, 7, STEEL)
    s.line([(34, -32, 81), (34, -32, 52)], HULL[3], 1)
    s.seams(s.prism(rect(34, -32, 22, 13), 40, 12, BLUE, 1), 3)
    s.alive("glow_red", (46, -32, 88), "blink", 2, 0.4)
    s.seams(s.prism(rect(0, 10, 84, 58, 10), DECK, 5, HULL))
    s.polygon(lift(rect(0, 10, 72, 46, 7), 10), STEEL[1])
    for x, y, z, paint in ((-22, -2, 0, RED), (-22, 16, 0, TEAL), (-22, 6, 11, GOLD)):
        s.seams(s.prism(rect(x, y, 22, 15), 10 + z, 11, paint, 1), 3)
    s.glow((16, 14, 16), 40, CYAN, 0.7, 0.6)
    walls = s.prism(rect(16, 14, 24, 24, 2), 10, 18, GREEN)
    for side in ("left", "right"):
        s.face(patch(facing(walls, side), 0.38, 0.62, 0, 1), GOLD)
    for width, depth in ((23, 5), (5, 23)):
        s.face(lift(rect(16, 14, width, depth), 28), GOLD)
    s.alive("glint", (16, 14, 30), "blink", 2.2)
    return s


def activity_centre(stage):
    s = Site(112, AMBER, stage)
    for x, y, paint in ((-44, 6, RED), (6, -44, BLUE), (-30, -30, GREEN)):
        s.pennant(x, y, DECK, 50, paint)
    walls = s.cylinder(0, 0, DECK, 38, 22, HULL, 46)
    s.band(walls, 0.78, 0.92, RED)
    s.windows(walls, 0.25, 0.55, AMBER)
    for radius, z, material, shift in ((41, 27, BLUE, -0.2), (35, 26, HULL, -0.3), (30, 25, RED, -0.25), (24, 24, STEEL, -0.2)):
        s.face(lift(ngon(0, 0, radius, 40), z), material, shift)
    s.ring(0, 0, 24, 21, AMBER, 1, "whole")
    s.glow((0, 0, 52), 46, AMBER, 0.6)
    s.prism(ngon(0, 0, 11), 24, 7, STEEL)
    for side in (-1, 1):
        s.pipe([(side * out, -side * out, z) for out, z in ((9, 68), (16, 68), (15, 58), (7, 52))], 1.4, GOLD)
    for z, radius, height, top in ((31, 8, 4, 3), (35, 2.6, 10, 2.6), (45, 3, 9, 11), (54, 11, 16, 14)):
        s.cylinder(0, 0, z, radius, height, GOLD, top)
    s.polygon(lift(ngon(0, 0, 12, 24), 70), s.gradient([GOLD[0], GOLD[2]]))
    s.alive("glint", (-5, 10, 66), "blink", 2.4, 1.3)
    return s


def notice_board(stage):
    s = Site(0, CYAN, stage)
    s.seams(s.cylinder(0, 0, 0, 50, 5, HULL, 48))
    s.polygon(lift(ngon(0, 0, 43, 40), 5), s.gradient([GLASS[1], GLASS[2], GLASS[3]]))
    s.ring(0, 0, 5, 43, CYAN, 0.9, "whole")
    s.alive("ring_cyan", (0, 0, 5), "ripple", 4, 1.4)
    s.prism(ngon(0, 0, 20), 5, 6, HULL)
    s.frustum(ngon(0, 0, 8), 11, 14, STEEL, 2)
    board = Scene()
    board.relief(rect(0, 0, 68, 44, 5), HULL, 2.5)
    board.polygon(rect(0, 0, 60, 36, 3), board.gradient([BLUE[2], BLUE[0]]))
    board.strip([(-24, -6), (-22, -11), (-15, -11), (-13, -5), (-18, 0), (-18, 4)], AMBER, 1.8)
    board.lamp((-18, 11), AMBER, 1.4)
    for y, end in ((-10, 24), (-3, 18), (4, 23), (11, 10)):
        board.line([(-5, y), (end, y)], GLASS[3], 2.4, 0.9)
    s.extrude([(-33, 25), (33, 25), (33, 65), (-33, 65)], "y", -4, 1, STEEL)
    s.decal(board, (0, 1, 45), "left")
    s.alive("glow_cyan", (0, 1, 45), "pulse", 3, 1.2)
    return s


def monument(stage):
    s = Site(0, CYAN, stage)
    s.frustum(ngon(0, 0, 48), 0, 5, HULL, 3)
    s.face(lift(ngon(0, 0, 40), 5), TEAL, -0.32)
    s.band(s.frustum(ngon(0, 0, 24), 5, 14, HULL, 5), 0.3, 0.6, BLUE)
    for wall in s.frustum(rect(0, 0, 17, 17), 19, 46, HULL, 4.5):
        s.strip(patch(wall, 0.5, 1, 0.12, 0.8)[::3], CYAN, 1)
    crest = Scene()
    crest.glow((0, 0), 44, AMBER, 0.5)
    for side in (-1, 1):
        for reach, y in ((26, 9), (35, 1), (44, -10)):
            crest.relief(flipped([(6, y * 0.3 - 3), (reach, y - 10), (reach - 6, y + 1), (6, y * 0.3 + 8)], side), HULL, 1.4)
    crest.relief(star(0, 0, 19), GOLD, 3)
    s.place(crest, *project(0, 0, 74))
    s.alive("glint", (-3, 3, 82), "blink", 3)
    for x, y in ((34, 2), (2, 34), (25, 25)):
        s.sphere(x, y, 9, 4.5, GREEN)
    return s
