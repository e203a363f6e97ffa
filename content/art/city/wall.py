"""The wall and its gate, intact (damage 0) and in three degrees of ruin."""
import random

from art.city import plan
from art.city.site import Site, facing
from drawing.iso import ALERT, AMBER, BLUE, CYAN, GLASS, GOLD, HULL, INK, ORANGE, STEEL, Scene, lift, ngon, patch, project, rect

PARAPET, FIELD = 24, 44     # heights
GATE_SPAN = 122             # from the gate's middle to a tower's
SOOT = HULL[:1] + ("#2c3558", "#566285", "#8792ad", "#c3cadb")


def rampart(s, start, end, damage, rng, breach=None):
    """Neither end is capped, so that a stretch may be painted over the next without a seam."""
    def face(y0, y1, height):
        wall = [(11, y1, 0), (11, y0, 0), (6, y0, height), (6, y1, height)]
        s.cast(wall)
        s.contact(wall[:2], 10)
        s.face(wall[::-1], HULL if damage < 2 else SOOT, 0.22)
        s.face([(6, y0, height), (6, y1, height), (-7, y1, height), (-7, y0, height)], HULL if damage < 3 else SOOT)
        return wall

    panels = max(1, round((end - start) / 25))
    for n in range(panels):
        y0, y1 = (start + (end - start) * k / panels for k in (n, n + 1))
        fallen = breach and breach[0] <= n <= breach[1]
        wall = face(y0, y1, rng.uniform(3, 11) if fallen else PARAPET)
        if breach and n == breach[0] - 1:
            s.face([(11, y1, 0), (-7, y1, 0), (-7, y1, PARAPET), (6, y1, PARAPET)][::-1], STEEL)
        if not fallen:
            s.polygon(patch(wall, 0, 1, 0, 0.22), STEEL[1])
            s.polygon(patch(wall, 0, 1, 0.72, 0.88), BLUE[2 if damage < 2 else 1])
            if rng.random() > damage / 3:
                s.strip(patch(wall, 0.3, 0.7, 0.48, 1)[:2], CYAN, 1)
            if damage == 0 or damage == 1 and n % 3:
                s.polygon([(0, y0, PARAPET), (0, y1, PARAPET), (0, y1, FIELD), (0, y0, FIELD)], CYAN, 'fill-opacity=".2"')
                s.strip([(0, y0, FIELD), (0, y1, FIELD)], CYAN, 0.8)
                s.line([(0, y0, 34), (0, y1, 34)], CYAN, 0.8, 0.5)
            s.line([(0, y0, PARAPET), (0, y1, PARAPET)], STEEL[2], 2, 1, "butt")


def scars(s, count, spot, rng, burning):
    """Scorch marks, cracks and rubble at the world points that spot() picks."""
    for n in range(count):
        x, y, z = spot()
        u, v = project(x, y, z)
        s.glow((u, v), rng.uniform(12, 20), INK, 0.9)
        s.line([(u - 2 + rng.uniform(-4, 4), v + step * 4) for step in range(-2, 3)], INK, 1, 0.9)
        s.frustum(ngon(x + rng.uniform(8, 20), y + rng.uniform(-8, 8), rng.uniform(3, 6), 5, rng.random()), 0, rng.uniform(3, 6), SOOT, 1.2)
        if burning and n % 3 == 0:
            s.glow((u, v - 4), 26, "#ff7a2e", 0.9)
            for size, colour in ((1, ORANGE[2]), (0.6, GOLD[3])):
                s.polygon([(u + a * size, v + b * size) for a, b in ((-6, 0), (-7, -8), (-3, -6), (-1, -20), (3, -9), (6, -13), (7, -2), (2, 3))], colour)


def segment(damage):
    s, rng, half = Site(0, CYAN), random.Random(damage), plan.CELL / 2
    height = (46, 46, 40, 24)[damage]
    rampart(s, -half, -half + 4, damage, rng)
    walls = s.frustum(ngon(0, -half + 18, 19), 0, height, HULL if damage < 2 else SOOT, 5)
    s.band(walls, 0, 0.16, STEEL)
    if damage < 3:
        s.windows(walls, 0.68, 0.8, (CYAN, AMBER, ALERT)[damage])
        s.prism(ngon(0, -half + 18, 15), height, 3, GOLD, 1)
    if damage < 2:
        s.dome(0, -half + 18, height + 3, 9, GLASS)
    else:
        s.polygon(lift(ngon(0, -half + 18, 10, 7), height + (3 if damage < 3 else 0)), INK)
    rampart(s, -half + 34, half, damage, rng, (None, None, (3, 3), (2, 5))[damage])
    scars(s, (0, 3, 6, 9)[damage], lambda: (9, rng.uniform(-84, 80), rng.uniform(5, 16) if damage < 3 else 6), rng, damage == 3)
    return s


def gate(damage):
    s, rng, reach = Site(0, CYAN), random.Random(damage), plan.GATE_REACH * plan.CELL
    armour, light = HULL if damage < 2 else SOOT, (CYAN, CYAN, AMBER, ALERT)[damage]
    s.frustum(rect(0, 0, 44, 2 * GATE_SPAN), 0, 2, STEEL, 2)
    for y in range(-96, 96, 16):
        s.polygon(lift([(12, y), (19, y + 4), (19, y + 12), (12, y + 8)], 2), GOLD[2])
    s.floor()

    def tower(y, ruined):
        s.seams(s.frustum(rect(0, y, 52, 50, 10), 0, 14, STEEL, 3))
        walls = s.frustum(rect(0, y, 44, 42, 9), 14, 34 if ruined else 48, armour, 4)
        s.seams(walls)
        s.band(walls, 0.12, 0.3, BLUE)
        if ruined:
            s.polygon(lift(ngon(0, y, 15, 7), 48), INK)
            return
        s.windows(s.prism(rect(0, y, 44, 42, 10), 62, 11, armour), 0.3, 0.7, light)
        s.prism(rect(0, y, 34, 32, 8), 73, 3, GOLD, 1)
        s.dome(0, y, 76, 11, GLASS if damage < 2 else STEEL, 3)

    rampart(s, -reach, -GATE_SPAN - 20, damage, rng)
    tower(-GATE_SPAN, False)
    inner = GATE_SPAN - 19
    if damage < 3:
        s.polygon([(0, -inner, 2), (0, inner, 2), (0, inner, 52), (0, -inner, 52)], s.gradient([light + a for a in ("60", "30", "70")]))
        for y in range(-96, 97, 16 * (1 + damage)):
            s.strip([(0, y, 3), (0, y, 51)], light, 0.6)
        s.strip([(0, -inner, 2), (0, inner, 2)], light, 1.4)
    for start, end in [(-inner, inner)] if damage < 3 else [(-inner, -26)]:
        walls = s.prism(rect(0, (start + end) / 2, 18, end - start), 50, 12, armour)
        s.windows([facing(walls, "right")], 0.35, 0.7, light, 12)
        s.face(lift(rect(0, (start + end) / 2, 8, end - start - 8), 62), BLUE)
    if damage < 3:
        crest = Scene()
        crest.relief([(-17, -16), (0, -21), (17, -16), (15, 7), (0, 21), (-15, 7)], GOLD, 2.2)
        crest.relief([(-10, -11), (0, -14), (10, -11), (9, 4), (0, 13), (-9, 4)], BLUE, 1.2)
        crest.lamp((0, -2), light, 2.6)
        s.decal(crest, (10, 0, 58), "right")
    else:
        s.loft([(9, 4, 2), (9, 10, 12), (-9, 10, 12), (-9, 4, 2)][::-1], [(9, 84, 22), (9, 80, 33), (-9, 80, 33), (-9, 84, 22)][::-1], SOOT)
    tower(GATE_SPAN, damage == 3)
    rampart(s, GATE_SPAN + 21, reach, damage, rng)
    scars(s, (0, 4, 8, 12)[damage], lambda: (20, rng.choice((-1, 1)) * GATE_SPAN + rng.uniform(-12, 22), rng.uniform(10, 46)), rng, damage > 1)
    return s
