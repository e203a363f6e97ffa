"""The opening story: the paintings behind its steps, the two ships that fight, the wreck, the speakers' portraits in
their frames, the scan line, and the sparks and smoke of its particles.

The paintings are large enough for every screen, and are shown unscaled around their middle."""
import math
import random

from art.battle.aliens import alien_ship
from drawing import landscape
from drawing.commanders import SLATE, Look, figure
from drawing.iso import AMBER, BLUE, CYAN, GLASS, GOLD, HULL, INK, LIME, ORANGE, PINK, RED, TEAL, VIOLET, Scene, ngon, rect
from drawing.models import DOWN_LEFT, UP_RIGHT, ship_model
from drawing.noise import enlarged, image, png, wrapping_noise
from drawing.picture import Picture, centred

WIDTH, HEIGHT = 780, 1140
WHOLE = rect(WIDTH / 2, HEIGHT / 2, WIDTH, HEIGHT)
DENSITY = 1.5

# The speakers: the captain where lines start, the helm and the engineer where they end.
SPEAKERS = {
    "jq_txk01": Look("angular", "slit", "crown", HULL, BLUE, GOLD, 3),
    "jq_txk04": Look("box", "goggles", "dish", SLATE, ORANGE, TEAL),
    "jq_txk05": Look("sleek", "band", "fin", HULL, RED, GLASS, 2),
}
PORTRAIT = (200, 236)
CUT = 22


def haze(s, top, bottom, colours):
    s.polygon(rect(WIDTH / 2, (top + bottom) / 2, WIDTH, bottom - top), s.gradient(colours))


def starfield(s, rng, count, top=0, bottom=HEIGHT):
    for n in range(count):
        point = (rng.uniform(0, WIDTH), rng.uniform(top, bottom))
        if n % 40:
            s.line([point, point], "#ffffff", rng.uniform(0.6, 1.6), round(rng.uniform(0.25, 0.85), 2))
        else:
            s.lamp(point, CYAN if n % 80 else PINK, 1)


def rim(s, middle, radius, glow="#ff9ab8", ground=("#8a5c9c", "#5e4278", "#3a2858")):
    """The edge of the world below, lit by the dusk."""
    for grow, opacity in ((60, 0.05), (36, 0.08), (20, 0.14), (9, 0.3), (3, 0.85)):
        s.polygon(ngon(*middle, radius + grow, 360), glow, f'fill-opacity="{opacity}"')
    s.polygon(ngon(*middle, radius, 360), s.gradient(list(ground)))
    landscape.noise(s, ngon(*middle, radius, 360), "0.006 0.012", 9, landscape.stain("#d69686", 1.6, 0.8), octaves=3)
    landscape.noise(s, ngon(*middle, radius, 360), "0.004 0.02", 3, landscape.stain("#f0f7ff", 1.2, 0.75), octaves=4)


def space():
    """Deep space at dusk: nebulae of violet and cyan light, and the world's rim low on the right."""
    s, rng = Scene(), random.Random(7)
    s.polygon(WHOLE, s.gradient(["#04061a", "#0a1038", "#1a1a5a", "#38246e", "#5a2f80"]))
    landscape.noise(s, WHOLE, "0.0025 0.004", 31, landscape.stain("#b04ad0", 1.6, 0.72))
    landscape.noise(s, WHOLE, "0.003 0.0035", 4, landscape.stain("#2fb4e8", 1.5, 0.8))
    landscape.noise(s, WHOLE, "0.006 0.006", 17, landscape.stain("#ee6bff", 1.2, 0.85))
    starfield(s, rng, 820)
    s.place(landscape.planet(44), 150, 250, 1, "rotate(24)")
    rim(s, (1080, 1820), 1060)
    s.glow((420, 820), 360, "#ff9a7a", 0.35, 0.25)
    return s


def descent():
    """Falling through the world's air: cloud banks lit from below by the dusk, the ground's lights far under."""
    s, rng = Scene(), random.Random(12)
    s.polygon(WHOLE, s.gradient(["#1a1040", "#452a78", "#8a4c8e", "#d9787e", "#f2a27a"]))
    landscape.noise(s, WHOLE, "0.002 0.006", 40, landscape.stain("#3a2878", 1.6, 0.7), octaves=4)
    landscape.noise(s, WHOLE, "0.003 0.01", 41, landscape.stain("#ffc79a", 1.3, 0.8), octaves=4)
    # Banks of cloud, their puffs softer and warmer as they near the lit ground.
    for row in range(8):
        y = 150 + row * 130
        warm = row / 7
        colour = ["#4b3070", "#6d4c8c", "#9a5a94", "#c87890", "#f0a890"][min(round(warm * 4), 4)]
        for _ in range(14):
            x = rng.uniform(-60, WIDTH + 60)
            s.glow((x, y + rng.uniform(-30, 30)), rng.uniform(60, 130), colour, 0.55, rng.uniform(0.25, 0.4))
    haze(s, 760, HEIGHT, ["#f2a27a00", "#7a528890", "#342852e0"])
    for _ in range(60):
        x, y = rng.uniform(0, WIDTH), rng.uniform(900, HEIGHT)
        s.lamp((x, y), AMBER, rng.uniform(0.3, 0.7))
    return s


def ground():
    """The crash site at dusk: the violet plain, the ridge, and the sky where the ship came down."""
    horizon = 560
    s = landscape.sky(WIDTH, horizon, 70, view=(60, 700))
    s.place(landscape.terrain(WIDTH, HEIGHT, horizon, 1.1))
    for seed, (x, y, radius) in enumerate(((90, 600, 30), (700, 610, 38), (260, 580, 14), (560, 584, 16))):
        s.place(landscape.mesa(seed + 5, radius), x, y)
    haze(s, horizon - 30, horizon + 160, ["#e0808a00", "#b06a9a60", "#6d4c8c00"])
    for x, y, radius in ((220, 860, 70), (560, 940, 46), (140, 1040, 34)):
        s.place(landscape.crater(radius), x, y)
    for seed, (x, y) in enumerate(((620, 780), (110, 720), (690, 1040))):
        s.place(landscape.outcrop(seed + 2, GLASS if seed % 2 else VIOLET), x, y, 1.2)
    haze(s, 980, HEIGHT, [INK + "00", INK + "90"])
    return s


def wreck():
    """The cruiser on its belly, nose in the dirt, on its soft shadow with the furrow that it ploughed behind it."""
    s = Scene()
    # The shadow falls to the right, away from the sun, and fades out at its edges; the furrow trails off behind.
    s.glow((150, 10), 140, INK, 0.55, 0.32)
    s.glow((20, 50), 220, INK, 0.95, 0.34)
    s.glow((0, 46), 150, INK, 0.95, 0.28)
    s.glow((-10, 44), 90, INK, 0.8, 0.3)
    s.glow((-120, 40), 120, "#ff9030", 0.35, 0.5)
    s.place(ship_model("cruiser", DOWN_LEFT, 1.6, GOLD, burning=False), 0, 0)
    for x, y in ((-60, -10), (30, 20), (-10, 40)):
        s.glow((x, y), 34, "#ff7040", 0.8)
    return s


def own_ship():
    s = Scene()
    s.glow((0, 0), 150, CYAN, 0.18)
    return s.place(ship_model("cruiser", UP_RIGHT, 1.45, GOLD))


def enemy_ship():
    s = Scene()
    s.glow((0, 0), 170, PINK, 0.22)
    return s.place(alien_ship("hunter", LIME, down=True), 0, 0, 1.25)


def cut_corners(width, height, cut):
    w, h = width / 2, height / 2
    return [(-w + cut, -h), (w - cut, -h), (w, -h + cut), (w, h - cut), (w - cut, h), (-w + cut, h), (-w, h - cut),
            (-w, -h + cut)]


def portrait(look):
    """A half figure behind navy glass, its corners cut, under a screen's glow."""
    width, height = PORTRAIT
    s = Scene()
    outline = cut_corners(width, height, CUT)
    s.polygon(outline, s.gradient(["#1d3466", "#122148", "#0d1737"]))
    s.glow((0, -20), 120, look.paint[3], 0.55)
    s.clip(outline)
    s.place(figure(look), 0, -22, 0.82)
    for y in range(-height // 2, height // 2, 6):
        s.line([(-width / 2, y), (width / 2, y)], "#4fe3ff", 1, 0.05)
    s.add("</g>")
    s.polygon(outline, "none", 'stroke="#060919" stroke-width="4"')
    s.polygon(cut_corners(width - 6, height - 6, CUT - 2), "none", 'stroke="#4fe3ff" stroke-width="2" stroke-opacity="0.7"')
    for side in (-1, 1):
        s.line([(side * (width / 2 - 3), -height / 2 + CUT + 10), (side * (width / 2 - 3), -height / 2 + CUT + 40)],
               "#ffffff", 2, 0.8)
    return s


def scan_line():
    s = Scene()
    s.polygon(rect(0, 0, 196, 14), s.gradient(["#4fe3ff00", "#4fe3ff70", "#bff6ffc0", "#4fe3ff70", "#4fe3ff00"],
                                              'x2="0" y2="1"'))
    return s


def dim():
    """The shade behind the dialogue, deepest at the bottom."""
    s = Scene()
    s.polygon(rect(0, 0, 32, 512), s.gradient(["#070b2000", "#070b20c0", "#070b20f0", "#060919"], 'x2="0" y2="1"'))
    return s


def glow_dot(colour, core="#ffffff"):
    s = Scene()
    s.glow((0, 0), 30, colour, 1)
    s.glow((0, 0), 10, core, 1)
    return s


def spark(colour):
    s = Scene()
    s.polygon([(0, -30), (4, -4), (30, 0), (4, 4), (0, 30), (-4, 4), (-30, 0), (-4, -4)], colour)
    s.glow((0, 0), 12, "#ffffff", 1)
    return s


def puff(colour, seed):
    s, rng = Scene(), random.Random(seed)
    for _ in range(7):
        s.glow((rng.uniform(-12, 12), rng.uniform(-12, 12)), rng.uniform(14, 22), colour, 0.5)
    return s


def streak(colour):
    s = Scene()
    s.polygon([(-3, -30), (3, -30), (1, 30), (-1, 30)], s.gradient([colour + "00", colour, "#ffffff"], 'x2="0" y2="1"'))
    return s


def bolt(colour):
    s = Scene()
    points = [(0, -32), (6, -10), (-4, -4), (8, 14), (-2, 10), (2, 32)]
    s.line(points, colour, 5, 0.5)
    s.line(points, "#ffffff", 1.6, 1)
    return s


def ring(colour):
    s = Scene()
    s.add(f'<circle r="26" fill="none" stroke="{colour}" stroke-width="5" stroke-opacity="0.9"/>')
    s.glow((0, 0), 30, colour, 0.35)
    return s


# The particles' pictures, white where they are to be tinted.
PARTICLES = {
    "tutorail_enemy_readyatk.png": lambda: glow_dot(PINK),
    "tutorial_bornpar_alpha.png": lambda: glow_dot("#ffffff", "#ffffff"),
    "tutorial_bornpar.png": lambda: spark("#bff6ff"),
    "base_fall_fire.png": lambda: puff("#ff9030", 3),
    "tutorail_chongdong_003.png": lambda: ring("#ee6bff"),
    "tutorail_enemyeff.png": lambda: spark(LIME),
    "tutorail_chongdong_001.png": lambda: glow_dot("#c060ff", "#ffd0ff"),
    "tutorail_sub_dust.png": lambda: puff("#c4a0b8", 8),
    "tutorial_citypath.png": lambda: streak("#4fe3ff"),
    "tutorial_lighting_par.png": lambda: bolt("#bff6ff"),
    "tutorial_shieldblast.png": lambda: ring(CYAN),
}


def distortion_mask():
    """Red bands of noise that wrap, which the bad signal's shader reads to tear rows of a picture aside."""
    side = 128
    grid = enlarged(wrapping_noise(21, side // 4, 4, 3), 4)
    rows = []
    for y in range(side):
        row = []
        for x in range(side):
            value = max(0, min(255, round(128 + 160 * (grid[y][x] * 0.4 + 0.6 * math.sin(y * 0.7 + grid[y][0] * 3)))))
            row += [value, 128, 128, 255]
        rows.append(row)
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="{side}" height="{side}">{image(side, side, png(side, side, rows))}</svg>'


def pictures():
    for name, painting in (("story_space.png", space), ("story_descent.png", descent), ("story_ground.png", ground)):
        yield Picture(name, painting().svg(0, 0, WIDTH, HEIGHT), density=DENSITY, jpeg=True)
    yield centred("story_ship.png", own_ship(), 320, 240, density=DENSITY, sheet="ships")
    yield centred("story_enemy.png", enemy_ship(), 300, 300, density=DENSITY, sheet="ships")
    yield centred("story_wreck.png", wreck(), 460, 300, density=DENSITY, sheet="ships")
    for name, look in SPEAKERS.items():
        yield centred(f"{name}.png", portrait(look), *PORTRAIT, density=DENSITY, sheet="speakers")
    yield centred("story_scanline.png", scan_line(), 196, 14, density=1, sheet="speakers")
    yield centred("story_dim.png", dim(), 32, 512, density=1, sheet="speakers")
    for name, draw in PARTICLES.items():
        yield centred(name, draw(), 64, density=1, sheet="speakers")
    yield Picture("png/qipanMask.png", distortion_mask(), density=1, alone=True)
