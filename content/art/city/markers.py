"""What floats over the city's buildings: pins, harvest bubbles, captions and the pointing finger."""
from drawing import objects
from drawing.iso import BLUE, CYAN, GOLD, GREEN, HULL, INK, STEEL, Scene, ngon, rect
from drawing.picture import centred

RADIUS = 35
FACE = RADIUS - 5
NIGHT = ["#1e3468", "#0a1230"]


def disc(s, radius, fill, extra=""):
    s.add(f'<circle r="{radius}" fill="{fill}" {extra}/>')


def pin(face, rim):
    """A round face in a rim that points down. The face's centre is 6 above the picture's."""
    s = Scene()
    s.glow((0, 3), RADIUS + 9, INK, 0.7)
    s.relief([(-11, RADIUS - 5), (11, RADIUS - 5), (0, RADIUS + 13)], rim, 1.5)
    disc(s, RADIUS + 1, INK)
    disc(s, RADIUS, s.gradient([rim[4], rim[3], rim[2]]))
    disc(s, FACE + 1, INK)
    disc(s, FACE, s.gradient(face))
    s.add(f'<path d="M-27-4A27.3 27.3 0 0 1 27-4Q0-14-27-4" fill="#fff" fill-opacity=".13"/>')
    return Scene().place(s, 0, -6)


def store_light():
    s = Scene()
    disc(s, FACE, s.gradient(["#4fe3ff00", "#4fe3ff20", "#4fe3ffb0"]))
    return s


def full_ring():
    s = Scene()
    for width, opacity in ((13, 0.12), (9, 0.2)):
        disc(s, RADIUS - 2, "none", f'stroke="{GOLD[3]}" stroke-width="{width}" stroke-opacity="{opacity}"')
    disc(s, RADIUS - 2, "none", f'stroke="{s.gradient([GOLD[4], GOLD[3], GOLD[2]])}" stroke-width="4.4"')
    return s


def plate(width, height, edge):
    s = Scene()
    s.polygon(rect(0, 0, width - 2, height - 2, 7), s.gradient(NIGHT), f'stroke="{edge}" stroke-width="1.5" fill-opacity=".92"')
    return s


def speech_tail():
    s = Scene()
    s.polygon([(-10, -6), (10, -6), (0, 5)], NIGHT[1])
    s.line([(-9, -4), (0, 5), (9, -4)], CYAN, 1.5)
    return s


def glove():
    """Its forefinger points up."""
    s = Scene()
    s.relief([(-14, 0), (-21, -6), (-28, -4), (-28, 3), (-12, 26), (0, 22)], HULL, 2.4)
    s.relief([(-16, -8), (24, -2), (27, 4), (26, 18), (19, 31), (-9, 31), (-16, 18)], HULL, 3)
    for x, top in ((22, -8), (12.5, -12), (2.5, -15)):
        s.relief(rect(x, top + 9, 10, 18, 3), HULL, 2)
    s.relief(rect(-10.5, -20, 13, 44, 4), HULL, 2.6)
    s.relief(rect(5, 35, 36, 12, 3), BLUE, 2)
    s.strip([(-7, 35), (17, 35)], CYAN, 1.6)
    return s


def pictures():
    yield centred("city_bubble.png", pin(NIGHT, HULL), 88, 100)
    yield centred("city_pin_blue.png", pin([BLUE[3], BLUE[1]], GOLD), 88, 100)
    yield centred("city_pin_green.png", pin([GREEN[3], GREEN[1]], GOLD), 88, 100)
    yield centred("city_bubble_fill.png", store_light(), 64)
    yield centred("city_bubble_full.png", full_ring(), 84)
    yield centred("city_ask_help.png", objects.badged(objects.crest(), objects.clock(), 52), 56)
    yield centred("city_give_help.png", objects.badged(objects.crest(), objects.heart(), 52), 56)
    yield centred("city_caption.png", plate(32, 28, STEEL[3]), 32, 28, insets=(12, 12, 12, 12))
    yield centred("city_speech.png", plate(32, 32, CYAN), 32, insets=(12, 12, 12, 12))
    yield centred("city_speech_tail.png", speech_tail(), 24, 14)
    yield centred("city_finger.png", glove(), 64, 90)
