"""Smoke, debris and ordnance."""
import math
import random

from drawing.iso import CYAN, GLASS, GOLD, HULL, INK, RED, STEEL, Scene, rect
from drawing.picture import centred

EMBER = "#ff8a30"


def cloud(seed):
    """Billows lit from the upper left. White, so that it serves as smoke and as fire."""
    s, chance = Scene(), random.Random(seed)
    fill = s.gradient(["#ffffffe0", "#f0f0f0c0", "#c4c4c470", "#a0a0a000"], 'fx=".4" fy=".36"', "radial")
    for n in range(13):
        angle, distance = n * 2.4 + chance.random(), 15 * (1 - n / 14) ** 0.5
        s.add(f'<circle cx="{distance * math.cos(angle):.1f}" cy="{distance * math.sin(angle):.1f}" '
              f'r="{chance.uniform(11, 16):.1f}" fill="{fill}"/>')
    return s


def debris(seed):
    s, chance = Scene(), random.Random(seed)
    outline = [(r * math.cos(n * math.tau / 5), 0.7 * r * math.sin(n * math.tau / 5)) for n in range(5) for r in [chance.uniform(5, 11)]]
    s.relief(outline, HULL if seed % 2 else STEEL, 1.6)
    s.line(outline[:2], EMBER, 1.2)
    return s


def wreck(hull, wing, tear):
    s = Scene()
    s.relief(wing, STEEL, 2.5, -0.1)
    s.relief(hull, STEEL, 4, 0.05)
    s.clip(hull)
    for y in range(-60, 60, 11):
        s.line([(-40, y), (40, y + 4)], INK, 0.8, 0.6)
    s.add("</g>")
    for point in tear[1:-1]:
        s.glow(point, 14, EMBER, 0.7)
    s.strip(tear, EMBER, 1.6)
    return s


def missile():
    """Its nose points to the right."""
    s = Scene()
    s.relief([(-17, -8), (-12, -8), (-5, 0), (-12, 8), (-17, 8), (-14, 0)], RED, 1)
    s.relief(rect(-2, 0, 26, 7, 1), HULL, 2)
    s.relief([(10, -3.5), (15, -2.6), (19, 0), (15, 2.6), (10, 3.5)], RED, 1.4)
    s.relief(rect(3, 0, 2.5, 7), GOLD, 0.6)
    return s


def torpedo():
    s = Scene()
    s.relief([(-15, -9), (-6, -5), (-6, 5), (-15, 9)], STEEL, 1.2)
    s.relief(rect(0, 0, 26, 12, 4), HULL, 3)
    s.relief(rect(3, 0, 10, 7, 2), GLASS, 1.6)
    s.lamp((3, 0), CYAN, 1.6)
    return s


def pictures():
    for n in (1, 2, 3):
        yield centred(f"fx_smoke{n}.png", cloud(n), 64)
        yield centred(f"fx_debris{n}.png", debris(n), 26)
    bow_tear, stern_tear = [(18, 22), (9, 14), (2, 27), (-7, 16), (-18, 26)], [(-22, -22), (-11, -29), (-2, -17), (8, -28), (22, -20)]
    yield centred("fx_wreck_bow.png", wreck([(0, -42), (9, -28), *bow_tear, (-9, -28)], [(-8, -14), (8, -14), (30, 10), (14, 14), (-36, 20)], bow_tear), 88)
    yield centred("fx_wreck_stern.png", wreck([*stern_tear, (20, 26), (12, 34), (-12, 34), (-20, 26)], [(-20, -8), (20, -12), (42, 14), (40, 30), (-30, 24), (-36, 8)], stern_tear), 96)
    yield centred("fx_missile.png", missile(), 42, 20)
    yield centred("fx_torpedo.png", torpedo(), 36, 24)
