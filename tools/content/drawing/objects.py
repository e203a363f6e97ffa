"""Things to make icons of. Each is drawn around the origin, about 88 across; `badged` and `fitted` combine and size them."""
import math

from drawing.iso import (ALERT, AMBER, BLUE, CYAN, GLASS, GOLD, GREEN, HULL, INK, IRON, ORANGE, RED, STEEL, VIOLET, Scene, cog, flipped,
                         inset, lift, mirrored, ngon, patch, rect, star, turned, wound)
from drawing.picture import fitted


def plate(outline, material, bevel=3):
    s = Scene()
    s.relief(outline, material, bevel)
    return s


def stack(*layers):
    """Scenes over each other; a layer may be (scene, x, y, scale) or (scene, x, y, scale, transform)."""
    s = Scene()
    for layer in layers:
        s.place(*layer) if isinstance(layer, tuple) else s.place(layer)
    return s


def badged(main, mark, size=88):
    """What a thing is about, with what happens to it in the lower right corner."""
    shade = Scene()
    shade.glow((0, 0), size * 0.36, INK, 0.9)
    corner = size * 0.28
    return stack((fitted(main, size * 0.92), -size * 0.04, -size * 0.04, 1), (shade, corner, corner, 1), (fitted(mark, size * 0.47), corner, corner, 1))


def tilted(scene, degrees):
    return Scene().place(scene, transform=f"rotate({degrees})")


def arc(radius, start, end, x=0, y=0):
    """Points of a circle; degrees run clockwise from straight up."""
    steps = max(2, round(abs(end - start) / 9))
    return [turned([(0, -radius)], start + (end - start) * n / steps, x, y)[0] for n in range(steps + 1)]


def tube(s, points, material, width):
    """A round bar along screen points."""
    s.line(points, material[0], width + 2)
    for share, level, nudge in ((1, 1, 0), (0.72, 2, 0.1), (0.42, 3, 0.2), (0.14, 4, 0.26)):
        s.line([(x - nudge * width * 0.7, y - nudge * width * 0.7) for x, y in points], material[level], width * share)


def orb(s, x, y, radius, material):
    s.polygon(ngon(x, y, radius, 40), s.ball_fill(material), f'stroke="{material[0]}" stroke-width="1.2"')


def inlay(s, outline, material):
    """A recess: dark at its upper edge."""
    s.polygon(outline, s.gradient([material[0], material[1], material[2]]), f'stroke="{INK}" stroke-opacity=".6"')


# Signs

def arrow(material=GREEN):
    return plate([(0, -40), (34, -2), (15, -2), (15, 38), (-15, 38), (-15, -2), (-34, -2)], material, 4.5)


def cross(material=GREEN):
    return plate([p for turn in range(0, 360, 90) for p in turned([(-13, -38), (13, -38), (13, -13)], turn)], material, 4.5)


def check(material=GREEN):
    return plate([(-38, 2), (-24, -12), (-10, 3), (24, -33), (39, -19), (-10, 32)], material, 4)


def chevrons(*materials):
    s = Scene()
    for n, material in enumerate(materials or (GLASS, HULL)):
        x = (n - (len(materials or "..") - 1) / 2) * 27
        s.relief([(x - 26, -32), (x - 5, -32), (x + 24, 0), (x - 5, 32), (x - 26, 32), (x + 3, 0)], material, 3.2)
    return s


def turning_arrow(material=GLASS, start=-60, end=200):
    s = Scene()
    tube(s, arc(31, start, end), material, 11)
    s.relief(turned([(-3, -48), (21, -30), (-3, -13)], end), material, 2.5)
    return s


def forbidden():
    s = Scene()
    tube(s, [(-26, -26), (26, 26)], RED, 8)
    tube(s, arc(38, 0, 360), RED, 8)
    return s


def bright_star(material=GOLD):
    s = Scene()
    points = star(0, 3, 44, waist=0.5)
    s.relief(points, material, 1)
    for n, (a, b) in enumerate(zip(points, points[1:] + points[:1])):
        s.polygon([(0, 3), a, b], material[(3, 2, 3, 1, 2, 2, 3, 2, 4, 4)[n]])
    return s


def target(material=RED):
    s = Scene()
    tube(s, arc(31, 0, 360), material, 7)
    for turn in range(0, 360, 90):
        s.relief(turned([(-5, -45), (5, -45), (0, -16)], turn), HULL, 1.4)
    orb(s, 0, 0, 7, material)
    return s


def heart(material=RED):
    outline = [(2.5 * 16 * math.sin(t) ** 3, -2.5 * (13 * math.cos(t) - 5 * math.cos(2 * t) - 2 * math.cos(3 * t) - math.cos(4 * t)) - 5)
               for t in (math.tau * (n + 0.5) / 36 for n in range(36))]
    s = Scene()
    s.polygon(outline, s.ball_fill(material), f'stroke="{material[0]}" stroke-width="2" stroke-linejoin="round"')
    return s


# Arms and armour

def shield(field=BLUE, rim=GOLD, emblem=None):
    outline = mirrored([(3, -43), (18, -36), (36, -33), (35, 4), (24, 27), (3, 44)])
    s = plate(outline, rim, 3)
    s.relief(inset(wound(outline), 7), field, 2)
    s.polygon([(0, -35), (-16, -29), (-29, -27), (-28, 3), (-18, 22), (0, 36)], "#ffffff", 'fill-opacity=".13"')
    return s.place(fitted(emblem, 40), 0, -3) if emblem else s


def sword(hilt=RED):
    s = plate(mirrored([(0.6, -52), (8, -38), (6.5, 20)]), HULL, 4)
    s.relief(rect(0, 36, 8, 24), hilt, 1.8)
    s.relief(mirrored([(6, 17), (19, 14), (17, 24), (6, 26)]), GOLD, 1.8)
    orb(s, 0, 49, 5.5, GOLD)
    return s


def swords():
    return stack(tilted(sword(), -42), tilted(sword(), 42))


def armour(material=HULL):
    s = Scene()
    for y, width in ((24, 24), (6, 31), (-14, 38)):
        s.relief(mirrored([(2, y - 12), (width, y - 24), (width, y), (2, y + 18)]), material, 3)
        for side in (-1, 1):
            orb(s, side * (width - 8), y - 6, 2.4, GOLD)
    return s


def rocket(paint=RED, light=AMBER):
    s = Scene()
    s.glow((0, 42), 16, light, 1, 1.3)
    s.polygon([(-6, 32), (6, 32), (0, 58)], s.gradient(["#ffffff", light, light + "00"]))
    s.relief(mirrored([(8, 6), (22, 26), (22, 36), (8, 28)]), paint, 2)
    s.relief(mirrored([(10, -24), (10, 26), (7, 33)]), HULL, 5)
    s.relief(mirrored([(1, -52), (7, -40), (10, -24)]), paint, 3)
    s.relief(rect(0, -6, 20, 6), paint, 1)
    return s


def dome_shield():
    s = Scene()
    s.glow((0, 6), 52, CYAN, 0.6)
    s.seams(s.cylinder(22, 22, 0, 30, 5, IRON))
    for x, y, height in ((16, 16, 26), (12, 30, 13), (31, 13, 16)):
        s.windows(s.prism(rect(x, y, 11, 11, 2), 5, height, HULL), 0.6, 0.8, AMBER)
    bubble = [(x, 16 + (y * 1.2 if y < 0 else y / 2)) for x, y in ngon(0, 0, 42, 48, 0)]
    s.polygon(bubble, s.gradient([CYAN + "10", CYAN + "28", CYAN + "b0"], "", "radial"))
    s.strip(bubble + bubble[:1], CYAN, 1.5)
    s.line(arc(36, -65, -25, 0, 10), "#ffffff", 3.5, 0.8)
    return s


# Tools and machines

def wrench(material=HULL):
    s = plate(mirrored([(7, -14), (7, 40), (3, 46)]), material, 3)
    s.relief([(-8, -49), (-8, -32), (0, -27), (8, -32), (8, -49), (18, -42), (21, -28), (15, -15), (0, -9), (-15, -15), (-21, -28), (-18, -42)], material, 2.6)
    s.relief(rect(0, 20, 16, 34, 3), ORANGE, 2.5)
    return tilted(s, 42)


def hammer():
    s = plate(rect(0, 10, 10, 76, 3), HULL, 3)
    s.relief(rect(0, 30, 13, 34, 3), RED, 2.5)
    s.relief([(-30, -42), (18, -42), (36, -24), (18, -20), (-30, -18)], GOLD, 4)
    return tilted(s, 35)


def anvil(material=IRON):
    s = plate([(-44, -24), (38, -24), (38, -8), (16, 0), (14, 14), (28, 24), (28, 32), (-22, 32), (-22, 24), (-8, 14), (-10, 0), (-28, -6)], material, 3.5)
    s.glow((6, -28), 26, AMBER, 0.9, 0.7)
    s.relief(rect(6, -29, 36, 9, 2), ORANGE[1:] + ("#ffffff",), 2)
    return s


def gear(material=GOLD, teeth=8):
    s = plate(cog(0, 0, 42, teeth), material, 3)
    inlay(s, ngon(0, 0, 20, 24), material)
    s.relief(ngon(0, 0, 11, 6), IRON, 2.5)
    return s


def vessel(liquid, outline, level):
    """Glass with a liquid up to the given y."""
    s = Scene()
    s.glow((0, 18), 42, liquid[3], 0.5)
    s.polygon(outline, s.gradient([HULL[3] + "70", HULL[2] + "50"]), f'stroke="{INK}" stroke-width="5" stroke-linejoin="round" paint-order="stroke"')
    s.clip(outline)
    s.polygon(rect(0, level + 40, 100, 80), s.gradient([liquid[3], liquid[2], liquid[1], liquid[0]]))
    s.line([(-50, level), (50, level)], liquid[4], 2)
    for x, y, radius in ((-7, 22, 3.5), (8, 13, 2.5), (4, 29, 2)):
        s.polygon(ngon(x, level + y * 0.9, radius, 12), liquid[4], 'fill-opacity=".7"')
    s.add("</g>")
    s.line(outline + outline[:1], HULL[3], 2)
    return s


def flask(liquid=VIOLET):
    s = vessel(liquid, mirrored([(10, -36), (10, -12), (35, 30), (34, 37), (28, 41)]), 4)
    s.line([(-9, -4), (-24, 26)], "#ffffff", 3, 0.6)
    s.relief(rect(0, -39, 30, 10, 3), GOLD, 2)
    return s


def battery(charge=GREEN):
    s = plate(rect(0, -40, 20, 10, 2), HULL, 2)
    s.relief(rect(0, 3, 50, 80, 7), IRON, 4)
    for y in (-20, -4, 12, 28):
        s.relief(rect(0, y, 34, 12, 2), charge, 1.8, 0.1)
    return s


def chip(core=GLASS):
    s = Scene()
    for turn in range(0, 360, 90):
        for x in (-18, -6, 6, 18):
            s.relief(turned(rect(x, -35, 6, 14), turn), GOLD, 1.2)
    s.relief(rect(0, 0, 62, 62, 7), IRON, 3.5)
    s.glow((0, 0), 34, core[3], 0.7)
    s.relief(rect(0, 0, 32, 32, 5), core, 3)
    return s


def drill():
    s = plate(rect(0, -30, 44, 26, 6), GOLD, 3.5)
    s.relief(mirrored([(19, -16), (1, 48)]), HULL, 4)
    for y, half in ((-8, 16), (5, 12), (18, 8), (30, 4.5)):
        s.line([(-half, y + 4), (half, y - 3)], STEEL[1], 2.6)
    s.strip([(-12, -30), (12, -30)], CYAN, 2.4)
    return tilted(s, 32)


def drone(paint=GOLD):
    s = Scene()
    for side in (-1, 1):
        s.glow((side * 15, 13), 9, CYAN, 0.9, 1.4)
        s.relief(rect(side * 15, 2, 7, 15, 2.5), HULL, 1.4)
        s.line([(side * 5, 9), (side * 7, 15), (side * 4, 19)], HULL[2], 1.8)
    s.line([(2, -10), (4, -18)], HULL[2], 1.2)
    s.lamp((4, -18), ALERT, 1.3)
    s.polygon(ngon(0, 0, 12.5, 32), s.ball_fill(paint), f'stroke="{paint[0]}" stroke-width=".8"')
    s.polygon(rect(0, 0, 17, 8, 3), STEEL[0])
    for x in (-3.6, 3.6):
        s.lamp((x, 0), CYAN, 1.5)
    return Scene().place(s, scale=2)


def thruster(light=CYAN):
    s = Scene()
    s.glow((0, 26), 26, light, 1, 1.1)
    s.polygon(mirrored([(17, 12), (11, 34), (1, 58)]), s.gradient(["#ffffff", light, light + "20"]))
    s.relief(mirrored([(10, -22), (18, -6), (23, 14)]), IRON, 4)
    s.relief(rect(0, 12, 48, 7, 2), GOLD, 1.6)
    s.relief(rect(0, -33, 30, 26, 6), HULL, 4)
    return tilted(s, 45)


def radar_screen():
    s = plate(ngon(0, 0, 42, 36), IRON, 4)
    inlay(s, ngon(0, 0, 35, 36), GREEN)
    s.polygon([(0, 0)] + arc(35, 0, 60), GREEN[3], 'fill-opacity=".55"')
    for radius in (12, 24):
        s.line(arc(radius, 0, 360), GREEN[3], 1, 0.7)
    s.strip([(0, 0), arc(35, 0, 60)[-1]], GREEN[3], 1.2)
    s.lamp((-15, 13), ALERT, 2.4)
    return s


def portal(material=GLASS):
    s = Scene()
    s.glow((0, 0), 52, material[3], 0.7)
    s.polygon(ngon(0, 0, 35, 36), s.gradient(material[:0:-1], "", "radial"))
    for turn in range(0, 360, 72):
        s.line([turned([(0, 3 + step * 3)], turn + step * 15)[0] for step in range(11)], "#ffffff", 2, 0.6)
    tube(s, arc(37, 0, 360), HULL, 8)
    for turn in range(0, 360, 90):
        s.relief(turned([(-8, -45), (8, -45), (4, -30), (-4, -30)], turn), GOLD, 1.6)
    return s


# Boxes

def box(material, width=44, depth=44, height=30):
    """A solid around the origin; answers the scene and its left and right wall."""
    s = Scene()
    walls = s.prism(rect(0, 0, width, depth), -height / 2, height, material, 2)
    return s, *sorted(walls, key=lambda wall: wall[0][0] + wall[1][0])


def cargo(paint=ORANGE):
    s, left, right = box(paint)
    for wall in (left, right):
        s.line(patch(wall, 0.1, 0.9, 0, 1)[::2], paint[0], 4, 0.45, "butt")
        for share in ((0, 0.14, 0, 1), (0.86, 1, 0, 1), (0, 1, 0, 0.16), (0, 1, 0.88, 1.04)):
            s.face(patch(wall, *share), IRON, 0.1)
    s.line(lift(rect(0, 0, 38, 38) + rect(0, 0, 38, 38)[:1], 15), IRON[3], 4)
    return s


def chest(paint=GOLD, trim=IRON, light=CYAN):
    s, left, right = box(paint, 54, 38, 24)
    for wall in (left, right):
        s.face(patch(wall, 0, 1, 0, 0.16), trim)
        for u in (0, 0.88):
            s.face(patch(wall, u, u + 0.12, 0, 1), trim, 0.1)
    s.strip([(-27, 19, 12), (27, 19, 12), (27, -19, 12)], light, 1.3)
    s.frustum(rect(0, 0, 57, 41), 13, 4, trim, 0)
    s.frustum(rect(0, 0, 55, 39), 17, 9, paint, 7)
    for x in (-13, 13):
        s.line([(x, 19.5, 17), (x, 12.5, 26), (x, -12.5, 26)], trim[3], 5, 1, "butt")
    s.face(patch(left, 0.37, 0.63, 0.45, 1.25), trim, 0.15)
    s.lamp((0, 19, 7), light, 2.6)
    return s


def gift(paint=RED, ribbon=GOLD):
    s, left, right = box(paint, 42, 42, 34)
    lid = s.prism(rect(0, 0, 47, 47), 11, 9, paint, 1)
    for wall in (left, right):
        s.face(patch(wall, 0.39, 0.61, 0, 0.8), ribbon, 0.1)
    for wall in lid:
        s.face(patch(wall, 0.4, 0.6, 0, 1.1), ribbon, 0.1)
    for size in ((46, 9), (9, 46)):
        s.face(lift(rect(0, 0, *size), 20), ribbon)
    for side in (-1, 1):
        s.relief(flipped([(1, -27), (10, -46), (24, -44), (23, -30)], side), ribbon, 2.5)
    orb(s, 0, -28, 5.5, ribbon)
    return s


def open_crate(paint, content):
    """A crate with something showing above its rim."""
    s, left, right = box(IRON, 44, 44, 24)
    s.polygon(lift(rect(0, 0, 36, 36), 12), INK)
    s.place(fitted(content, 68), 0, -27)
    for wall in (left, right):
        s.face(patch(wall, 0, 1, 0, 1.08), IRON, 0.08)
        s.face(patch(wall, 0.14, 0.86, 0.2, 0.8), paint, 0.08)
        s.line(patch(wall, 0, 1, 0, 1.08)[2:], HULL[3], 2.4)
        for u in (0.38, 0.62):
            s.line(patch(wall, u, 1, 0.2, 0.8)[::3], INK, 1, 0.4)
    return s


def die():
    s, left, right = box(HULL, 40, 40, 36)
    top = lift(rect(0, 0, 40, 40), 18)
    for face, pips in ((top, ((0.5, 0.5),)), (left, ((0.28, 0.28), (0.72, 0.72))), (right, ((0.24, 0.24), (0.5, 0.5), (0.76, 0.76)))):
        for u, v in pips:
            s.polygon([patch(face, u + x, 1, v + y, 1)[0] for x, y in ngon(0, 0, 0.12, 12)], RED[2] if face is top else STEEL[0])
    return s


# Honours and papers

def crown(material=GOLD):
    s = plate([(-42, -20), (-20, 0), (0, -32), (20, 0), (42, -20), (33, 24), (-33, 24)], material, 3.5)
    s.relief(rect(0, 28, 70, 12, 2), material, 2.5)
    for x, y in ((-42, -22), (0, -35), (42, -22)):
        orb(s, x, y, 5.5, material)
    s.relief(ngon(0, 7, 10, 4, 0), RED, 2.5)
    return s


def coin(material, emblem, sides=24):
    s = plate(ngon(0, 0, 42, sides), material, 4.5)
    inlay(s, ngon(0, 0, 32, sides), material)
    return s.place(fitted(emblem, 46)) if emblem else s


def medal(material, emblem, ribbon=RED):
    s = Scene()
    for side in (-1, 1):
        s.relief(flipped([(2, 10), (22, 4), (34, 44), (21, 39), (13, 50)], side), ribbon, 2)
    s.relief(cog(0, -10, 38, 14, 0.1), material, 2)
    return s.place(coin(material, emblem), 0, -10, 0.76)


def wings(material=HULL):
    s = Scene()
    for side in (-1, 1):
        for reach, y in ((30, 20), (39, 6), (48, -10)):
            s.relief(flipped([(6, y * 0.5 - 4), (reach, y - 13), (reach - 7, y + 3), (6, y * 0.5 + 12)], side), material, 1.8)
    return s


def crest(field=BLUE):
    return stack(wings(), (shield(field, GOLD, bright_star()), 0, 2, 0.7))


def banner(cloth=RED):
    s = plate([(-26, -38), (0, -42), (18, -34), (40, -37), (30, -17), (40, 4), (18, 7), (0, -1), (-26, 3)], cloth, 2.5)
    s.relief(star(2, -18, 12), GOLD, 1.5)
    tube(s, [(-28, -40), (-28, 44)], HULL, 6)
    orb(s, -28, -43, 5.5, GOLD)
    return s


def clock(rim=GOLD):
    s = plate(rect(0, -42, 20, 10, 2), rim, 2)
    s.relief(ngon(0, 3, 39, 36), rim, 4)
    s.polygon(ngon(0, 3, 30, 36), s.gradient([HULL[2], HULL[4], HULL[4]]), f'stroke="{rim[0]}"')
    for turn in range(0, 360, 30):
        s.line(turned([(0, -27), (0, -22 if turn % 90 else -19)], turn, 0, 3), STEEL[2], 2)
    s.line([(0, -16), (0, 3), (14, 11)], STEEL[1], 4.5)
    return s


def calendar():
    s = plate(rect(0, 4, 76, 72, 6), HULL, 3)
    s.relief(rect(0, -23, 76, 20, 5), RED, 2.5)
    for x in (-20, 20):
        s.relief(rect(x, -34, 8, 18, 3), GOLD, 1.8)
    for n in range(12):
        s.polygon(rect(n % 4 * 16 - 24, n // 4 * 14 - 1, 11, 9, 1), BLUE[3] if n < 6 else HULL[1])
    return s


def name_tag():
    s = plate(rect(-4, 6, 80, 54, 7), HULL, 3)
    inlay(s, rect(-26, 6, 22, 32, 3), BLUE)
    orb(s, -26, 1, 6, GOLD)
    s.polygon(mirrored([(4, 9), (8, 13), (8, 20)]), GOLD[3], 'transform="translate(-26 0)"')
    for y, end in ((-5, 26), (6, 20), (17, 10)):
        s.line([(-8, y), (end, y)], STEEL[3], 4)
    pen = plate(mirrored([(6, -34), (6, 16)]), ORANGE, 2.5)
    pen.relief(mirrored([(6, 16), (0.6, 32)]), IRON, 1.5)
    return s.place(pen, 28, -8, 1, "rotate(32)")


def world(material=GLASS):
    s = Scene()
    ring = [turned([(x, y * 0.26)], -20)[0] for x, y in ngon(0, 0, 46, 40, 0)]
    tube(s, ring[20:] + ring[:1], GOLD, 4)
    orb(s, 0, 0, 28, material)
    tube(s, ring[:21], GOLD, 4)
    return s


def pin(material=RED):
    s = Scene()
    s.polygon(arc(27, -125, 125, 0, -16) + [(0, 44)], s.ball_fill(material), f'stroke="{material[0]}" stroke-width="2" stroke-linejoin="round"')
    orb(s, 0, -16, 11, HULL)
    return s


def parachute():
    s = Scene()
    edge = [(x, -10 + 5 * math.cos(x / 26)) for x in (-42, -22, 0, 22, 42)]
    for point in edge:
        s.line([point, (0, 26)], HULL[3], 1.5)
    for n, (a, b) in enumerate(zip(edge, edge[1:])):
        left, right = ([(x * math.cos(k * math.pi / 12), y - (46 + y) * math.sin(k * math.pi / 12)) for k in range(7)] for x, y in (a, b))
        cloth = HULL if n % 2 else RED
        s.polygon(left + right[::-1], s.gradient([cloth[4], cloth[3], cloth[2]]), f'stroke="{INK}"')
    return s.place(cargo(), 0, 30, 0.4)


def alien(hide=VIOLET):
    s = Scene()
    for side in (-1, 1):
        s.relief(flipped([(18, -22), (34, -30), (38, -47), (45, -24), (28, -4)], side), HULL, 2)
        s.relief(flipped([(8, 20), (24, 14), (22, 34), (8, 47), (13, 32)], side), HULL, 1.6)
    s.relief(mirrored([(10, -38), (28, -26), (33, -4), (22, 20), (6, 34)]), hide, 6)
    for side in (-1, 1):
        s.glow((side * 14, 0), 16, GREEN[3])
        s.relief(flipped([(5, 4), (25, -11), (21, 7), (10, 10)], side), GREEN[1:] + GREEN[4:], 1.4)
    s.relief(ngon(0, -18, 6, 4, 0), GREEN, 1.2)
    return s
