"""The kingdom's ground and sky, the marks that lie on it, and the tools over it. Also writes the kingdom's tiled map,
whose tiles are the first pictures here."""
import base64
import math
import random
import struct
import zlib

from drawing import noise
from drawing import objects as o
from drawing.iso import (AMBER, BLUE, CYAN, GLASS, GOLD, GREEN, HULL, INK, LIME, PINK, RED, STEEL, VIOLET, Scene,
                         ngon, rect, star)
from drawing.picture import Document, Picture, centred

SIDE = 1001
TILE_W, TILE_H = 256, 128
# The territory tiles: the player's alliance, then a tint for each other alliance in turn.
TINTS = ["#4fe3ff", "#f45d4c", "#ffac47", "#d97bff", "#86ff6b", "#4189f5", "#ff7eb6"]
GROUND = ["map_ground.png", "map_territory_own.png"] + [f"map_territory_{n}.png" for n in range(1, len(TINTS))]


def diamond(inset=0):
    return [(TILE_W / 2, inset / 2), (TILE_W - inset, TILE_H / 2), (TILE_W / 2, TILE_H - inset / 2), (inset, TILE_H / 2)]


def tile_picture(name, scene):
    return Picture(name, scene.svg(0, 0, TILE_W, TILE_H))


def ground_tile():
    """A quiet, see-through grid: thin edges, and a brighter tick at each corner."""
    s = Scene()
    s.polygon(diamond(), "none", 'stroke="#8fc8ff" stroke-width="1.2" stroke-opacity=".09"')
    for x, y in diamond():
        s.line([(x - 7, y), (x + 7, y)], "#bfe2ff", 1.3, 0.22)
        s.line([(x, y - 3.5), (x, y + 3.5)], "#bfe2ff", 1.3, 0.22)
    return s


def territory_tile(colour):
    """An alliance's ground: a faint wash in its colour. Its border is drawn apart, by the edges below."""
    s = Scene()
    s.polygon(diamond(), colour, 'fill-opacity=".1"')
    return s


# The sides of a tile's diamond, from the corner at the top clockwise: towards the tiles at y - 1, x + 1, y + 1, x - 1.
# Each side's picture is the quarter of the tile's box that holds it, here by its upper left corner.
EDGES = {"ur": (0, 1), "lr": (1, 2), "ll": (2, 3), "ul": (3, 0)}
QUARTERS = {"ur": (TILE_W / 2, 0), "lr": (TILE_W / 2, TILE_H / 2), "ll": (0, TILE_H / 2), "ul": (0, 0)}


def territory_edge(side):
    """The border of a territory along one side of a tile, in white for the map to tint: a glow that deepens towards
    the border from inside, and a bright line on it."""
    s = Scene()
    corners = diamond()
    a, b = (corners[i] for i in EDGES[side])
    centre = (TILE_W / 2, TILE_H / 2)

    def inward(point, share):
        return (point[0] + (centre[0] - point[0]) * share, point[1] + (centre[1] - point[1]) * share)

    for share, opacity in ((0.5, 0.07), (0.3, 0.1), (0.16, 0.15), (0.07, 0.24)):
        s.polygon([a, b, inward(b, share), inward(a, share)], "#ffffff", f'fill-opacity="{opacity}"')
    s.line([inward(a, 0.02), inward(b, 0.02)], "#ffffff", 5, 0.3)
    s.line([inward(a, 0.01), inward(b, 0.01)], "#ffffff", 2, 0.85)
    return s


def candidate_tile():
    s = Scene()
    s.polygon(diamond(4), "#ffffff", 'fill-opacity=".3" stroke="#ffffff" stroke-width="2" stroke-opacity=".7"')
    return s


def tiled_map():
    """The kingdom: every tile of the terrain shows the grid, and the territory layer starts empty."""
    terrain = zlib.compress(struct.pack("<I", 1) * (SIDE * SIDE), 9)
    tiles = "".join(f'<tile id="{n}"><image source="{name}"/></tile>' for n, name in enumerate(GROUND))

    def layer(name, data):
        encoded = base64.b64encode(data).decode()
        return (f'<layer name="{name}" width="{SIDE}" height="{SIDE}">'
                f'<data encoding="base64" compression="zlib">{encoded}</data></layer>')

    return Document("map/star.tmx", f'<map orientation="isometric" width="{SIDE}" height="{SIDE}" tilewidth="{TILE_W}" '
                                    f'tileheight="{TILE_H}"><tileset firstgid="1">{tiles}</tileset>'
                                    f'{layer("layerMap", terrain)}<layer name="layerMap1" width="{SIDE}" height="{SIDE}"/></map>')


def stars(size=512, seed=7):
    """Deep space that repeats on every side: navy to violet, dust and stars, some with a cross of light."""
    s = Scene()
    # A little beyond the picture, so that no edge is smoothed where the copies meet.
    area = [(-4, -4), (size + 4, -4), (size + 4, size + 4), (-4, size + 4)]
    s.polygon(area, "#10143a")
    rng = random.Random(seed)
    for i in range(420):
        x, y = rng.uniform(0, size), rng.uniform(0, size)
        width = rng.choice((0.6, 0.7, 0.8, 1.0, 1.2, 1.6))
        colour = rng.choice(("#ffffff", "#cfe6ff", "#ffe6f4", "#bff4ff"))
        opacity = round(rng.uniform(0.3, 0.9), 2)
        for dx in (-size, 0, size):
            for dy in (-size, 0, size):
                if 0 <= x + dx + 4 and x + dx - 4 <= size and 0 <= y + dy + 4 and y + dy - 4 <= size:
                    s.line([(x + dx, y + dy), (x + dx, y + dy)], colour, width, opacity)
    for i in range(14):
        x, y = rng.uniform(12, size - 12), rng.uniform(12, size - 12)
        s.glow((x, y), rng.uniform(4, 9), rng.choice((CYAN, "#ffffff", PINK)), 0.7)
        s.line([(x, y), (x, y)], "#ffffff", 1.8)
        if i % 3 == 0:
            for dx, dy in ((6, 0), (0, 6)):
                s.line([(x - dx, y - dy), (x + dx, y + dy)], "#ffffff", 0.7, 0.6)
    return Picture("starmap_stars.png", s.svg(0, 0, size, size), density=1, jpeg=True)


def nebula(size=512, detail=128):
    """Violet and blue clouds that drift over the stars, open enough to let them through. Each colour is noise that
    wraps at the edges, worked out at a quarter of the size and enlarged round the edges too, so that the picture
    meets itself on every side without a seam or a mirror."""
    layers = [(6, 31, "#7a5288", 1.9, 0.8), (8, 17, "#b04ad0", 1.5, 0.9), (6, 44, "#2f74d8", 1.7, 0.85),
              (12, 5, "#ee6bff", 1.2, 0.95)]
    # Painted one over the next, in light premultiplied by its cover.
    light = [[[0.0, 0.0, 0.0, 0.0] for _ in range(detail)] for _ in range(detail)]
    for cells, seed, colour, gain, cut in layers:
        red, green, blue = (v / 255 for v in bytes.fromhex(colour[1:]))
        field = noise.wrapping_noise(seed, detail, cells)
        for y in range(detail):
            for x in range(detail):
                cover = max(0.0, min(1.0, gain * (0.5 + field[y][x] / 2) - cut))
                below = light[y][x]
                keep = 1 - cover
                light[y][x] = [red * cover + below[0] * keep, green * cover + below[1] * keep,
                               blue * cover + below[2] * keep, cover + below[3] * keep]
    channels = [noise.enlarged([[pixel[c] for pixel in row] for row in light], size // detail) for c in range(4)]
    rows = []
    for y in range(size):
        row = bytearray()
        for x in range(size):
            alpha = channels[3][y][x]
            shown = [channels[c][y][x] / alpha if alpha > 0 else 0.0 for c in range(3)]
            row += bytes(round(max(0.0, min(1.0, v)) * 255) for v in (*shown, alpha))
        rows.append(row)
    s = Scene()
    s.add(noise.image(size, size, noise.png(size, size, rows)))
    return Picture("starmap_bg.png", s.svg(0, 0, size, size), density=1, alone=True)


# A piece's line runs from corner to corner of its tile's side and ends square, so that the pieces of an edge, a tile
# apart, join into one line; the picture leaves room round it for the glow.
BORDER = [(0, 64), (128, 0)]
BORDER_ROOM = 16


def border_piece():
    """The kingdom's edge along one side of a tile: a line of light, and its glow that pulses."""
    s = Scene()
    s.line(BORDER, "#bfe2ff", 3, 0.9, cap="butt")
    s.line(BORDER, CYAN, 7, 0.35, cap="butt")
    return s


def border_glow():
    s = Scene()
    for width, opacity in ((26, 0.08), (16, 0.14), (8, 0.3)):
        s.line(BORDER, CYAN, width, opacity, cap="butt")
    return s


def base_ring():
    """The ring on the ground under the player's own base."""
    s = Scene()
    for rx, width, opacity in ((150, 16, 0.08), (146, 7, 0.2), (144, 2.4, 0.85)):
        s.add(f'<ellipse rx="{rx}" ry="{rx / 2}" fill="none" stroke="{LIME}" stroke-width="{width}" '
              f'stroke-opacity="{opacity}"/>')
    for k in range(24):
        a = k * math.tau / 24
        x, y = 132 * math.cos(a), 66 * math.sin(a)
        s.line([(x, y), (x * 1.05, y * 1.05)], "#efffd0", 2, 0.7)
    return s


def level_plate():
    """A level's hexagon, gold rimmed; its digits are drawn over it, two of them fitting inside the rim."""
    s = Scene()
    s.relief(ngon(0, 0, 33, 6, 0), GOLD, 3)
    s.polygon(ngon(0, 0, 27, 6, 0), s.gradient(["#1d3466", "#0a1230"]), f'stroke="{INK}" stroke-width="1.5"')
    return s


def name_plate():
    """The dark plate under a name on the map, stretched to the name: readable over the brightest ground."""
    s = Scene()
    s.polygon(rect(0, 0, 30, 22, 5), s.gradient(["#1a2450", "#070b1e"]), f'stroke="{STEEL[3]}" stroke-width="1.2" fill-opacity=".86"')
    return s


def ground_glow(colour, name):
    s = Scene()
    s.glow((0, 0), 100, colour, 0.9, 0.5)
    s.add(f'<ellipse rx="86" ry="43" fill="none" stroke="{colour}" stroke-width="2" stroke-opacity=".6"/>')
    return centred(name, s, 220, 120)


def pennant(cloth, mark):
    """Who holds a resource point: a pennant on a short pole."""
    s = Scene()
    s.line([(-14, 22), (-14, -24)], INK, 5)
    s.line([(-14, 22), (-14, -24)], HULL[3], 2.4)
    s.relief([(-12, -24), (18, -16), (10, -8), (18, 0), (-12, -4)], cloth, 2.5)
    s.place(mark, 2, -13, 0.32)
    return s


def magnifier():
    s = Scene()
    s.add(f'<circle cx="-5" cy="-5" r="14" fill="{s.gradient(GLASS[1:4])}" stroke="{INK}" stroke-width="3"/>')
    s.add(f'<circle cx="-5" cy="-5" r="11" fill="none" stroke="{HULL[3]}" stroke-width="4"/>')
    s.line([(6, 6), (17, 17)], INK, 9)
    s.line([(6, 6), (17, 17)], GOLD[3], 5)
    return s


def bookmark():
    s = Scene()
    s.relief([(-13, -18), (13, -18), (13, 20), (0, 10), (-13, 20)], RED, 2.4)
    s.polygon(star(0, -3, 8), "#ffffff", 'fill-opacity=".9"')
    return s


def folded_map():
    s = Scene()
    for i, material in enumerate((GLASS, BLUE, GLASS)):
        x = -18 + i * 12
        s.relief([(x, -12 + (i % 2) * 4), (x + 12, -12 + ((i + 1) % 2) * 4), (x + 12, 18 + ((i + 1) % 2) * 4),
                  (x, 18 + (i % 2) * 4)], material, 1.6)
    s.line([(-12, 4), (-2, -2), (6, 6), (14, -4)], AMBER, 2)
    return s


def home_arrow():
    """Points right, to the player's base: a cut chevron of glass with a lit edge."""
    s = Scene()
    s.glow((4, 0), 34, CYAN, 0.5)
    s.relief([(-26, -14), (6, -14), (6, -26), (32, 0), (6, 26), (6, 14), (-26, 14)], GLASS, 3)
    s.strip([(-22, -10), (8, -10)], "#f0ffff", 1.2)
    return s


def base_glyph():
    """The base, for the tab that leads back to it."""
    s = Scene()
    s.relief(ngon(0, 14, 36, 8), STEEL, 3)
    s.relief(rect(0, 2, 30, 26, 4), HULL, 3)
    s.relief([(-8, 2), (-5, -30), (5, -30), (8, 2)], HULL, 2)
    s.relief(ngon(0, -32, 8, 12), GLASS, 2)
    s.lamp((0, -32), CYAN, 1.6)
    for x in (-22, 22):
        s.relief(ngon(x, 10, 8, 10), BLUE, 2)
    return s


def pictures():
    yield tile_picture("map_ground.png", ground_tile())
    yield tile_picture("map_territory_own.png", territory_tile(TINTS[0]))
    for n, colour in enumerate(TINTS[1:], start=1):
        yield tile_picture(f"map_territory_{n}.png", territory_tile(colour))
    for side, (left, top) in QUARTERS.items():
        yield Picture(f"map_territory_edge_{side}.png", territory_edge(side).svg(left, top, TILE_W / 2, TILE_H / 2))
    yield tile_picture("map_territory_candidate.png", candidate_tile())
    yield tiled_map()
    yield stars()
    yield nebula()
    room = BORDER_ROOM
    yield Picture("wm_bjtx_05a.png", border_piece().svg(-room, -room, 128 + 2 * room, 64 + 2 * room))
    yield Picture("wm_bjtx_05b.png", border_glow().svg(-room, -room, 128 + 2 * room, 64 + 2 * room), density=1)
    yield centred("wm_bjtx_04.png", base_ring(), 320, 170, density=1)
    yield centred("worldmap_baselvbg.png", level_plate(), 72)
    yield centred("map_name_plate.png", name_plate(), 32, 24, insets=(8, 8, 8, 8))
    yield ground_glow(PINK, "ddt_bjk03.png")
    for name, cloth, mark in (("enemy", RED, o.swords()), ("ally", BLUE, o.shield()), ("own", GREEN, o.check())):
        yield centred(f"worldmap_occupant_{name}.png", pennant(cloth, mark), 48, 56)
    yield centred("map_glyph_search.png", magnifier(), 44)
    yield centred("map_glyph_bookmark.png", bookmark(), 44)
    yield centred("map_glyph_minimap.png", folded_map(), 44)
    yield centred("map_glyph_kingdoms.png", o.world(), 100)
    yield centred("map_glyph_pin.png", o.pin(), 100)
    yield centred("map_home_arrow.png", home_arrow(), 72, 64)
    yield centred("map_glyph_base.png", base_glyph(), 96)
