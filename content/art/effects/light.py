"""Glows, sparks, rings and beams. They are white, to be tinted, and mostly drawn additively."""
import math
import random

from drawing.iso import Scene, ngon
from drawing.picture import centred

WHITE = "#ffffff"
ACROSS = 'x2="1" y2="0"'


def fade(*opacities):
    """White stops of a gradient."""
    return [f"{WHITE}{round(255 * opacity):02x}" for opacity in opacities]


def curve(function, stops=33):
    return fade(*(function(n / (stops - 1)) for n in range(stops)))


def soft(distance, tightness=4):
    """A bell that is 1 at 0 and reaches 0 at 1."""
    return math.exp(-tightness * distance ** 2) * max(0, 1 - distance ** 4)


def blob(s, across, up, profile, turn=0):
    fill = s.gradient(curve(profile), "", "radial")
    s.add(f'<ellipse rx="{across}" ry="{up}" fill="{fill}" transform="rotate({turn})"/>')


def round_picture(name, size, profile, **options):
    s = Scene()
    blob(s, size / 2, size / 2, profile)
    return centred(name, s, size, **options)


def band(width, height, across, down):
    """A rectangle whose opacity is the product of two profiles."""
    s = Scene()
    box = f'x="{-width / 2}" y="{-height / 2}" width="{width}" height="{height}"'
    mask = s.define("mask", "", f'<rect {box} fill="{s.gradient(curve(across), ACROSS)}"/>')
    s.add(f'<rect {box} fill="{s.gradient(curve(down))}" mask="{mask}"/>')
    return s


def star():
    s = Scene()
    blob(s, 16, 16, lambda r: soft(r, 6))
    for turn, length in ((0, 32), (90, 32), (45, 15), (135, 15)):
        blob(s, length, 2.6, lambda r: 1 - r, turn)
    return s


def spark():
    s = Scene()
    blob(s, 8, 24, lambda r: min(1, 1.6 * soft(r, 5)))
    return s


def flare():
    s = Scene()
    blob(s, 64, 5, lambda r: (1 - r) ** 1.5)
    blob(s, 30, 16, lambda r: 0.7 * soft(r, 6))
    return s


def rays():
    s, chance = Scene(), random.Random(4)
    fill = s.gradient(curve(lambda r: (1 - r) ** 1.3), 'gradientUnits="userSpaceOnUse" cx="0" cy="0" r="64"', "radial")
    for n in range(14):
        middle, half = 2 * math.pi * (n + chance.uniform(-0.25, 0.25)) / 14, chance.uniform(0.04, 0.1)
        for spread, opacity in ((1.7, 0.25), (1, 0.6)):
            edge = [(64 * math.cos(middle + side * half * spread), 64 * math.sin(middle + side * half * spread)) for side in (-1, 1)]
            s.polygon([(0, 0), *edge], fill, f'fill-opacity="{opacity}"')
    return s


def flame():
    """Its root is at the top."""
    s = Scene()
    for width, length, opacity in ((11, 62, 0.2), (8.5, 54, 0.35), (6, 44, 0.6), (3.5, 30, 1)):
        s.add(f'<path d="M0 -31 C{width * 1.6} -31 {width} {length * 0.5 - 31} 0 {length - 31} '
              f'C{-width} {length * 0.5 - 31} {-width * 1.6} -31 0 -31" fill="{s.gradient(fade(opacity, opacity * 0.8, 0))}"/>')
    return s


def glowing(s, points, width):
    for spread, opacity in ((4, 0.08), (2.4, 0.2), (1, 1)):
        s.line(points, WHITE, width * spread, opacity)


def bolt(seed):
    s, chance = Scene(), random.Random(seed)
    glowing(s, [(x, chance.uniform(-11, 11) * (abs(x) < 58)) for x in range(-58, 59, 9)] + [(58, 0)], 1.6)
    return s


def reticle():
    s = Scene()
    for quarter in range(4):
        arc = [math.radians(90 * quarter + degrees) for degrees in range(16, 75, 4)]
        glowing(s, [(54 * math.cos(a), 54 * math.sin(a)) for a in arc], 2.4)
        way = (math.cos(quarter * math.pi / 2), math.sin(quarter * math.pi / 2))
        s.polygon([(way[0] * r - way[1] * side, way[1] * r + way[0] * side) for r, side in ((47, 0), (60, 6), (60, -6))], WHITE)
    return s


def shield():
    s = Scene()
    blob(s, 62, 62, lambda r: 0.08 + 0.8 * r ** 7 if r < 0.97 else 0)
    for column in range(-3, 4):
        for row in range(-4, 4):
            x, y = column * 16.5, (row + column % 2 / 2) * 19
            if (distance := math.hypot(x, y)) < 53:
                s.polygon(ngon(x, y, 10, 6, 0), "none", f'stroke="{WHITE}" stroke-opacity="{0.1 + 0.5 * (distance / 53) ** 2:.2f}"')
    return s


def sign(*strokes):
    s = Scene()
    for points in strokes:
        glowing(s, points, 3.4)
    return s


def pictures():
    yield round_picture("fx_glow.png", 128, soft, density=1)
    yield round_picture("fx_dot.png", 32, lambda r: min(1, 2.2 * soft(r, 7)))
    yield round_picture("fx_ring.png", 128, lambda r: soft(abs(r - 0.875) / 0.125, 9))
    yield round_picture("fx_shockwave.png", 128, lambda r: (r / 0.94) ** 7 if r <= 0.94 else (1 - r) / 0.06)
    yield centred("fx_star.png", star(), 64)
    yield centred("fx_spark.png", spark(), 16, 48)
    yield centred("fx_flare.png", flare(), 128, 32)
    yield centred("fx_rays.png", rays(), 128)
    yield centred("fx_flame.png", flame(), 28, 64)
    yield centred("fx_beam.png", band(256, 32, lambda x: min(1, 16 * x, 16 * (1 - x)), lambda y: soft(abs(2 * y - 1))), 256, 32, density=1)
    yield centred("fx_pillar.png", band(64, 128, lambda x: soft(abs(2 * x - 1), 2), lambda y: min(y ** 1.6, 10 * (1 - y))), 64, 128, density=1)
    for n in (1, 2, 3):
        yield centred(f"fx_bolt{n}.png", bolt(n), 128, 32)
    yield centred("fx_reticle.png", reticle(), 128)
    yield centred("fx_shield.png", shield(), 128)
    yield centred("fx_sleep.png", sign([(-7, -8), (7, -8), (-7, 8), (7, 8)]), 32)
    yield centred("fx_plus.png", sign([(-8, 0), (8, 0)], [(0, -8), (0, 8)]), 32)
    yield centred("fx_chevron.png", sign([(-8, 5), (0, -5), (8, 5)]), 32)
