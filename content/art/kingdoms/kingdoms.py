"""The map of kingdoms: a tiled deep, a planet for each kingdom, the glowing lines that join them, the halo of the
player's own, and the marks of a kingdom under protection and of its king."""
import math
import random

from art.campaign.worlds import world
from drawing import objects as o
from drawing.iso import CYAN, GOLD, PINK, Scene
from drawing.picture import Picture, centred, fitted

DEEP = 640
# Light, middle and dark of each kingdom's planet, and its ring.
PLANETS = (
    ("#d8f6ff", "#5cb8e8", "#234a9c", "#bfeaff"),
    ("#ffe8c8", "#e09a5a", "#7a3a2a", "#ffd8a8"),
    ("#e8ffd8", "#7ad07a", "#2a6a4a", None),
    ("#f6e0ff", "#b07ae0", "#4a2a8c", "#e0c8ff"),
    ("#fff4c0", "#e8c05a", "#8a5a20", None),
    ("#ffd8d8", "#e0706a", "#7a2438", "#ffc8c0"),
    ("#d8fff6", "#4fd0c0", "#1a5a6a", "#c0fff0"),
    ("#e0e4ff", "#7a8ae8", "#2a2a7a", None),
)


def wrapped(size, x, y, reach):
    """The copies of a point that show in a picture which repeats on every side."""
    for dx in (-size, 0, size):
        for dy in (-size, 0, size):
            if -reach <= x + dx <= size + reach and -reach <= y + dy <= size + reach:
                yield x + dx, y + dy


def deep(size=DEEP, seed=22):
    """Deep space that meets itself on every side: navy to violet, with faint clouds, dust and a few bright stars."""
    s, rng = Scene(), random.Random(seed)
    s.polygon([(-4, -4), (size + 4, -4), (size + 4, size + 4), (-4, size + 4)], "#0c1034")
    for colour, count, reach in (("#3a2a7a", 5, 150), ("#1f3a8c", 4, 120), ("#7a3a9c", 3, 90)):
        for _ in range(count):
            x, y, r = rng.uniform(0, size), rng.uniform(0, size), rng.uniform(reach * 0.6, reach)
            for px, py in wrapped(size, x, y, r * 1.2):
                s.glow((px, py), r, colour, 0.35)
    for _ in range(520):
        x, y = rng.uniform(0, size), rng.uniform(0, size)
        width = rng.choice((0.6, 0.7, 0.8, 1.0, 1.3))
        colour = rng.choice(("#ffffff", "#cfe6ff", "#ffe6f4", "#bff4ff"))
        opacity = round(rng.uniform(0.25, 0.85), 2)
        for px, py in wrapped(size, x, y, 3):
            s.line([(px, py), (px, py)], colour, width, opacity)
    for i in range(10):
        x, y = rng.uniform(16, size - 16), rng.uniform(16, size - 16)
        s.glow((x, y), rng.uniform(5, 10), rng.choice((CYAN, "#ffffff", PINK)), 0.6)
        s.line([(x, y), (x, y)], "#ffffff", 1.8)
        if i % 2 == 0:
            for dx, dy in ((7, 0), (0, 7)):
                s.line([(x - dx, y - dy), (x + dx, y + dy)], "#ffffff", 0.7, 0.55)
    return Picture("servermap_bg_tile.png", s.svg(0, 0, size, size), density=1, jpeg=True)


def link():
    """The line from one kingdom to the next: a bright core in a cyan glow, fading at both ends."""
    s = Scene()
    s.polygon([(0, -7), (259, -7), (259, 7), (0, 7)],
              s.gradient(["#4fe3ff00", "#4fe3ff30", "#4fe3ff00"]))
    s.polygon([(0, -3), (259, -3), (259, 3), (0, 3)],
              s.gradient(["#4fe3ff00", "#7ff0ffaa", "#4fe3ff00"]))
    s.polygon([(0, -1), (259, -1), (259, 1), (0, 1)],
              s.gradient(["#ffffff00", "#f0fdffee", "#ffffff00"], 'x2="1" y2="0"'), )
    s.line([(30, 0), (229, 0)], "#e6fbff", 1.4, 0.85)
    return Picture("servermap_link.png", s.svg(0, -8, 259, 16), density=1)


def halo():
    """The ring of light round the player's own kingdom."""
    s = Scene()
    s.glow((0, 0), 130, CYAN, 0.35)
    for radius, width, opacity in ((112, 5, 0.9), (122, 2, 0.6), (100, 1.5, 0.4)):
        s.add(f'<circle cx="0" cy="0" r="{radius}" fill="none" stroke="{CYAN}" stroke-width="{width}" '
              f'stroke-opacity="{opacity}"/>')
    for start in range(0, 360, 90):
        a, b = math.radians(start + 12), math.radians(start + 78)
        s.add(f'<path d="M{132 * math.cos(a):.2f} {132 * math.sin(a):.2f}A132 132 0 0 1 {132 * math.cos(b):.2f} '
              f'{132 * math.sin(b):.2f}" fill="none" stroke="#e6fbff" stroke-width="3" stroke-linecap="round" '
              'stroke-opacity="0.8"/>')
    return centred("servermap_own.png", s, 280, density=1)


def plate():
    """The glass under a kingdom's name and king."""
    s, w, h, cut = Scene(), 280, 76, 12
    outline = [(-w / 2 + cut, -h / 2), (w / 2 - cut, -h / 2), (w / 2, -h / 2 + cut), (w / 2, h / 2 - cut),
               (w / 2 - cut, h / 2), (-w / 2 + cut, h / 2), (-w / 2, h / 2 - cut), (-w / 2, -h / 2 + cut)]
    s.polygon(outline, s.gradient(["#1d3466e0", "#0d1737e8"]), 'stroke="#060919" stroke-width="2"')
    s.line([outline[0], outline[1]], "#7fb8ff", 1.5, 0.7)
    return centred("servermap_plate.png", s, w + 4, h + 4, insets=(16, 16, 16, 16))


def pictures():
    yield deep()
    for number, (light, middle, dark, ring) in enumerate(PLANETS, 1):
        yield centred(f"servermap_planet{number}.png", world(70, light, middle, dark, number * 11 + 5, ring), 240)
    yield link()
    yield halo()
    yield plate()
    yield centred("servermap_shield.png", fitted(o.shield(), 40), 44)
    yield centred("servermap_crown.png", fitted(o.crown(), 34), 38)
