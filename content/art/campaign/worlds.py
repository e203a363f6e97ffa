"""The campaign's worlds: eight galaxies for the chapter cards, the planets of a chapter's path, the boss that waits
on every fourth level, and the line and rings that join and mark them."""
import math
import random

from art.battle.aliens import boss
from drawing import objects
from drawing.iso import CYAN, INK, PINK, Scene, ngon, rect
from drawing.landscape import noise, stain
from drawing.picture import Picture, centred, fitted

CARD = 300
# Core, arms, dust: each galaxy of its own kind.
GALAXIES = (
    ("#fff3c8", "#6fb8ff", "#3a4fd0", 2, 0.32),
    ("#ffe0f0", "#ff7ac8", "#7a2fb0", 3, 0.26),
    ("#fffbe0", "#ffc25c", "#c0502a", 2, 0.42),
    ("#e8fff6", "#5cf0c8", "#1f7a8c", 4, 0.22),
    ("#ffffff", "#b89cff", "#4b2fa0", 0, 0.0),   # an elliptical: no arms
    ("#fff0d0", "#ff8a5c", "#8c2a50", 2, 0.55),
    ("#e6f4ff", "#7ae0ff", "#2a5fa8", 5, 0.18),
    ("#fff6e6", "#f0a0ff", "#3d2a8c", 1, 0.35),
)
# Surface colours of the path's planets, light to dark.
PLANETS = (
    ("#d8f6ff", "#5cb8e8", "#234a9c"),
    ("#ffe8c8", "#e09a5a", "#7a3a2a"),
    ("#e8ffd8", "#7ad07a", "#2a6a4a"),
    ("#f6e0ff", "#b07ae0", "#4a2a8c"),
    ("#fff4c0", "#e8c05a", "#8a5a20"),
    ("#ffd8d8", "#e0706a", "#7a2438"),
)


def soft_noise(s, radius, squash, frequency, seed, effect):
    """Fractal dust over an ellipse that thins out towards its rim, so that the cloud has no edge."""
    steps = f'<feTurbulence type="fractalNoise" baseFrequency="{frequency}" numOctaves="5" seed="{seed}"/>{effect}'
    texture = s.define("filter", 'x="0" y="0" width="1" height="1" color-interpolation-filters="sRGB"',
                       steps + '<feComposite in2="SourceGraphic" operator="in"/>')
    fade = s.gradient(["#ffffff", "#ffffffd0", "#ffffff70", "#ffffff00"], 'cx=".5" cy=".5" r=".5"', "radial")
    s.add(f'<ellipse rx="{radius:.1f}" ry="{radius * squash:.1f}" fill="{fade}" filter="{texture}"/>')


def galaxy(core, arm, dust, arms, twist, seed):
    """A galaxy seen a little from above: a halo of dust that fades into space, arms of stars wound round a bright
    bulge, a dark lane of dust before it, and a few stars in front of it all."""
    s, rng, r = Scene(), random.Random(seed), CARD * 0.46
    tilt = 0.66 if arms else 0.6
    s.glow((0, 0), r * 1.1, dust, 0.55, tilt + 0.1)
    soft_noise(s, r * 1.02, tilt, "0.012 0.012", seed, stain(dust, 1.7, 0.6))
    s.glow((0, 0), r * 0.82, arm, 0.4, tilt)
    soft_noise(s, r * 0.7, tilt, "0.02 0.02", seed + 1, stain(arm, 1.4, 0.75))
    for i in range(1100):
        if arms:
            arm_index = i % arms
            t = rng.uniform(0.05, 1) ** 0.8
            angle = arm_index * 2 * math.pi / arms + t * (2.4 + twist * 6) + rng.gauss(0, 0.22 * (1.1 - t))
            reach = t * r * 0.95
        else:
            angle, reach = rng.uniform(0, 2 * math.pi), abs(rng.gauss(0, r * 0.36))
        x, y = reach * math.cos(angle), reach * math.sin(angle) * tilt
        colour = core if rng.random() < 0.35 else ("#ffffff" if rng.random() < 0.5 else arm)
        size = rng.uniform(0.6, 1.9) * (1.4 - reach / r)
        # Stars fade with their distance from the core, so that the arms thin out into the halo.
        fading = max(0.15, 1 - (reach / r) ** 2)
        s.line([(x, y), (x, y)], colour, round(max(size, 0.5), 2), round(rng.uniform(0.35, 0.95) * fading, 2))
    # A lane of dark dust across the near side of the bulge.
    s.glow((0, r * tilt * 0.22), r * 0.5, "#060919", 0.35, tilt * 0.28)
    for _ in range(6):
        angle, reach = rng.uniform(0, 2 * math.pi), rng.uniform(0.2, 0.8) * r
        s.lamp((reach * math.cos(angle), reach * math.sin(angle) * tilt), arm, 1.6)
    s.glow((0, 0), r * 0.42, core, 0.7, tilt + 0.15)
    s.glow((0, 0), r * 0.2, core, 0.95, tilt + 0.25)
    s.glow((0, 0), r * 0.09, "#ffffff", 1)
    # A few near stars, crossed with light, in front of the galaxy.
    for _ in range(4):
        x, y = rng.uniform(-r * 0.85, r * 0.85), rng.uniform(-r * 0.6, r * 0.6)
        s.glow((x, y), 7, "#ffffff", 0.6)
        s.line([(x - 6, y), (x + 6, y)], "#ffffff", 0.8, 0.7)
        s.line([(x, y - 6), (x, y + 6)], "#ffffff", 0.8, 0.7)
    return s


def world(radius, light, middle, dark, seed, ring=None):
    s, disc = Scene(), ngon(0, 0, radius, 72)
    s.glow((0, 0), radius * 1.6, middle, 0.55)

    def rings(sweep):
        if ring:
            for reach, width, opacity in ((1.38, 0.08, 0.55), (1.55, 0.05, 0.7)):
                r = radius * reach
                s.add(f'<path d="M{-r} 0A{r} {r * 0.24} 0 0 {sweep} {r} 0" fill="none" stroke="{ring}" '
                      f'stroke-width="{radius * width}" stroke-opacity="{opacity}"/>')

    rings(1)
    s.polygon(disc, s.gradient([light, middle, dark]))
    noise(s, disc, f"{0.4 / radius:.4f} {5 / radius:.4f}", seed, stain(dark, 2.6, 1.1))
    s.polygon(disc, s.gradient(["#ffffff60", "#0b0e3000", "#0b0e3088", "#060919f0"], 'cx=".25" cy=".25" r=".9"', "radial"))
    rings(0)
    return s


def pictures():
    for number, (core, arm, dust, arms, twist) in enumerate(GALAXIES, 1):
        yield centred(f"xg_galaxy0{number}.png", galaxy(core, arm, dust, arms, twist, number * 7), CARD, density=1)
    for number, colours in enumerate(PLANETS, 1):
        yield centred(f"campaign_planet{number}.png", world(34, *colours, number * 3), 96)
    # The boss as the fight shows it, over the red haze of its hive: the picture of a boss level, on its card and on
    # the path.
    lair = Scene()
    lair.glow((0, 0), 96, "#7a1030", 0.75)
    lair.glow((0, 6), 70, PINK, 0.35)
    lair.place(fitted(boss((1, 1, 1)), 168, 150), 0, 4, 1)
    yield centred("campaign_boss.png", lair, 200)

    # The chevrons that point to the chapters before and after, bright over any galaxy.
    chevron = Scene()
    bright = ("#0a3a6a", "#1f8ad0", "#4fe3ff", "#bff4ff", "#ffffff")
    chevron.glow((0, 0), 46, CYAN, 0.75, 0.8)
    chevron.place(objects.chevrons(bright, bright), 0, 0, 0.8)
    yield centred("campaign_chevron.png", chevron, 96)
    # The plate under a chapter's progress and a level's name: navy glass with cut corners and a lit rim.
    plate = Scene()
    plate.polygon(rect(0, 0, 60, 40, 9), plate.gradient(["#1d2c62", "#0a1232", "#060b22"]),
                  f'stroke="{INK}" stroke-width="2" fill-opacity=".92"')
    plate.polygon(rect(0, 0, 56, 36, 7.5), "none", f'stroke="{CYAN}" stroke-width="1.4" stroke-opacity=".7"')
    plate.line([(-18, -17.2), (18, -17.2)], "#bff4ff", 1.2, 0.8)
    yield centred("campaign_plate.png", plate, 64, 44, insets=(14, 14, 14, 14))

    # The line between two levels, stretched to their distance.
    line = Scene()
    line.polygon([(-32, -3), (32, -3), (32, 3), (-32, 3)], line.gradient(["#4fe3ff00", "#9beaffcc", "#4fe3ff00"]))
    line.line([(-32, 0), (32, 0)], "#e6fbff", 1.2, 0.8)
    yield centred("xg_bjx01.png", line, 64, 8)

    # A node's rings: the one that turns round the current level, and the pulse that widens from it.
    turning = Scene()
    for start in range(0, 360, 60):
        a, b = math.radians(start), math.radians(start + 38)
        turning.add(f'<path d="M{44 * math.cos(a):.2f} {44 * math.sin(a):.2f}A44 44 0 0 1 {44 * math.cos(b):.2f} '
                    f'{44 * math.sin(b):.2f}" fill="none" stroke="{CYAN}" stroke-width="4" stroke-linecap="round"/>')
    yield centred("campaign_ring_turn.png", turning, 100)
    steady = Scene()
    steady.add('<circle r="44" fill="none" stroke="#9db4dc" stroke-width="2.5" stroke-dasharray="6 8" stroke-opacity="0.8"/>')
    yield centred("campaign_ring_rest.png", steady, 100)
    pulse = Scene()
    pulse.glow((0, 0), 46, CYAN, 0.5)
    pulse.add(f'<circle r="42" fill="none" stroke="{CYAN}" stroke-width="3"/>')
    yield centred("campaign_pulse.png", pulse, 100, density=1)
    # The starry column that the path climbs.
    sky = Scene()
    rng = random.Random(11)
    sky.polygon([(0, 0), (640, 0), (640, 1136), (0, 1136)], sky.gradient(["#0b1240", "#1a1a5a", "#2a1a58", "#060919"]))
    noise(sky, [(0, 0), (640, 0), (640, 1136), (0, 1136)], "0.003 0.005", 4, stain("#6a3ac0", 1.5, 0.7))
    for i in range(700):
        point = (rng.uniform(0, 640), rng.uniform(0, 1136))
        sky.line([point, point], "#ffffff", rng.uniform(0.6, 1.8), round(rng.uniform(0.25, 0.9), 2))
    yield Picture("campaign_sky.png", sky.svg(0, 0, 640, 1136), jpeg=True, density=1)
