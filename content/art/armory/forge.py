"""The forge and the armory's screens: the circle that the piece turns in, its plate, the quality balls, the doors and
the banners of the event sets."""
import math

from drawing import objects as o
from drawing.iso import (AMBER, BLUE, CYAN, GLASS, GOLD, GREEN, HULL, INK, IRON, ORANGE, RED, STEEL, TEAL, VIOLET, Scene,
                         ngon, rect, star, turned)
from drawing.landscape import crater, outcrop, sky, terrain
from drawing.objects import arc, orb, plate
from drawing.picture import Picture, centred, fitted

QUALITIES = (HULL, GREEN, BLUE, VIOLET, ORANGE, RED)
SET_PAINTS = {1: (RED, ORANGE[3]), 2: (GREEN, GREEN[3]), 3: (TEAL, CYAN)}


def closed(points):
    return points + points[:1]


def circle():
    """Rings of runes and ticks, which the screen turns."""
    s = Scene()
    s.glow((0, 0), 150, CYAN, 0.35)
    for radius, width, opacity in ((158, 3, 0.9), (140, 1.5, 0.6), (104, 2, 0.7)):
        s.line(closed(ngon(0, 0, radius, 96)), GLASS[3], width, opacity)
    for n in range(48):
        inner, outer = (142, 156) if n % 4 else (132, 158)
        s.line(turned([(0, -inner), (0, -outer)], n * 7.5), GLASS[3], 2 if n % 4 else 3, 0.85)
    for n in range(6):
        s.polygon(turned(ngon(0, -122, 9, 4, 0), n * 60 + 30), GLASS[4], f'stroke="{INK}" stroke-width="1.2"')
    for n in range(12):
        s.line(turned(arc(116, -8, 8), n * 30), GOLD[3], 4, 0.8)
    return s


def ring():
    s = Scene()
    for n in range(16):
        s.line(turned(arc(108, -7, 7), n * 22.5), "#9beaff", 6, 0.9)
    s.line(closed(ngon(0, 0, 96, 72)), GLASS[3], 2, 0.6)
    return s


def forge_plate():
    s = plate(ngon(0, 0, 84, 6, 0), STEEL, 5)
    s.relief(ngon(0, 0, 70, 6, 0), IRON, 3)
    s.glow((0, 0), 60, CYAN, 0.6)
    s.polygon(ngon(0, 0, 58, 48), s.gradient(["#0c1d44", "#16336e", "#0c1d44"], 'r=".6"', "radial"),
              f'stroke="{GLASS[3]}" stroke-width="2" stroke-opacity=".7"')
    return s


def floor():
    """The forge's hall: a dark floor under a lit dome, seen from the front."""
    width, height = 640, 440
    s = Scene()
    s.polygon([(0, 0), (width, 0), (width, height), (0, height)], s.gradient(["#1b1442", "#241a55", "#0d1230"]))
    for n in range(9):
        x = 40 + n * 70
        s.line([(x, 0), (x + (x - width / 2) * 0.4, height)], "#3a2f7a", 2, 0.35)
    s.polygon([(0, 300), (width, 300), (width, height), (0, height)], s.gradient(["#120f2e00", "#0a0c22ee"]))
    s.glow((width / 2, height / 2), 230, "#4fe3ff", 0.22)
    s.glow((width / 2, height / 2), 120, "#ffffff", 0.08)
    for side in (0, 1):
        x = 36 if side == 0 else width - 36
        s.polygon(rect(x, 230, 26, 330, 4), s.gradient(["#2d3f70", "#151f42"], 'x2="1" y2="0"'))
        for y in (110, 200, 290, 380):
            s.lamp((x, y), CYAN, 2.2)
    return s


def ball(quality):
    s = plate(ngon(0, 0, 30, 32), GOLD if quality > 4 else IRON, 2.5)
    orb(s, 0, 0, 24, QUALITIES[quality - 1])
    s.line(arc(17, -70, -20), "#ffffff", 4, 0.7)
    for n in range(quality):
        s.polygon(turned(ngon(0, -27, 3, 4, 0), (n - (quality - 1) / 2) * 16), "#ffffff", f'stroke="{INK}"')
    return s


def halo():
    s = Scene()
    s.glow((0, 0), 46, "#ffd666", 0.9)
    s.line(closed(ngon(0, 0, 40, 48)), "#ffd666", 3, 0.8)
    return s


def socket_glow():
    s = Scene()
    s.glow((0, 0), 66, "#4fe3ff", 0.85)
    return s


def hint():
    """A hammer over sparks: something can be forged now."""
    s = Scene()
    s.glow((0, 0), 40, AMBER, 0.7)
    s.place(fitted(o.hammer(), 60))
    for x, y in ((-24, 18), (22, 22), (26, -20)):
        s.polygon(star(x, y, 8, 4, 0.35), "#ffffff", f'stroke="{AMBER}"')
    return s


def kind_plate():
    s = plate(rect(0, 0, 108, 108, 18), STEEL, 3)
    s.polygon(rect(0, 0, 94, 94, 14), s.gradient(["#20336a", "#101a3a"]), f'stroke="{INK}" stroke-opacity=".6"')
    s.glow((0, 6), 40, CYAN, 0.25)
    return s


def door(width, height):
    """A hall of the armory: the sky and the ground behind the pieces that the door's row stands on it."""
    s = Scene()
    s.place(sky(width, 150, 54, view=(80, 500)))
    s.place(terrain(width, height, 150))
    s.polygon([(0, 0), (width, 0), (width, height), (0, height)], s.gradient(["#0e1a3e00", "#0e1a3eaa"]))
    return s


# A piece on its stand, as a door's row shows it; every second one stands a little lower.
DOOR_PIECE = (136, 184)


def door_piece(piece, paint, lower):
    s = Scene()
    y = -6 if lower else -24
    s.place(plate(rect(0, 0, 92, 26, 6), STEEL, 2.5), 0, y + 56)
    s.glow((0, y), 58, paint, 0.55)
    s.place(fitted(piece, 108), 0, y)
    return s


def door_caption():
    s = Scene()
    s.polygon([(0, 0), (16, 0), (16, 16), (0, 16)], s.gradient(["#0a102800", "#0a1028e6"]))
    return s


# An event set's banner, as large as its row shows it on a phone.
BANNER = (608, 160)
# The pieces' part of a banner, which stands 48 in from the banner's far end.
PIECES = (280, 160)


def banner(number):
    """An event set's banner: its monster's colours over a dark field, and three of its pieces."""
    from art.armory.equipment import DRAW, event_piece
    paint, light = SET_PAINTS[number]
    width, height = BANNER
    s = Scene()
    s.polygon([(0, 0), (width, 0), (width, height), (0, height)], s.gradient([paint[1], "#0d1230"], 'x2="1" y2="0"'))
    s.glow((width * 0.78, height / 2), 150, light, 0.45)
    for n in range(7):
        s.line([(width * 0.45 + n * 26, height), (width * 0.62 + n * 26, 0)], light, 3, 0.12)
    s.polygon([(0, 0), (width, 0), (width, 6), (0, 6)], light, 'fill-opacity=".7"')
    return s


def banner_pieces(number):
    """Three of an event set's pieces, drawn apart from the banner's field: the field turns where lines read from the
    right, and the pieces only change sides with it, never turned round themselves."""
    from art.armory.equipment import event_piece
    _, height = PIECES
    s = Scene()
    for n, kind in enumerate(("weapon", "shield", "chip")):
        s.place(fitted(event_piece(kind, number), 96), 56 + n * 84, height / 2 + (n % 2) * 8)
    return s


def tab_arrow():
    return plate([(-10, -6), (10, -6), (0, 6)], GLASS, 1.5)


def fuse_arrow():
    s = Scene()
    s.glow((0, 0), 16, GREEN[3], 0.6)
    s.place(fitted(o.arrow(GREEN), 26))
    return s


def pictures():
    yield centred("armory_tab_arrow.png", tab_arrow(), 20, 12)
    yield centred("armory_fuse_arrow.png", fuse_arrow(), 30)
    yield centred("armory_forge_circle.png", circle(), 330)
    yield centred("armory_forge_ring.png", ring(), 232)
    yield centred("armory_forge_plate.png", forge_plate(), 172)
    yield Picture("armory_forge_floor.png", floor().svg(0, 0, 640, 440), density=1, jpeg=True)
    for quality in range(1, 7):
        yield centred(f"armory_ball{quality}.png", ball(quality), 64)
    yield centred("armory_ball_halo.png", halo(), 96, density=1)
    yield centred("armory_socket_glow.png", socket_glow(), 136, density=1)
    yield centred("armory_forge_hint.png", hint(), 52)
    yield centred("armory_kind_plate.png", kind_plate(), 112, insets=(24, 24, 24, 24))
    yield centred("armory_storage_icon.png", fitted(o.chest(), 44), 44)

    from art.armory.equipment import DRAW, adorned, LIGHTS, PAINTS, TRIMS
    normal = [adorned(DRAW[kind](PAINTS[tier], LIGHTS[tier], TRIMS[tier], tier), LIGHTS[tier], tier)
              for kind, tier in (("armor", 4), ("weapon", 7), ("shield", 9), ("reactor", 5))]
    yield Picture("armory_door_normal.png", door(608, 380).svg(0, 0, 608, 380), density=1, jpeg=True)
    for n, piece in enumerate(normal):
        yield centred(f"armory_door_normal_piece{n + 1}.png", door_piece(piece, CYAN, n % 2), *DOOR_PIECE)
    from art.armory.equipment import event_piece
    event = [event_piece(kind, number) for kind, number in (("thruster", 2), ("weapon", 1), ("chip", 3))]
    yield Picture("armory_door_event.png", door(608, 380).svg(0, 0, 608, 380), density=1, jpeg=True)
    for n, piece in enumerate(event):
        yield centred(f"armory_door_event_piece{n + 1}.png", door_piece(piece, ORANGE[3], n % 2), *DOOR_PIECE)
    yield Picture("armory_door_caption.png", door_caption().svg(0, 0, 16, 16), density=1)
    for number in SET_PAINTS:
        yield Picture(f"zbjm_event_set0{number}.png", banner(number).svg(0, 0, *BANNER), density=1, jpeg=True)
        yield Picture(f"zbjm_event_set0{number}_pieces.png", banner_pieces(number).svg(0, 0, *PIECES))
