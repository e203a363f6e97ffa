"""The forging materials: the workshop's fifteen, and five from each of the three monsters."""
import math

from drawing import objects as o
from drawing.iso import (AMBER, BLUE, CYAN, GLASS, GOLD, GREEN, HULL, INK, IRON, ORANGE, PINK, RED, STEEL, TEAL, VIOLET, Scene, lift,
                         mirrored, ngon, rect, turned)
from drawing.objects import arc, inlay, orb, plate, tilted, tube
from drawing.picture import centred, fitted

BONE = ("#3a2418", "#8a6a4a", "#d2b98e", "#f6ead0", "#ffffff")
PEARL = ("#2a2a5c", "#8a7cb8", "#d9c8ec", "#fdf0ff", "#ffffff")


def titanium_plate():
    s = Scene()
    for z, shift in ((0, 3), (7, -2), (14, 1)):
        s.prism(rect(shift, -shift, 54, 40, 4), z, 6, HULL)
    for x, y in rect(1, -1, 42, 28):
        s.dome(x, y, 20, 2.4, IRON)
    return s


def carbon_weave():
    s = plate(rect(0, 0, 72, 72, 5), STEEL, 2)
    for n in range(25):
        s.relief(rect(n % 5 * 13 - 26, n // 5 * 13 - 26, *((14, 9) if n % 2 else (9, 14)), 1), IRON, 1.6, 0.1 if n % 2 else -0.2)
    return tilted(s, 12)


def copper_coil():
    s = Scene()
    s.cylinder(0, 0, 0, 24, 4, IRON)
    for z in range(4, 40, 5):
        s.cylinder(0, 0, z, 19, 4, ORANGE)
    s.cylinder(0, 0, 40, 24, 4, IRON)
    s.polygon(lift(ngon(0, 0, 8, 20), 44), INK)
    tube(s, [(26, -16), (36, -10), (40, 2), (36, 12)], ORANGE, 3)
    return s


def fuel_cell():
    s = Scene()
    walls = s.cylinder(0, 0, 0, 17, 50, GOLD)
    s.band(walls, 0, 0.16, IRON)
    s.band(walls, 0.84, 1, IRON)
    s.cylinder(0, 0, 50, 7, 6, HULL)
    s.polygon([(0, -36), (-11, -16), (-3, -16), (-6, -1), (8, -22), (0, -22), (5, -36)], STEEL[0])
    return tilted(s, 18)


def quartz_lens():
    s = plate(ngon(0, 0, 42, 32), GOLD, 3)
    orb(s, 0, 0, 35, GLASS[1:] + GLASS[4:])
    s.line(arc(26, -85, -15), "#ffffff", 5, 0.85)
    s.line(arc(27, 120, 160), "#ffffff", 2.5, 0.5)
    return Scene().place(s, transform="rotate(20) scale(.8 1)")


def silicon_wafer():
    s, disc = Scene(), arc(42, -155, 155)
    s.relief(disc, HULL, 2)
    s.polygon([(x * 0.92, y * 0.92) for x, y in disc], s.gradient([VIOLET[3], BLUE[3], TEAL[3], GOLD[3]], 'x2="1" y2="1"'))
    s.clip(disc)
    for at in range(-36, 37, 12):
        s.line([(at, -42), (at, 42)], STEEL[1], 1.2, 0.6)
        s.line([(-42, at), (42, at)], STEEL[1], 1.2, 0.6)
    s.add("</g>")
    return s


def tungsten_rod():
    s = Scene()
    for x, y in ((-9, -11), (9, 11), (0, 0)):
        tube(s, [(x - 28, y + 26), (x + 28, y - 26)], IRON, 14)
        orb(s, x - 28, y + 26, 6.5, HULL)
    s.relief(turned(rect(0, 0, 11, 46, 2), -43), RED, 1.8)
    return s


def ceramic_tile():
    s = Scene()
    for x, y, material in ((0, -21, BONE), (-21, 15, BONE), (21, 15, ORANGE)):
        s.relief(ngon(x, y, 23.5, 6), material, 4)
    return s


def magnet_ring():
    s = Scene()
    s.glow((0, 0), 34, CYAN, 0.8)
    for start, material in ((-90, RED), (90, BLUE)):
        s.relief(arc(41, start + 5, start + 175) + arc(21, start + 175, start + 5), material, 3)
    for x in (-31, 31):
        s.relief(rect(x, 0, 24, 12, 2), HULL, 2)
    return tilted(s, -25)


def ion_nozzle():
    s = Scene()
    s.seams(s.cylinder(0, 0, 0, 27, 30, IRON, 11))
    s.ring(0, 0, 3, 26, CYAN, 1.6)
    s.cylinder(0, 0, 30, 14, 5, GOLD)
    s.cylinder(0, 0, 35, 9, 12, HULL)
    s.polygon(lift(ngon(0, 0, 5, 16), 47), CYAN)
    return s


def coolant_flask():
    s = o.vessel(GLASS, [(9, -38)] + arc(31, 18, 342, 0, 10) + [(-9, -38)], -4)
    for turn in (0, 60, 120):
        s.line(turned([(0, -13), (0, 13)], turn, 0, 17), "#ffffff", 2.6)
    s.relief(rect(0, -40, 26, 12, 3), HULL, 2)
    return s


def optic_fibre():
    s = Scene()
    for n, colour in enumerate((PINK, CYAN, AMBER, CYAN, PINK)):
        strand = [((n - 2) * (2 + step * step * 0.36), 14 - step * (7.4 - abs(n - 2) * 0.9)) for step in range(8)]
        s.strip(strand, colour, 1.8)
        s.lamp(strand[-1], colour, 2.2)
    s.relief(rect(0, 30, 18, 30, 2), BLUE, 3)
    s.relief(rect(0, 15, 24, 9, 2), GOLD, 1.8)
    return tilted(s, 25)


def plasma_core():
    s = Scene()
    s.glow((0, 0), 50, AMBER, 0.9)
    orb(s, 0, 0, 24, ORANGE[2:] + ("#ffffff",))
    for side in (-1, 1):
        tube(s, arc(32, side * 20, side * 160), HULL, 5)
        s.relief(rect(0, side * 34, 36, 14, 4), IRON, 2.6)
    return s


def nano_gel():
    s = Scene()
    blob = [(x * k * 1.1, y * k * (0.62 if y > 0 else 0.95) + 8) for n, (x, y) in enumerate(ngon(0, 0, 36, 48)) for k in [1 + 0.09 * math.sin(n * math.tau / 9.6)]]
    s.polygon(blob, s.ball_fill(GREEN), f'stroke="{GREEN[0]}" stroke-width="2"')
    for x, y in ((-10, 8), (10, 0), (14, 18), (-4, -12)):
        s.line(ngon(x, y, 6, 6) + ngon(x, y, 6, 6)[:1], GREEN[4], 1.3, 0.8)
    orb(s, 30, -28, 6, GREEN)
    return s


def graviton_shard():
    s = Scene()
    s.glow((0, -26), 48, PINK, 0.7)
    s.ring(0, 0, 22, 27, PINK, 1.2, "back")
    s.loft([(0, 0, -14)] * 5, lift(ngon(0, 0, 16, 5), 20), VIOLET)
    s.loft(lift(ngon(0, 0, 16, 5), 20), [(0, 0, 58)] * 5, VIOLET)
    s.ring(0, 0, 22, 27, PINK, 1.2)
    return tilted(s, 14)


def pearl():
    s = plate([(-42, 10), (42, 10), (30, 30), (0, 38), (-30, 30)], TEAL, 3.5)
    s.glow((0, -6), 46, CYAN, 0.6)
    orb(s, 0, -6, 26, PEARL)
    return s


def fan(material, spines):
    """Ribs that spread from one point, each (angle, length)."""
    s = Scene()
    for (a, m), (b, n) in zip(spines, spines[1:]):
        s.relief([(0, 0), *turned([(0, -m)], a), *turned([(0, -(m + n) * 0.53)], (a + b) / 2), *turned([(0, -n)], b)], material, 1.6)
    return s


def fin():
    spines = [(-12, 84), (10, 74), (32, 66), (54, 60), (76, 56)]
    s = fan(BLUE, spines)
    for angle, length in spines:
        tube(s, [(0, 0), *turned([(0, -length - 8)], angle)], TEAL, 3)
    return s


def shell():
    s = plate(mirrored([(6, -14), (22, -8), (18, 6)]), TEAL, 2)
    return s.place(fan(PEARL[:2] + TEAL[3:] + PEARL[4:], [(angle, 66 - abs(angle) / 5) for angle in range(-54, 55, 18)]))


def coral():
    s = Scene()
    for branch in ([(0, 10), (-22, -2), (-32, -24)], [(-20, -1), (-12, -20)], [(0, 20), (24, 6), (34, -14)], [(22, 6), (18, -14)],
                   [(2, -18), (16, -36)], [(0, 40), (0, 6), (2, -18), (-8, -42)]):
        tube(s, branch, RED[:2] + ("#e8587e", "#ff9db0", "#ffe6ea"), 9)
    s.relief([(-20, 46), (-12, 34), (12, 34), (22, 46)], TEAL, 2.5)
    return s


def monster_heart(material, core):
    s = Scene()
    s.glow((0, 0), 52, material[3], 0.7)
    return s.place(o.heart(material)).place(fitted(core, 40), 0, -2)


def scale():
    s = plate(mirrored([(14, -40), (32, -26), (34, 0), (20, 26), (1, 44)]), RED, 5)
    s.relief(mirrored([(5, -32), (10, -4), (1, 32)]), ORANGE, 3)
    return tilted(s, -15)


def tusk(material, length, girth, curl, rings=0):
    """A cone that curls through the given degrees."""
    s, radius = Scene(), length / math.radians(curl)
    sides = [[turned([(-radius - side * (girth * (1 - n / 10) + 0.4), 0)], curl * n / 10, radius)[0] for n in range(11)] for side in (1, -1)]
    s.polygon(sides[0] + sides[1][::-1], s.gradient(material[:0:-1], 'x2="1" y2=".6"'), f'stroke="{material[0]}" stroke-width="2" stroke-linejoin="round"')
    for n in range(1, rings + 1):
        s.line([sides[0][n], sides[1][n]], material[0], 1.6, 0.6)
    s.relief(rect(0, 2, girth * 2 + 5, 11, 3), RED, 2)
    return s


def spring():
    s = Scene()
    for y in range(28, -29, -14):
        tube(s, [(x, y + v * 0.36 - x * 0.14) for x, v in arc(24, 20, 380)], HULL, 5)
    return tilted(s, 25)


def piston():
    s = plate(rect(0, 10, 12, 50), HULL, 3)
    s.relief(ngon(0, 36, 14, 16), GOLD, 2.5)
    inlay(s, ngon(0, 36, 6, 12), STEEL)
    s.relief(rect(0, -26, 44, 38, 4), GOLD, 4)
    for y in (-36, -29):
        s.line([(-21, y), (21, y)], GOLD[0], 2)
    return tilted(s, 35)


def clockwork_eye():
    s = plate([(-47, 0), (-24, -25), (0, -31), (24, -25), (47, 0), (24, 25), (0, 31), (-24, 25)], GOLD, 4)
    inlay(s, ngon(0, 0, 24, 24), STEEL)
    orb(s, 0, 0, 18, GLASS)
    s.polygon(ngon(0, 0, 8, 6), INK)
    return s


def flame():
    return plate([(3, -30), (18, -2), (18, 16), (0, 28), (-18, 16), (-17, -8), (-8, 2)], GOLD, 4)


WORKSHOP = (titanium_plate, carbon_weave, copper_coil, fuel_cell, quartz_lens, silicon_wafer, tungsten_rod, ceramic_tile, magnet_ring, ion_nozzle,
            coolant_flask, optic_fibre, plasma_core, nano_gel, graviton_shard)


def trophies():
    """By monster, in the order of their pictures' numbers."""
    claw = o.stack(*((tusk(IRON, 66, 9, 70), x, abs(x) * 0.3, 1, f"rotate({x * 0.5 - 20})") for x in (-20, 0, 20)))
    return {1: (monster_heart(RED, flame()), scale(), tilted(tusk(BONE, 80, 15, 45), 170), tusk(ORANGE, 120, 17, 150, 7), claw),
            2: (shell(), coral(), monster_heart(TEAL, o.turning_arrow(HULL)), fin(), pearl()),
            3: (monster_heart(GOLD, o.gear(IRON)), clockwork_eye(), spring(), piston(), o.gear(GOLD, 10))}


def pictures():
    for number, draw in enumerate(WORKSHOP, 1):
        yield centred(f"armory_material{number}.png", fitted(draw(), 74), 96, sheet="materials")
    for monster, parts in trophies().items():
        for number, part in enumerate(parts, 1):
            yield centred(f"event_mons{monster}_material{number}.png", fitted(part, 74), 96, sheet="materials")
