"""The defences that orbit a base, in five tiers: each tier adds weapons, and the last two gold."""

from art.city.site import Site
from drawing.iso import (ALERT, AMBER, BLUE, CYAN, GOLD, GREEN, HULL, INK, IRON, LIME, PINK, RED, STEEL, VIOLET, Scene, lerp, lift,
                         mirrored, ngon, rect, turned)
from drawing.objects import arc, orb


def platform(tier, paint, light):
    """A hovering deck whose top is at z = 0."""
    s = Site(0, light, 3 if tier > 3 else 1, grounded=False)
    if tier == 5:
        s.glow((0, 0, 14), 84, light, 0.7)
    s.glow((0, 0, -30), 30, light, 0.9)
    s.cylinder(0, 0, -26, 8, 8, STEEL, 14)
    s.seams(s.loft(lift(ngon(0, 0, 16), -20), lift(ngon(0, 0, 36), -8), IRON))
    for x, y in ((-34, 34), (34, -34)) if tier > 2 else ():
        s.band(s.prism(rect(x * 0.9, y * 0.9, 18, 18, 4), -11, 9, s.trim), 0.2, 0.6, paint)
        s.lamp((x * 0.9, y * 0.9, -1), light, 2)
    s.windows(s.prism(ngon(0, 0, 38), -8, 8, s.trim), 0.3, 0.7, light)
    s.face(lift(ngon(0, 0, 31), 0), paint, -0.25)
    return s


def mine(tier):
    s, spikes = Scene(), (6, 8, 8, 10, 12)[tier - 1]
    shell, light = ((IRON, ALERT), (HULL, CYAN), (HULL, ALERT), (RED, AMBER), (VIOLET, PINK))[tier - 1]
    trim = GOLD if tier > 3 else IRON
    if tier > 3:
        s.glow((0, 0), 82, light, 0.8)
    for turn in range(0, 360, 360 // spikes):
        if tier == 2:
            s.relief(turned(rect(0, -44, 14, 22, 2), turn), RED if turn % 90 else BLUE, 2)
        else:
            s.relief(turned(mirrored([(1.5, -58 - tier * 2), (7, -36)]), turn), trim if tier > 3 else HULL, 2)
            s.lamp(turned([(0, -58 - tier * 2)], turn)[0], light, 1.5)
    orb(s, 0, 0, 40, shell)
    for turn in range(30, 390, 60):
        s.line(turned([(0, -22), (0, -39)], turn), INK, 1.2, 0.5)
        orb(s, *turned([(0, -31)], turn + 30)[0], 2.6, trim)
    for turn in (60, 180, 300) if tier == 3 else ():
        s.relief(turned(mirrored([(8, -24), (16, -50), (1, -70)][::-1]), turn), RED, 2.4)
    s.relief(ngon(0, 0, 21, 24), trim, 3)
    s.polygon(ngon(0, 0, 14, 24), INK)
    if tier == 5:
        s.strip(arc(12, 0, 360), light, 1.8)
    else:
        s.lamp((0, 0), light, 6)
    return s


def torpedo(tier):
    s = platform(tier, GREEN, LIME)
    s.seams(s.cylinder(0, 0, 0, 20, 9, STEEL, 16))
    columns, rows = ((1, 1), (2, 1), (3, 1), (2, 2), (3, 2))[tier - 1]
    radius = 9 if tier == 1 else 7
    for row in range(rows):
        for column in range(columns):
            x, z = (column - (columns - 1) / 2) * 16, 16 + row * 13
            tail, nose = (x, -30, z), (x, 40, z + 8)
            s.pipe([tail, lerp(tail, nose, 0.84)], radius, HULL, "butt")
            for start, end, material in ((0, 0.12, STEEL), (0.3, 0.42, GREEN), (0.72, 0.86, GOLD if tier > 3 else STEEL)):
                s.pipe([lerp(tail, nose, start), lerp(tail, nose, end)], radius + 0.7, material, "butt")
            s.sphere(*lerp(tail, nose, 0.88), radius * 0.86, GREEN)
            s.lamp(lerp(tail, nose, 0.95), LIME, 1.4)
    return s


def missile(tier):
    s = platform(tier, BLUE, CYAN)
    side, height = ((1, 2), (2, 2), (2, 2), (3, 3), (3, 3))[tier - 1], (12, 14, 28, 24, 30)[tier - 1]
    pitch = 19 if tier < 4 else 14
    walls = s.frustum(rect(0, 0, side[0] * pitch + 10, side[1] * pitch + 10, 5), 0, height, HULL, 2)
    s.seams(walls)
    s.band(walls, 0.6, 0.85, GOLD if tier > 3 else BLUE)
    for x, y in sorted((((i - (side[0] - 1) / 2) * pitch, (j - (side[1] - 1) / 2) * pitch) for i in range(side[0]) for j in range(side[1])), key=sum):
        giant = tier == 5 and x == y == 0
        radius, length = (8.5, 38) if giant else (pitch * 0.3, 12 + tier * 2 if tier < 4 else 11)
        s.cylinder(x, y, height, radius + 1.4, 2, STEEL)
        s.band(s.cylinder(x, y, height + 2, radius, length, HULL), 0.7, 0.85, BLUE)
        s.cylinder(x, y, height + 2 + length, radius, radius * 2.2, GOLD if giant else RED, 0.4)
    return s


def laser(tier):
    s = platform(tier, VIOLET, PINK)
    s.seams(s.cylinder(0, 0, 0, 21, 10, STEEL, 17))
    if tier > 2:
        s.shard(-10, -10, 22, 7, 18 + tier * 5, VIOLET)
    s.sphere(0, 0, 22, 17, GOLD if tier == 5 else HULL)
    for x in ((0,), (-7, 7), (0,), (-9, 9), (0,))[tier - 1]:
        breech, muzzle, girth = (x, 12, 24), (x, 44 + tier * 5, 32 + tier), (4, 3, 5, 4, 7)[tier - 1]
        s.pipe([breech, muzzle], girth, IRON, "butt")
        for n in range(tier + 1):
            at = 0.2 + 0.7 * n / (tier + 1)
            s.pipe([lerp(breech, muzzle, at), lerp(breech, muzzle, at + 0.07)], girth + 2, GOLD if tier > 3 else VIOLET, "butt")
        s.sphere(*muzzle, girth, VIOLET[2:] + ("#ffffff",))
        s.glow(muzzle, girth * 4.5, PINK)
    return s


def base_cannon(side):
    """The port cannon (1) aims to the left, the starboard one (2) to the right."""
    s = platform(3, RED, ALERT)
    s.seams(s.cylinder(0, 0, 0, 24, 7, STEEL))
    s.band(s.frustum(rect(0, 0, 44, 44, 9), 7, 22, HULL, 5), 0.14, 0.36, RED)
    s.prism(rect(0, 0, 20, 20, 3), 29, 3, RED, 1)
    for across in (-10, 10):
        ends = [(along, across, z) if side == 2 else (across, along, z) for along, z in ((17, 19), (72, 36))]
        s.gun(*ends, 3.2, RED, ALERT)
    return s


DEFENCES = {"mine": mine, "torpedo": torpedo, "missile": missile, "laser": laser}
