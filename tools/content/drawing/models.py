"""Ships as lit solids, for scenes in the isometric world."""
from drawing.iso import GLASS, GOLD, HULL, INK, STEEL, Scene, flipped, lift, mirrored, ngon, rect, turned, wound
from drawing.ships import SHIP_CLASSES

# The turn that points a nose, drawn upwards, along an axis of the world.
DOWN_LEFT, DOWN_RIGHT, UP_RIGHT, UP_LEFT = 180, 90, 0, 270


def ship_model(ship_class, heading, size=1, trim=STEEL, burning=True):
    """About 150 units long at size 1, with its keel at the origin."""
    design, s = SHIP_CLASSES[ship_class], Scene()
    paint, light, hull, wing = (design[key] for key in ("paint", "light", "hull", "wing"))
    stern = hull[-1][1]

    def laid(outline):
        return wound(turned(outline, heading))

    def at(x, y, z):
        return *turned([(x, y)], heading)[0], z

    def flank(side):
        outline = laid(flipped(wing, side))
        s.loft(lift(outline, 2), lift(outline, 7), HULL)
        s.clip(lift(outline, 7))
        s.face(lift(laid(flipped([(0, -4), (80, 48), (80, 66), (0, 14)], side)), 7), paint, -0.12)
        s.face(lift(laid(flipped([(0, -90), (80, -90), (80, -44), (0, -44)], side)), 7), paint, -0.12)
        for y in range(-60, 60, 16):
            s.line([at(0, y + 10, 7), at(side * 80, y - 14, 7)], INK, 0.8, 0.3)
        s.add("</g>")
        x, y = design["mounts"][0]
        s.prism(laid(ngon(side * x, y, 7, 6)), 7, 5, trim if trim is GOLD else STEEL, 1.5)
        s.pipe([at(side * x, y, 11), at(side * x, y - 22, 11)], 1.5, STEEL)

    def engines():
        for x in sorted({side * x for x in design["engines"] for side in (-1, 1)}, key=lambda x: sum(at(x, 0, 0))):
            s.pipe([at(x, stern - 12, 8), at(x, stern + 2, 8)], 5.5, STEEL)
            if burning:
                s.glow(at(x, stern + 10, 8), 22, light, 0.9)
                s.strip([at(x, stern + 5, 8), at(x, stern + 18, 8)], light, 4)

    facing_us = sum(at(0, -1, 0)) > 0
    far, near = sorted((-1, 1), key=lambda side: sum(at(side, 0, 0)))
    if facing_us:
        engines()
    flank(far)
    flank(near)
    s.seams(s.loft(lift(laid(mirrored(hull)), 4), lift(laid(mirrored([(x * 0.66, y * 0.93) for x, y in hull])), 16), HULL), 16)
    s.face(lift(laid(mirrored([(x * 0.5, y * 0.88) for x, y in hull if y < 0] + [(4, -12)])), 16), paint, -0.1)
    decks = [(rect(0, 36, 16, 32, 4), 8, trim if trim is GOLD else paint), (rect(0, 4, 13, 28, 5), 6, GLASS)]
    for outline, height, material in decks if facing_us else decks[::-1]:
        s.frustum(laid(outline), 16, height, material, 2.5)
    if not facing_us:
        engines()
    return Scene().place(s, scale=size)
