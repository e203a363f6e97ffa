"""The aliens' portraits for their cards: a head and shoulders of violet chitin, each species its own skull, eyes and
bone, lit by its own light; the event aliens larger and trimmed in gold. The heads stand free, over the card's sky."""
import math
import random

from art.battle.aliens import BONE, CHITIN, SHELL, Facing, curve, eye, flip, mirror
from drawing.iso import AMBER, CYAN, GOLD, INK, LIME, PINK, VIOLET, Scene, ngon
from drawing.picture import centred, fitted

BIG = 228
SMALL = 96
# The portraits are large and many: at one and a half pixels a point their sheet stays small beside the map's.
DENSITY = 1.5
# The light of each roaming species, as on the map.
LIGHTS = [LIME, PINK, CYAN, AMBER, PINK, LIME, AMBER, CYAN, "#ffffff", "#ff5348"]
EVENT_LIGHTS = [AMBER, CYAN, LIME]
# A paler shell for the plates that catch the light.
PLATE = ("#14082a", "#45207a", "#7d45c0", "#c08cf0", "#f8e8ff")


def shoulders(f, light, width=1.0):
    """The collar of plates that the head rises from, cut by the picture's lower edge."""
    f.relief(mirror(curve((0, 40), (50 * width, 44), (96 * width, 70), (112 * width, 120), (0, 120))), CHITIN, 4)
    for side in (-1, 1):
        plate = [(side * x * width, y) for x, y in ((18, 60), (60, 58), (92, 84), (40, 92))]
        f.relief(plate if side > 0 else plate[::-1], SHELL, 2.4)
        f.line([(side * 24 * width, 74), (side * 78 * width, 78)], light, 1.6, 0.7)
    f.relief(mirror([(0, 48), (16, 52), (12, 110), (0, 114)]), PLATE, 2)
    f.lamp((0, 98), light, 1.6)


def skull(f, outline, material=CHITIN, bevel=4):
    f.relief(mirror(curve(*outline)), material, bevel, -0.04)


def ridges(f, top, bottom, width, count=4):
    for k in range(count):
        y = top + (bottom - top) * (k + 0.5) / count
        f.line(curve((-width, y + 4), (0, y - 3), (width, y + 4), steps=4), INK, 1.1, 0.5)


def slit(f, x, y, length, light, tilt=0.25):
    """A narrow eye, lit from within."""
    points = [(x - length, y - length * tilt), (x, y - length * 0.32), (x + length, y + length * tilt), (x, y + length * 0.2)]
    f.glow((x, y), length * 2.2, light, 0.7)
    f.polygon(points, f.s.gradient(["#ffffff", light, "#3a0e40"], 'x2="0" y2="1"'), f'stroke="{INK}" stroke-width="1.2"')


def fang(f, x, y, length, side=1):
    tooth = [(x - 4 * side, y), (x + 4 * side, y), (x + 1 * side, y + length)]
    f.relief(tooth if side > 0 else tooth[::-1], BONE, 0.8)


def both(f, points, material, bevel=2):
    f.pair(points, material, bevel)


# The roaming species, one skull each.

def dome(f, light):
    skull(f, [(0, -96), (44, -90), (70, -50), (64, 0), (36, 36), (0, 46)])
    skull(f, [(0, -84), (34, -78), (54, -46), (48, -10), (0, -4)], PLATE, 2.5)
    ridges(f, -80, -20, 40)
    eye(f, 0, 6, 15, light)
    for side in (-1, 1):
        fang(f, side * 12, 30, 16, side)


def wedge(f, light):
    skull(f, [(0, -110), (22, -70), (50, -20), (58, 12), (30, 40), (0, 48)])
    skull(f, [(0, -96), (14, -64), (30, -26), (0, -18)], PLATE, 2)
    for side in (-1, 1):
        both(f, [(40, -6), (84, -30), (62, 6)], BONE, 1)
        slit(f, side * 26, 4, 13, light, 0.35 * side)
    f.strip([(0, -88), (0, -30)], light, 1.2)


def hammer(f, light):
    skull(f, [(0, -58), (50, -62), (102, -50), (108, -22), (60, -14), (34, 30), (0, 42)])
    skull(f, [(0, -50), (48, -54), (90, -44), (50, -30), (0, -28)], PLATE, 2)
    for side in (-1, 1):
        eye(f, side * 92, -34, 9, light)
    ridges(f, -22, 30, 22, 3)
    f.lamp((0, 10), light, 2)


def crested(f, light):
    both(f, curve((6, -40), (30, -120), (44, -132), (40, -70), (26, -30)), SHELL, 2.5)
    skull(f, [(0, -70), (40, -62), (58, -24), (50, 14), (26, 40), (0, 44)])
    for x, y in ((0, -30), (-20, 0), (20, 0)):
        eye(f, x, y, 8, light)
    for side in (-1, 1):
        fang(f, side * 10, 30, 12, side)


def mandibles(f, light):
    for side in (-1, 1):
        jaw = curve((14, 20), (52, 30), (66, 66), (40, 92), (34, 70), (20, 42))
        f.relief(jaw if side > 0 else flip(jaw)[::-1], BONE, 1.6)
    skull(f, [(0, -80), (40, -74), (62, -36), (56, 6), (26, 34), (0, 38)])
    ridges(f, -70, -30, 34, 3)
    for x, y, r in ((-18, -14, 7), (18, -14, 7), (-30, 8, 5), (30, 8, 5)):
        eye(f, x, y, r, light)


def horned(f, light):
    for side in (-1, 1):
        horn = curve((30, -50), (80, -92), (112, -60), (96, -12), (80, -40), (46, -30))
        f.relief(horn if side > 0 else flip(horn)[::-1], BONE, 2)
    skull(f, [(0, -84), (42, -74), (56, -36), (50, 6), (28, 38), (0, 46)])
    skull(f, [(0, -72), (26, -66), (34, -40), (0, -36)], PLATE, 2)
    eye(f, 0, -6, 13, light)


def tentacled(f, light):
    rng = random.Random(7)
    for k in range(6):
        x = -44 + k * 17.6
        sway = rng.uniform(-14, 14)
        tentacle = curve((x - 6, 20), (x + sway, 62), (x - sway * 0.6, 104), (x + 2, 118), (x + 6, 20))
        f.relief(tentacle, CHITIN if k % 2 else SHELL, 1.6)
        f.lamp((x - sway * 0.5, 100), light, 0.9)
    skull(f, [(0, -104), (46, -92), (66, -44), (56, 4), (28, 30), (0, 34)])
    ridges(f, -90, -40, 40, 3)
    for side in (-1, 1):
        eye(f, side * 24, -8, 11, light)


def crystal(f, light):
    facets = [(0, -104), (48, -60), (56, 4), (24, 44), (0, 50)]
    f.relief(mirror(facets), CHITIN, 4)
    for a, b, c in (((0, -104), (48, -60), (0, -40)), ((48, -60), (56, 4), (0, -40)), ((56, 4), (24, 44), (0, -40))):
        for side in (-1, 1):
            tri = [(side * x, y) for x, y in (a, b, c)]
            f.polygon(tri, f.s.gradient([VIOLET[4], VIOLET[2], VIOLET[1]], 'x2="1" y2="1"'),
                      f'fill-opacity=".5" stroke="{VIOLET[4]}" stroke-opacity=".6" stroke-width="1.2"')
    f.glow((0, -6), 42, light, 0.6)
    f.polygon(ngon(0, -6, 14, 6, 0), f.s.gradient(["#ffffff", light], 'x2="0" y2="1"'), f'stroke="{INK}" stroke-width="1.5"')


def hooded(f, light):
    hood = curve((0, -100), (52, -92), (96, -40), (92, 24), (56, 40), (30, 10), (0, 14))
    f.relief(mirror(hood), SHELL, 4)
    for side in (-1, 1):
        f.line(curve((side * 40, -70), (side * 76, -30), (side * 74, 20), steps=6), light, 2, 0.8)
    skull(f, [(0, -70), (26, -62), (34, -20), (22, 28), (0, 40)])
    slit(f, 0, -20, 16, light, 0)
    for side in (-1, 1):
        fang(f, side * 8, 30, 14, side)


def crowned(f, light):
    for k in range(7):
        a = math.radians(-150 + k * 20)
        x, y = math.cos(a) * 62, -40 + math.sin(a) * 62
        spine = [(x * 0.7 - 6, y * 0.7 - 12), (x * 1.35, y * 1.35 + 14), (x * 0.7 + 6, y * 0.7 - 12)]
        f.relief(spine, BONE, 1.2)
    skull(f, [(0, -88), (44, -76), (62, -32), (54, 10), (28, 38), (0, 42)])
    skull(f, [(0, -76), (30, -68), (44, -38), (0, -30)], PLATE, 2)
    for x, y in ((-26, -12), (0, -18), (26, -12), (-16, 8), (16, 8), (0, 24)):
        eye(f, x, y, 6, light)


SPECIES = [dome, wedge, hammer, crested, mandibles, horned, tentacled, crystal, hooded, crowned]


# The event aliens: bigger skulls with gold, each its own.

def gilt(f, points):
    f.line(points, GOLD[3], 3, 0.95)
    f.line(points, GOLD[4], 1, 0.8)


def leviathan(f, light):
    """Fins for arms, a beard of feelers and gills along its skull."""
    rng = random.Random(5)
    for side in (-1, 1):
        fin = curve((40, 10), (100, -30), (124, -90), (110, -30), (84, 20), (60, 36))
        f.relief(fin if side > 0 else flip(fin)[::-1], SHELL, 2)
        gilt(f, [(side * 58, 24), (side * 104, -26), (side * 120, -84)])
    for k in range(5):
        x = -28 + k * 14
        sway = rng.uniform(-8, 8)
        f.relief(curve((x - 5, 26), (x + sway, 60), (x + 2, 84), (x + 5, 26)), CHITIN, 1.4)
    skull(f, [(0, -100), (52, -86), (70, -40), (58, 6), (28, 36), (0, 42)])
    for side in (-1, 1):
        for k in range(3):
            f.line([(side * (40 + k * 6), -40 + k * 10), (side * (52 + k * 6), -34 + k * 10)], light, 2.4, 0.9)
        eye(f, side * 24, -16, 12, light)
    gilt(f, curve((-50, -84), (0, -100), (50, -84), steps=8))


def behemoth(f, light):
    jaw = [(0, 20), (60, 14), (84, 50), (50, 86), (0, 92)]
    f.relief(mirror(jaw), CHITIN, 4)
    for k in range(5):
        x = -40 + k * 20
        fang(f, x, 24, 18 - abs(k - 2) * 3, 1 if x >= 0 else -1)
    skull(f, [(0, -86), (60, -74), (80, -30), (66, 14), (0, 18)])
    skull(f, [(0, -74), (44, -66), (58, -34), (0, -26)], PLATE, 2.5)
    for side in (-1, 1):
        both(f, [(60, -60), (100, -96), (86, -40)], GOLD, 1.2)
        eye(f, side * 34, -6, 10, light)
    gilt(f, curve((-62, 14), (0, 26), (62, 14), steps=8))


def colossus(f, light):
    """A machine that keeps rebuilding itself: a toothed gold wheel behind a tall skull of many eyes."""
    teeth = []
    for k in range(48):
        radius = 96 if k % 4 < 2 else 84
        a = math.tau * k / 48
        teeth.append((math.cos(a) * radius, -40 + math.sin(a) * radius))
    f.relief(teeth, GOLD, 3)
    f.relief(ngon(0, -40, 74, 40), CHITIN, 3)
    for k in range(8):
        a = math.tau * k / 8
        f.lamp((math.cos(a) * 62, -40 + math.sin(a) * 62), light, 1.2)
    skull(f, [(0, -118), (30, -100), (46, -50), (42, 4), (24, 36), (0, 42)])
    skull(f, [(0, -104), (20, -90), (30, -50), (0, -44)], PLATE, 2)
    for k, y in enumerate((-70, -30)):
        eye(f, 0, y, 12 - k * 2, light)
    for side in (-1, 1):
        slit(f, side * 22, 4, 8, light, 0.3 * side)
    gilt(f, curve((-30, -100), (0, -116), (30, -100), steps=8))


EVENTS = [behemoth, leviathan, colossus]


def head(draw, light, width=1.0, gold=False):
    s = Scene()
    f = Facing(s, False)
    s.glow((0, -10), 150, light, 0.22)
    s.glow((0, -30), 90, PINK, 0.18)
    shoulders(f, light, width)
    if gold:
        gilt(f, curve((-104, 96), (-60, 54), (0, 46), (60, 54), (104, 96), steps=10))
    draw(f, light)
    return s


def sky():
    """The card's ground behind a head: a violet dusk with a few stars."""
    s = Scene()
    s.polygon([(-160, -160), (160, -160), (160, 160), (-160, 160)],
              s.gradient(["#3a1f63", "#1c1240", "#090d26"], 'cx=".5" cy=".35" r=".8"', "radial"))
    s.glow((-60, -70), 120, VIOLET[3], 0.25, 0.6)
    s.glow((80, 40), 110, "#4189f5", 0.16, 0.7)
    rng = random.Random(11)
    for _ in range(40):
        x, y, r = rng.uniform(-150, 150), rng.uniform(-150, 150), rng.choice((0.6, 0.8, 1.2))
        s.add(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{r}" fill="#f0f7ff" fill-opacity="{rng.uniform(.3, .9):.2f}"/>')
    return s


def small(portrait, light):
    s = Scene()
    s.polygon(ngon(0, 0, 46, 40), s.gradient(["#2b0818", "#1a0a3c", "#060919"], 'cx=".5" cy=".35" r=".7"', "radial"))
    s.glow((0, 0), 40, light, 0.35)
    s.place(fitted(portrait, 84), 0, 6)
    return s


def pictures():
    yield centred("monster_card_sky.png", sky(), BIG, density=1, sheet="alien_heads")
    for number, (draw, light) in enumerate(zip(SPECIES, LIGHTS), start=1):
        yield centred(f"headicon_big_Command{number}.png", fitted(head(draw, light), BIG - 8), BIG, density=DENSITY,
                      sheet="alien_heads")
    for number, (draw, light) in enumerate(zip(EVENTS, EVENT_LIGHTS), start=1):
        portrait = head(draw, light, 1.1, gold=True)
        yield centred(f"headicon_big_EventMonster{number}.png", fitted(portrait, BIG - 8), BIG, density=DENSITY,
                      sheet="alien_heads")
        yield centred(f"SmallEventMonster{number}.png", small(portrait, light), SMALL)
