"""The kingdom drawn small: one diamond of violet ground, the zones where points run richer, and the marks and arrows
that stand on it."""
import math
import random

from drawing import objects as o
from drawing.iso import GLASS, GOLD, GREEN, INK, Scene
from drawing.landscape import noise, stain
from drawing.picture import Picture, centred

WIDTH, HEIGHT = 2250, 1125


def diamond(scale=1.0):
    """The kingdom's outline about its middle, y down: tile (0, 0) at the top."""
    cx, cy, hw, hh = WIDTH / 2, HEIGHT / 2, WIDTH / 2 * scale, HEIGHT / 2 * scale
    return [(cx, cy - hh), (cx + hw, cy), (cx, cy + hh), (cx - hw, cy)]


def tile_point(x, y):
    """Where a tile lies on the diamond, y down."""
    return WIDTH / 2 + (x - y) * WIDTH / 2 / 1001, (x + y) * HEIGHT / 2002


def ground():
    """A painted chart of the kingdom: deep blue ground that warms towards the throne in rings, clouds of dust, craters
    and the grid of every hundred tiles, the throne's seat in the middle."""
    s = Scene()
    outline = diamond()
    s.polygon(outline, s.gradient(["#3a3a82", "#2a2866", "#1b1846"], 'x1="0.2" y1="0" x2="0.8" y2="1"'))
    noise(s, outline, "0.004 0.008", 11, stain("#0e0c2c", 2.2, 0.9), 'fill-opacity=".7"')
    noise(s, outline, "0.006 0.012", 23, stain("#b04ad0", 2.0, 1.05), 'fill-opacity=".45"')
    noise(s, outline, "0.03 0.06", 4, stain("#c9b0f0", 3, 1.6), 'fill-opacity=".3"')
    # The rings in which points run richer, faint on the ground itself: the nearer the throne, the warmer.
    for scale, colour, opacity in ((0.78, "#4fa8ff", 0.07), (0.52, "#9a7bff", 0.08), (0.28, "#ff9ad0", 0.1),
                                   (0.12, "#ffcb52", 0.14)):
        s.polygon(diamond(scale), colour, f'fill-opacity="{opacity}" stroke="{colour}" stroke-width="2" '
                                          f'stroke-opacity=".3"')
    rng = random.Random(1001)
    # Craters and dust, quieter than what stands on the ground.
    for _ in range(150):
        x, y = rng.uniform(40, 960), rng.uniform(40, 960)
        cx, cy = tile_point(x, y)
        r = rng.choice((6, 8, 10, 14, 20, 28))
        s.add(f'<ellipse cx="{cx:.1f}" cy="{cy:.1f}" rx="{r}" ry="{r / 2}" fill="#0e0c2c" fill-opacity=".45"/>')
        s.add(f'<path d="M{cx - r:.1f} {cy:.1f}A{r} {r / 2} 0 0 1 {cx + r:.1f} {cy:.1f}" fill="none" '
              f'stroke="#b8c8ff" stroke-width="1.4" stroke-opacity=".3"/>')
    # Every hundred tiles, a faint line of the grid.
    for step in range(100, 1001, 100):
        s.line([tile_point(step, 0), tile_point(step, 1001)], "#cfe0ff", 1.2, 0.14)
        s.line([tile_point(0, step), tile_point(1001, step)], "#cfe0ff", 1.2, 0.14)
    # The throne's seat in the middle: a lit plinth under a crown.
    cx, cy = tile_point(500, 500)
    s.glow((cx, cy), 150, GOLD[3], 0.55, 0.5)
    s.polygon([tile_point(470, 470), tile_point(530, 470), tile_point(530, 530), tile_point(470, 530)], "#ffcb52",
              'fill-opacity=".22" stroke="#ffe08a" stroke-width="3" stroke-opacity=".8"')
    s.polygon([tile_point(485, 485), tile_point(515, 485), tile_point(515, 515), tile_point(485, 515)], "#ffcb52",
              'fill-opacity=".3"')
    s.place(o.crown(), cx, cy - 26, 1.1)
    # Lit along the two edges that face the sun, dark along the others, and outlined.
    top, right, bottom, left = outline
    s.line([left, top], "#d8e4ff", 5, 0.55)
    s.line([top, right], "#d8e4ff", 3, 0.3)
    s.line([right, bottom], "#080622", 6, 0.6)
    s.line([bottom, left], "#080622", 4, 0.5)
    s.polygon(outline, "none", f'stroke="{INK}" stroke-width="4" stroke-linejoin="round"')
    return s


def zones():
    """The richer the points, the nearer the throne: three bands, warming towards the middle."""
    s = Scene()
    for scale, colour, opacity in ((0.78, "#4fe3ff", 0.10), (0.52, "#86ff6b", 0.12), (0.28, "#ffc247", 0.16),
                                   (0.1, "#ee6bff", 0.2)):
        s.polygon(diamond(scale), colour, f'fill-opacity="{opacity}" stroke="{colour}" stroke-width="3" '
                                          f'stroke-opacity=".55" stroke-dasharray="18 10"')
    return s


def view_mark():
    """Where the map's view stands: four brackets round a dot, in the colour of selection."""
    s = Scene()
    s.glow((0, 0), 26, GLASS[3], 0.5)
    for turn in range(4):
        a = math.radians(45 + 90 * turn)
        c, d = math.cos(a), math.sin(a)
        corner = (c * 20, d * 20)
        arm = 9

        def along(dx, dy):
            return corner[0] + dx, corner[1] + dy
        s.line([along(-c * arm if abs(c) else 0, 0), corner, along(0, -d * arm)], INK, 6.5)
        s.line([along(-c * arm, 0), corner, along(0, -d * arm)], "#4fe3ff", 3.5)
    o.orb(s, 0, 0, 5, GLASS)
    return s


def pin(material, scale):
    s = Scene()
    s.add(f'<ellipse cx="0" cy="{44 * scale:.1f}" rx="{14 * scale:.1f}" ry="{5 * scale:.1f}" fill="{INK}" '
          f'fill-opacity=".45"/>')
    return s.place(o.pin(material), 0, 0, scale)


def ally_mark():
    """An ally's base: a small round badge with the alliance's shield, centred on its tile, unlike the own base's pin."""
    s = Scene()
    s.add(f'<circle r="15" fill="{INK}"/>')
    s.add(f'<circle r="12.5" fill="{s.gradient(["#8fd8ff", "#2f74d8", "#163a86"])}" stroke="#dff4ff" stroke-width="1.5"/>')
    s.place(o.shield(), 0, 1, 0.2)
    return s


def arrow():
    """A neighbour's way: a chevron of light pointing up, over a dark keel."""
    s = Scene()
    outer = [(0, -30), (26, 4), (12, 4), (12, 26), (-12, 26), (-12, 4), (-26, 4)]
    s.glow((0, -4), 34, GLASS[3], 0.4)
    s.polygon(outer, s.gradient(["#f0ffff", "#5fdfff", "#1289d2"]),
              f'stroke="{INK}" stroke-width="3" stroke-linejoin="round"')
    s.polygon([(0, -22), (17, 0), (-17, 0)], "#ffffff", 'fill-opacity=".35"')
    return s


def filter_glyph():
    s = Scene()
    funnel = [(-18, -14), (18, -14), (5, 2), (5, 16), (-5, 20), (-5, 2)]
    s.polygon(funnel, s.gradient(["#ffffff", "#bfe2ff", "#4189f5"]),
              f'stroke="{INK}" stroke-width="2.5" stroke-linejoin="round"')
    return s


def pictures():
    yield Picture("minimap_ground.png", ground().svg(0, 0, WIDTH, HEIGHT), density=0.9)
    yield Picture("minimap_zones.png", zones().svg(0, 0, WIDTH, HEIGHT), density=0.5)
    yield centred("minimap_mark_view.png", view_mark(), 64)
    yield centred("minimap_mark_home.png", pin(GREEN, 0.62), 64, 72)
    yield centred("minimap_mark_ally.png", ally_mark(), 32)
    yield centred("minimap_arrow.png", arrow(), 72)
    yield centred("minimap_glyph_filter.png", filter_glyph(), 44)
