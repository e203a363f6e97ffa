"""The paintings behind the login and on the curtain, and the ships that fly over them.

Both are large enough for every screen, and are shown unscaled around their middle.
"""
import math
import random

from art.city.catalogue import at_rest
from drawing import landscape
from drawing.iso import AMBER, CYAN, GLASS, GOLD, INK, ROCK, STEEL, TEAL, VIOLET, Scene, lift, ngon, patch, project, rect
from drawing.models import UP_RIGHT, ship_model
from drawing.picture import Picture, centred

WIDTH, HEIGHT = 780, 1140
HORIZON = 640
WHOLE = rect(WIDTH / 2, HEIGHT / 2, WIDTH, HEIGHT)

# What stands on the plateau: structure, place and scale.
CITADEL = (("academy", -20, -150, 0.92), ("radar", -150, -20, 0.92), ("command_centre", -10, -10, 1.5),
           ("cruiser_dock", 150, 0, 0.95), ("crystal_mine", 0, 150, 0.95), ("cannon", 138, 138, 0.8))


def haze(s, top, bottom, colours):
    s.polygon(rect(WIDTH / 2, (top + bottom) / 2, WIDTH, bottom - top), s.gradient(colours))


def plateau():
    """The citadel on the brim of its table of rock, whose top is at the origin."""
    s, rng = Scene(), random.Random(11)
    outline = [(x * k + 28, y * k + 28) for x, y in ngon(0, 0, 232, 26) for k in [rng.uniform(0.94, 1.05)]]
    for depth, height, spread in ((150, 170, 1.16), (62, 90, 1.07), (0, 64, 1)):
        ledge = [(x * spread * k, y * spread * k) for x, y in outline for k in [rng.uniform(0.98, 1.03)]]
        foot = [(x * 1.03, y * 1.03) for x, y in ledge]
        for wall in s.loft(lift(foot, -depth - height), lift(ledge, -depth), ROCK[:4] + ("#c98f9a",)):
            for low, high, colour in ((0, 0.3, ROCK[0] + "50"), (0.52, 0.6, ROCK[0] + "38"), (0.88, 1, ROCK[4] + "30")):
                s.polygon(patch(wall, 0, 1, low, high), colour)
            for _ in range(2):
                s.line(patch(wall, rng.uniform(0.15, 0.85), 1, rng.uniform(0, 0.5), 1)[::3], ROCK[0], 1.2, 0.4)
    top = [project(x, y) for x, y in ledge]
    s.polygon(top, s.gradient(["#8a5c90", "#5e4278"]))
    landscape.noise(s, top, "0.012 0.024", 4, landscape.stain("#d69686", 2, 0.9), octaves=4)
    s.line(top + top[:1], ROCK[4], 1.5, 0.5)
    s.place(landscape.roads([((-150, 72), (200, 72)), ((72, -150), (72, 200))], 16))
    for name, x, y, scale in CITADEL:
        s.place(at_rest(name, 3), *project(x, y), scale)
    for seed, (x, y, crystal) in enumerate(((-105, 150, None), (150, -110, VIOLET), (222, 84, None), (84, 228, GLASS))):
        s.place(landscape.outcrop(seed, crystal), *project(x, y), 0.9)
    return s


def crag(crystal):
    """Crystals on a boulder, close to the eye."""
    s = Scene()
    s.glow((0, -20), 70, crystal[3], 0.5)
    s.frustum(ngon(0, 0, 21, 7), -22, 22, ROCK[:1] + ROCK[:4], 6)
    for x, y, radius, height in ((-4, -4, 5.5, 38), (-8, 5, 3.6, 22), (6, -7, 4, 26), (5, 6, 3, 14)):
        s.shard(x, y, 0, radius, height, crystal, (x * 0.7, y * 0.7))
    return s


def splash():
    s = landscape.sky(WIDTH, HORIZON, 150, view=(70, 760))
    s.place(landscape.terrain(WIDTH, HEIGHT, HORIZON))
    for seed, (x, y, radius) in enumerate(((70, 690, 34), (716, 700, 40), (180, 668, 16), (620, 664, 14))):
        s.place(landscape.mesa(seed + 3, radius), x, y)
    haze(s, HORIZON - 30, HORIZON + 150, ["#e0808a00", "#b06a9a70", "#6d4c8c00"])
    s.glow((WIDTH / 2, 640), 300, CYAN, 0.35)
    s.place(plateau(), WIDTH / 2, 752, 0.94)
    haze(s, 880, HEIGHT, ["#2a1f5a00", "#2a1f5a90", "#120f38e8", INK])
    s.place(crag(GLASS), 104, 1000, 3).place(crag(VIOLET), 682, 996, 2.6)
    haze(s, 960, HEIGHT, [INK + "00", INK + "a0", INK + "f0"])
    return s


def orbit():
    """Sunrise over the world's rim, from above."""
    s, rng = Scene(), random.Random(5)
    s.polygon(WHOLE, s.gradient(["#050820", "#0b1240", "#1d1d62", "#3a2478", "#1d1d62"]))
    landscape.noise(s, WHOLE, "0.003 0.004", 15, landscape.stain("#b04ad0", 1.5, 0.7))
    landscape.noise(s, WHOLE, "0.004 0.005", 2, landscape.stain("#2fb4e8", 1.4, 0.72))
    for count in range(700):
        point = (rng.uniform(0, WIDTH), rng.uniform(0, HEIGHT))
        if count % 35:
            s.line([point, point], "#ffffff", rng.uniform(0.7, 1.7), round(rng.uniform(0.3, 0.9), 2))
        else:
            s.lamp(point, CYAN, 1)
    s.place(landscape.planet(56), 590, 440, 1, "rotate(-18)")

    radius, middle = 900, (470, 1670)
    for grow, opacity in ((70, 0.04), (48, 0.06), (30, 0.09), (17, 0.15), (8, 0.3), (3, 0.9)):
        s.polygon(ngon(*middle, radius + grow, 360), "#ffb0b8", f'fill-opacity="{opacity}" filter="{s.blur(grow / 4)}"')
    s.clip(ngon(*middle, radius, 360))
    s.place(landscape.terrain(WIDTH, HEIGHT, 740, 1.3))
    haze(s, 760, HEIGHT, ["#f0928ab0", "#3a247880", "#120f38d8", INK])
    for _ in range(9):
        x, y = rng.uniform(60, WIDTH - 60), rng.uniform(850, 960)
        for _ in range(12):
            s.lamp((x + rng.gauss(0, 13), y + rng.gauss(0, 3.5)), AMBER, rng.uniform(0.4, 0.9))
    s.add("</g>")

    sun = (200, middle[1] - math.sqrt(radius ** 2 - (middle[0] - 200) ** 2))
    for reach, colour, strength, squash in ((380, "#ff9a7a", 0.6, 0.7), (130, "#ffe2b0", 1, 1), (420, "#fff4e0", 0.9, 0.02), (50, "#ffffff", 1, 1)):
        s.glow(sun, reach, colour, strength, squash)
    return s


def under_way(ship_class, size, light, trim=STEEL):
    """A ship that flies up and to the right, with the wake of its engines."""
    s, wake = Scene(), Scene()
    wake.polygon([(50, -13), (270, -2), (270, 2), (50, 13)], wake.gradient(["#ffffffb0", light + "70", light + "20", light + "00"], 'x2="1"'),
                 f'filter="{wake.blur(3)}"')
    s.place(wake, 0, -10 * size, size, "rotate(153.43)")
    return s.place(ship_model(ship_class, UP_RIGHT, size, trim))


def pictures():
    for name, painting in (("login_scene.png", splash), ("curtain_scene.png", orbit)):
        yield Picture(name, painting().svg(0, 0, WIDTH, HEIGHT), density=1.5, jpeg=True)
    yield centred("login_flagship.png", under_way("cruiser", 1.35, CYAN, GOLD), 680, 380, density=1.5, alone=True)
    yield centred("login_escort.png", under_way("interceptor", 0.42, AMBER), 220, 130)
    yield centred("login_frigate.png", under_way("frigate", 0.6, TEAL[3]), 310, 180)
