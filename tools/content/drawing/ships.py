"""Ships seen from above, nose up, within 200 x 200. Outlines list only the right half."""

from drawing.iso import (AMBER, BLUE, CYAN, GLASS, GOLD, GREEN, HULL, INK, LIME, PINK, RED, STEEL, VIOLET, Scene, flipped, mirrored, ngon,
                         rect, tone)


SHIP_CLASSES = {
    "interceptor": dict(paint=RED, light=AMBER, engines=(8,), mounts=((28, 14), (44, 26), (58, 36)),
                    hull=((2, -72), (9, -42), (13, -4), (17, 34), (12, 56)),
                    wing=((10, -18), (30, 2), (66, 36), (68, 58), (40, 42), (12, 46))),
    "frigate": dict(paint=GREEN, light=LIME, engines=(0, 29), mounts=((30, 26), (30, 2), (28, -22)),
                    hull=((4, -48), (12, -32), (11, 10), (17, 26), (13, 62)),
                    wing=((10, 4), (20, -4), (22, -80), (35, -46), (42, 30), (36, 60), (10, 44))),
    "cruiser": dict(paint=BLUE, light=CYAN, engines=(0, 15), mounts=((33, 34), (25, 10), (16, -16)),
                    hull=((4, -84), (13, -56), (19, -6), (24, 42), (19, 64)),
                    wing=((10, -50), (28, -16), (32, 4), (50, 26), (52, 54), (14, 56))),
    "destroyer": dict(paint=VIOLET, light=PINK, engines=(10, 42), mounts=((44, 34), (44, 6), (42, -22)),
                        hull=((9, -62), (13, -84), (24, -74), (29, -30), (23, -16), (29, 44), (21, 66)),
                        wing=((14, -34), (36, -40), (42, -62), (56, -40), (61, 40), (52, 62), (14, 50))),
}


def ship(ship_class, tier):
    """Class sets outline and paint; each tier from 1 to 10 adds size and one visible feature."""
    design, s = SHIP_CLASSES[ship_class], Scene()
    paint, light, hull, wing = (design[key] for key in ("paint", "light", "hull", "wing"))
    armour, trim = (HULL, STEEL) if tier < 5 else (HULL, GOLD) if tier < 9 else (GOLD, HULL)
    stern = hull[-1][1]
    skin = (HULL, paint, STEEL)[(tier - 1) % 3] if tier < 9 else GOLD    # neighbouring tiers differ at a glance
    stripe = HULL if skin is paint else paint

    def pair(outline, material, bevel=1.5):
        s.relief(flipped(outline), material, bevel, 0.04)
        s.relief(list(outline), material, bevel, -0.08)

    if tier >= 10:
        s.glow((0, 0), 100, light, 1)
        for radius, width in ((84, 1.8), (76, 0.7)):
            s.strip(ngon(0, 0, radius, 64) + ngon(0, 0, radius, 64)[:1], light, width)
    for x in sorted({side * x for x in design["engines"] for side in (-1, 1)}):
        s.glow((x, stern + 12), 15, light, 0.9, 1.5)
        s.polygon([(x - 4, stern), (x + 4, stern), (x, stern + 22 + tier)], s.gradient(["#ffffff", light, light + "00"]))
        s.relief(rect(x, stern - 5, 13, 20, 3), STEEL, 2.5)
    span, tail = max(wing)
    if tier >= 7:
        pair([(span - 16, tail - 4), (span + 4, tail - 30), (span + 10, tail - 62), (span + 16, tail - 16), (span + 4, tail + 12)], trim)
    if tier >= 6:
        pair([(span - 12, tail + 2), (span - 5, tail + 2), (span - 4, tail - 30), (span - 8.5, tail - 58), (span - 13, tail - 30)], paint, 1.2)
    if tier >= 3:
        pair([(6, -56), (20, -42), (30, -22), (8, -26)], paint)
    pair(wing, skin, 2.5)
    for side in (-1, 1):
        s.clip(flipped(wing, side))
        s.line([(0, 4), (side * 80, 56)], tone(stripe, 0.58 - side * 0.1), 13)
        s.line([(0, -9), (side * 80, 43)], tone(stripe, 0.58 - side * 0.1), 3)
        for y in range(-70, 60, 13):
            s.line([(0, y + 10), (side * 80, y - 14)], INK, 0.6, 0.35)
        for x, y in ((span * 0.42, tail - 12), (span * 0.72, tail - 9)):
            s.polygon(rect(side * x, y, 6, 7, 1), STEEL[1])
            for slat in (-2, 0, 2):
                s.line([(side * x - 2, y + slat), (side * x + 2, y + slat)], HULL[2], 0.6)
        s.add("</g>")
        s.lamp((side * (span - 2), tail), light, 1.2)
    s.relief(mirrored([(x + 2.5, y * 0.9) for x, y in hull]), STEEL, 1.5)
    s.relief(mirrored(hull), armour, 4.5)
    for y in range(-26, stern - 6, 11):
        s.line([(-11, y), (11, y)], INK, 0.6, 0.4)
    for y in range(-4, stern - 16, 5):
        for side in (-1, 1):
            s.line([(side * 12.4, y), (side * 12.4, y + 1.6)], light if y > 14 else STEEL[2], 1)
    pair([(x * 0.62, y * 0.8) for x, y in hull if y < 0] + [(1, -14), (1, hull[0][1] * 0.8 + 3)], paint, 0.8)
    s.relief(mirrored([(4, -12), (9, 2), (11, 36), (6, stern - 8)]), trim, 2)
    s.relief(mirrored([(2, -4), (5.5, 6), (5, 22)]), GLASS, 1.6, 0.1)
    s.strip([(0, 29), (0, stern - 15)], light, 1.3)
    for (x, y), from_tier in zip(design["mounts"], (2, 4, 8)):
        if tier < from_tier:
            break
        for dx in (-2, 2):
            pair(rect(x + dx, y - 12, 2.4, 18), STEEL, 0.6)
        pair(ngon(x, y, 6.5, 6, 0), trim)
    scaled = Scene()
    scaled.place(s, scale=round(0.76 + tier * 0.024, 3))
    return scaled


def emblem(ship_class, paint=None):
    """The class's outline in one colour, about 88 high: it still reads at 24."""
    design, s = SHIP_CLASSES[ship_class], Scene()
    for side in (-1, 1):
        s.relief(flipped(design["wing"], side), paint or design["paint"], 4, -0.06 * side)
    s.relief(mirrored([(x + 2, y) for x, y in design["hull"]]), paint or HULL, 6)
    s.relief(mirrored([(3, -10), (7, 4), (6, 28)]), GLASS, 2)
    return Scene().place(s, 0, 5, 0.6)


def formation(ship_class):
    s = Scene()
    for x, y in ((-30, 16), (30, 16), (0, -10)):
        s.place(emblem(ship_class), x, y, 0.72 if x else 0.86)
    return s
