"""The parts that buildings share. The origin is the centre of the footprint."""
import math

from drawing.iso import GOLD, HULL, INK, STEEL, Scene, inset, lift, patch, rect

DECK = 5    # height of the pad that every building stands on


def pad(size, light):
    s = Scene()
    outline = rect(0, 0, size, size, size * 0.14)
    walls = s.frustum(outline, 0, DECK, STEEL, 2.5)
    s.face(lift(inset(outline, 6), DECK), STEEL, -0.1)
    for i in range(-2, 3):
        at, reach = i * size / 7, size / 2 - 6
        s.line([(at, -reach, DECK), (at, reach, DECK)], INK, 0.6, 0.3)
        s.line([(-reach, at, DECK), (reach, at, DECK)], INK, 0.6, 0.3)
    for wall in walls:
        if math.dist(*wall[:2]) < size / 2:
            s.strip(patch(wall, 0.2, 0.8, 0.5, 1)[:2], light)
        else:
            for u in (0.06, 0.12, 0.18, 0.79, 0.85, 0.91):
                s.face(patch(wall, u, u + 0.03, 0.15, 0.9), GOLD, 0.1)
    s.floor()
    return s


def vent(s, x, y, z, size=9):
    s.prism(rect(x, y, size, size), z, 2.5, STEEL, 0.6)
    for t in (-0.25, 0, 0.25):
        s.line([(x + t * size, y - size * 0.33, z + 2.5), (x + t * size, y + size * 0.33, z + 2.5)], INK, 1, 0.8)


def crate(s, x, y, z, material):
    s.seams(s.prism(rect(x, y, 11, 7), z, 6, material, 0.6), 2.5)


def cabin(s, x, y, width, depth, height, accent, light):
    """A low block with lit windows and a painted roof: it gives a building its scale."""
    walls = s.prism(rect(x, y, width, depth, 3), DECK, height, HULL)
    s.seams(walls)
    s.windows(walls, 0.45, 0.72, light)
    s.prism(rect(x, y, width - 6, depth - 6, 2), DECK + height, 1.6, accent, 0.7)
    vent(s, x, y, DECK + height + 1.6, min(width, depth) * 0.38)
