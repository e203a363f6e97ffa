"""The commander's equipment: six kinds over ten series, each series richer than the one before, and the three event
sets, each in the colours of its monster."""
from drawing import objects as o
from drawing.iso import (AMBER, BLUE, CYAN, GLASS, GOLD, GREEN, HULL, INK, IRON, ORANGE, RED, STEEL, TEAL, VIOLET, Scene,
                         mirrored, ngon, rect, star, turned)
from drawing.objects import orb, plate, tilted
from drawing.picture import centred, fitted

KINDS = ("weapon", "armor", "shield", "thruster", "reactor", "chip")
LEVELS = (1, 5, 10, 15, 20, 25, 30, 35, 40, 45)
SIZE = 96

# By series: the body's paint, the light it gives off, and its trim.
PAINTS = (HULL, STEEL, BLUE, BLUE, TEAL, TEAL, VIOLET, VIOLET, ORANGE, GOLD)
LIGHTS = (CYAN, GREEN[3], GLASS[3], GLASS[3], GREEN[3], GREEN[3], VIOLET[3], VIOLET[3], AMBER, AMBER)
TRIMS = (IRON, HULL, HULL, GOLD, GOLD, GOLD, GOLD, GOLD, GOLD, GOLD)

# Event sets, by the number in their pictures' names: paint, light, and the monster's mark.
SETS = {1: (RED, ORANGE[3], "fang"), 2: (GREEN, GREEN[3], "eye"), 3: (TEAL, CYAN, "horn")}


def light_of(colour):
    return colour if isinstance(colour, str) else colour[3]


def weapon(paint, light, trim, tier):
    s = Scene()
    if tier >= 3:
        s.place(tilted(o.sword(trim), 30), -8, 2, 0.8)
    blade = o.sword(paint if tier >= 5 else (RED, BLUE, BLUE, GREEN, GREEN)[tier])
    s.place(tilted(blade, -30 if tier >= 3 else -38))
    if tier >= 5:
        s.glow((0, -18), 26, light, 0.6)
    return s


def armor(paint, light, trim, tier):
    s = o.armour(paint)
    orb(s, 0, -4, 6 + tier * 0.6, (INK, *[light] * 4) if isinstance(light, str) else light)
    if tier >= 4:
        for side in (-1, 1):
            s.relief(rect(side * 30, -36, 16, 10, 3), trim, 1.5)
    return s


def shield(paint, light, trim, tier):
    emblem = None
    if tier >= 2:
        emblem = plate(star(0, 0, 30, 5 if tier < 6 else 7), trim, 2.5)
    return o.shield(paint, trim, emblem)


def thruster(paint, light, trim, tier):
    main = o.thruster(light if isinstance(light, str) else light[3])
    if tier < 4:
        return main
    s = Scene()
    s.place(main, 12, 8, 0.78)
    s.place(o.thruster(light if isinstance(light, str) else light[3]), -14, -10, 0.78)
    return s


def reactor(paint, light, trim, tier):
    s = plate(ngon(0, 0, 40, 6, 0), paint, 3.5)
    s.relief(ngon(0, 0, 30, 6, 0), trim, 2.5)
    glow = light if isinstance(light, str) else light[3]
    s.glow((0, 0), 30, glow, 0.9)
    for ring in range(1 + tier // 3):
        s.line([(x, y) for x, y in ngon(0, 0, 24 - ring * 6, 24)] + [ngon(0, 0, 24 - ring * 6, 24)[0]], glow, 1.6, 0.8)
    orb(s, 0, 0, 11, GLASS if tier < 6 else (INK, "#7a1f00", "#ff8a1f", "#ffe08a", "#ffffff"))
    return s


def chip(paint, light, trim, tier):
    core = (GLASS, GREEN, BLUE, BLUE, TEAL, TEAL, VIOLET, VIOLET, ORANGE, GOLD)[min(tier, 9)]
    return o.chip(core)


DRAW = dict(zip(KINDS, (weapon, armor, shield, thruster, reactor, chip)))


def adorned(body, light, tier):
    """From the third series on a halo, then sparks, then wings and a crown of stars."""
    s = Scene()
    glow = light if isinstance(light, str) else light[3]
    if tier >= 1:
        s.glow((0, 0), 40 + tier * 2, glow, 0.2 + tier * 0.05)
    if tier >= 6:
        s.place(fitted(o.wings(GOLD if tier >= 8 else HULL), 96, 60), 0, -2)
    s.place(fitted(body, 82))
    if tier >= 4:
        for n, (x, y) in enumerate(((-36, -34), (38, -30), (34, 36))):
            if n < tier - 3:
                s.polygon(star(x, y, 6, 4, 0.35), "#ffffff", f'fill-opacity=".9" stroke="{glow}" stroke-width="1"')
    if tier >= 8:
        for x in (-12, 0, 12):
            s.polygon(star(x, -46, 5.5, 5), GOLD[3], f'stroke="{INK}" stroke-width="1"')
    return s


def mark(kind):
    """An event monster's mark, in the lower corner of its set's pieces."""
    s = Scene()
    if kind == "fang":
        s.relief([(-10, -8), (10, -8), (0, 14)], HULL, 2)
    elif kind == "eye":
        s.polygon(ngon(0, 0, 11, 24), s.ball_fill(GREEN))
        s.polygon(ngon(0, 0, 4, 12), INK)
    else:
        s.relief([(-9, 10), (-3, -14), (3, 10)], TEAL, 2)
        s.relief([(4, 10), (10, -10), (13, 10)], TEAL, 1.5)
    return s


def event_piece(kind, number):
    paint, light, sign = SETS[number]
    s = adorned(DRAW[kind](paint, light, GOLD, 5), light, 5)
    badge = Scene()
    badge.polygon(ngon(0, 0, 15, 24), INK, 'fill-opacity=".8"')
    badge.place(mark(sign), 0, 0, 0.9)
    s.place(badge, 30, 30)
    return s


def pictures():
    for kind in KINDS:
        for tier, level in enumerate(LEVELS):
            body = DRAW[kind](PAINTS[tier], LIGHTS[tier], TRIMS[tier], tier)
            yield centred(f"{kind}_lv{level}.png", adorned(body, LIGHTS[tier], tier), SIZE, sheet="pieces")
        for number in SETS:
            yield centred(f"{kind}_event{number}.png", event_piece(kind, number), SIZE, sheet="pieces")
