"""What the kingdom's resources and aliens look like on the map: a floating slab of rock with a field or a well in the
resource's colour, the wormhole's mouth, and the aliens over their shadows."""
import math
import random

from art.battle.aliens import alien_ship
from drawing.iso import (AMBER, CYAN, GLASS, GOLD, GREEN, HULL, INK, LIME, ORANGE, PINK, RED, ROCK, STEEL, TEAL,
                         VIOLET, Scene, inset, lift, ngon, project, rect)
from drawing.picture import centred

WIDTH, HEIGHT = 200, 176


def slab(s, seed, radius=50, depth=16):
    """A floating slab of rock: irregular on top, tapering below."""
    rng = random.Random(seed)
    top = [(x * rng.uniform(0.86, 1.08), y * rng.uniform(0.86, 1.08)) for x, y in ngon(0, 0, radius, 11, rng.random())]
    under = [(x * 0.55, y * 0.55) for x, y in top]
    s.loft(lift(under, -depth), lift(top, 0), ROCK)
    s.face(lift(inset(top, 5), 0.01), ROCK, -0.12)
    for _ in range(4):
        x, y = rng.uniform(-0.5, 0.5) * radius, rng.uniform(-0.5, 0.5) * radius
        s.polygon(lift(ngon(x, y, rng.uniform(3, 6), 9), 0.02), s.gradient([ROCK[0], ROCK[1], ROCK[2]], 'y2=".6"'),
                  'fill-opacity=".8"')
    s.floor()
    return top


def pebbles(s, seed, count, reach, material=ROCK):
    rng = random.Random(seed)
    spots = sorted(((rng.uniform(-reach, reach), rng.uniform(-reach, reach)) for _ in range(count)), key=sum)
    for x, y in spots:
        radius = rng.uniform(3, 6.5)
        outline = [(x + u * rng.uniform(0.8, 1.1), y + v * rng.uniform(0.8, 1.1)) for u, v in ngon(0, 0, radius, 5, rng.random())]
        s.frustum(outline, 0, radius * rng.uniform(0.6, 1.3), material, radius * 0.3)


def crystal_field():
    s = Scene()
    s.glow((0, 0, 0), 120, CYAN, 0.35, 0.6)
    slab(s, 3, 56)
    s.glow((0, 0, 20), 80, CYAN, 0.55)
    pebbles(s, 4, 3, 36)
    for x, y, radius, height, lean in ((-14, -16, 6, 36, (-8, -6)), (10, -20, 7, 44, (6, -8)), (-24, 6, 6, 28, (-10, 4)),
                                       (-4, -4, 11, 70, (-2, 1)), (16, 2, 8, 40, (10, 2)), (-10, 18, 6, 26, (-5, 9)),
                                       (8, 20, 6, 30, (6, 9)), (26, 22, 4, 16, (6, 6)), (-30, -22, 4, 18, (-6, -4))):
        s.shard(x, y, 0, radius, height, GLASS, lean)
    s.lamp((-6, -4, 70), CYAN, 2)
    return s


def gas_well():
    s = Scene()
    s.glow((0, 0, 0), 110, LIME, 0.3, 0.6)
    slab(s, 8, 54)
    s.polygon(lift(ngon(4, 4, 22, 16), 0.03), s.gradient([GREEN[3], GREEN[1], INK], "", "radial"))
    s.seams(s.cylinder(-18, -16, 0, 9, 5, STEEL))
    s.band(s.cylinder(-18, -16, 5, 6, 26, HULL, 5), 0.6, 0.8, GREEN)
    s.pipe([(-18, -16, 24), (-4, -4, 24), (-4, -4, 12)], 2.2, GOLD)
    s.cylinder(-18, -16, 31, 7, 3, STEEL)
    s.lamp((-18, -16, 36), LIME, 1.2)
    for puff in range(5):
        s.glow((4 + puff * 3, 4 - puff * 4, 8 + puff * 14), 22 + puff * 7, LIME, 0.7 - puff * 0.12)
    pebbles(s, 9, 4, 38)
    return s


def electricity_well():
    s = Scene()
    s.glow((0, 0, 0), 110, AMBER, 0.3, 0.6)
    slab(s, 13, 54)
    pebbles(s, 14, 3, 38)
    for angle in (200, 320, 80):
        x, y = 22 * math.cos(math.radians(angle)), 22 * math.sin(math.radians(angle))
        s.pipe([(x * 1.3, y * 1.3, 0), (x, y, 30), (x * 0.55, y * 0.55, 44)], 2.4, HULL)
        s.lamp((x * 0.55, y * 0.55, 44), AMBER, 1.2)
    s.seams(s.cylinder(0, 0, 0, 14, 6, STEEL))
    s.cylinder(0, 0, 6, 9, 4, GOLD)
    s.glow((0, 0, 48), 70, AMBER, 0.85)
    s.sphere(0, 0, 48, 13, GOLD[2:] + ("#ffffff",))
    for turn in (0, 1, 2):
        rng = random.Random(turn)
        points = [(0, 0, 48)]
        for k in range(1, 5):
            angle = turn * 2.1 + k * 0.35
            points.append((math.cos(angle) * (10 + k * 6) + rng.uniform(-3, 3), math.sin(angle) * (10 + k * 6),
                           48 + rng.uniform(-14, 14)))
        s.strip(points, AMBER, 0.8)
    s.ring(0, 0, 48, 22, AMBER, 0.9, "whole")
    return s


def swirl(s, centre, colours, rim, scale=1.6):
    """A whirl of five blades round a dark eye, laid flat."""
    whirl = Scene()
    for turn in range(0, 360, 72):
        whirl.add(f'<path d="M-8 3C-14-10-2-22 14-15C4-14 0-11 6-6Z" transform="rotate({turn}) scale({scale})" '
                  f'fill="{whirl.gradient(colours)}" stroke="{colours[-1]}" stroke-width="1" fill-opacity=".9"/>')
    whirl.polygon(ngon(0, 0, 6 * scale, 24), whirl.gradient([INK, INK, colours[-1], colours[1]], "", "radial"))
    whirl.strip(ngon(0, 0, 6 * scale, 24) + ngon(0, 0, 6 * scale, 24)[:1], rim, 1.4)
    s.place(whirl, *centre, 1, "scale(1 .62)")


def antimatter_well():
    s = Scene()
    s.glow((0, 0, 0), 110, PINK, 0.3, 0.6)
    slab(s, 21, 54)
    pebbles(s, 22, 4, 38, ROCK)
    s.polygon(lift(ngon(0, 0, 24, 24), 0.03), s.gradient([INK, VIOLET[1], VIOLET[3]], "", "radial"))
    for k in range(3):
        a = k * 120 + 30
        x, y = 27 * math.cos(math.radians(a)), 27 * math.sin(math.radians(a))
        s.prism(rect(x, y, 9, 9, 2), 0, 16, STEEL, 1)
        s.lamp((x, y, 18), PINK, 1.2)
    core = project(0, 0, 40)
    s.glow(core, 64, PINK, 0.9)
    swirl(s, core, VIOLET[:1:-1], PINK)
    s.ring(0, 0, 40, 30, PINK, 0.9, "whole")
    return s


def treasury():
    """A derelict vault, split open, spilling gold."""
    s = Scene()
    s.glow((0, 0, 0), 110, GOLD[3], 0.3, 0.6)
    slab(s, 30, 54)
    s.seams(s.prism(rect(-10, -10, 36, 30, 4), 0, 22, STEEL, 1.5), 7)
    s.prism(rect(-10, -10, 30, 24, 3), 22, 4, HULL, 1)
    s.prism(rect(-10, -10, 22, 16, 3), 26, 3, GOLD, 1)
    s.glow((-10, -10, 34), 46, GOLD[3], 0.8)
    rng = random.Random(31)
    for k in range(14):
        x, y = rng.uniform(-6, 34), rng.uniform(-4, 30)
        z = rng.uniform(0, 3)
        s.cylinder(x, y, z, 5, 2, GOLD)
    for x, y in ((22, -20), (-30, 16)):
        s.shard(x, y, 0, 5, 18, GOLD, (4, 2))
    s.lamp((-10, -10, 30), GOLD[4], 1.6)
    return s


def wormhole():
    """The mouth of a wormhole: a ring of rock round a violet whirl, on two tiles."""
    s = Scene()
    s.glow((0, 0, 0), 170, VIOLET[3], 0.45, 0.6)
    slab(s, 41, 84, 22)
    for k in range(8):
        a = k * math.tau / 8
        x, y = 62 * math.cos(a), 62 * math.sin(a)
        s.shard(x, y, 0, 7, 16 + 8 * (k % 3), ROCK, (x * 0.08, y * 0.08))
    centre = project(0, 0, 6)
    s.glow(centre, 110, PINK, 0.8)
    swirl(s, centre, ["#ffeaff", VIOLET[3], VIOLET[2], VIOLET[1]], PINK, 3)
    s.ring(0, 0, 6, 52, PINK, 1.6, "whole")
    return s


# The aliens: violet chitin round one lit eye, each species with its own light; the event aliens larger, in gold.
SPECIES = [("drone", LIME), ("hunter", PINK), ("drone", CYAN), ("hunter", AMBER), ("drone", PINK),
           ("hunter", LIME), ("drone", AMBER), ("hunter", CYAN), ("drone", "#ffffff"), ("hunter", "#ff5348")]


def monster(kind, light, scale, gilt=False):
    """Hovering over its shadow, and turned a little, as the map's light falls on it."""
    s = Scene()
    s.add('<ellipse cx="8" cy="40" rx="62" ry="22" fill="#060919" fill-opacity=".5"/>')
    s.glow((0, 30), 96, light, 0.32, 0.5)
    if gilt:
        s.add(f'<ellipse cx="0" cy="36" rx="74" ry="26" fill="none" stroke="{GOLD[3]}" stroke-width="3" '
              f'stroke-opacity=".85"/>')
    s.place(alien_ship(kind, light, down=True), 0, -8, scale, "scale(1 .7) rotate(-8)")
    if gilt:
        s.lamp((0, -14), GOLD[4], 2.2)
    return s


def pictures():
    for name, scene in (("crystal", crystal_field()), ("elec", electricity_well()), ("gas", gas_well()),
                        ("antimatter", antimatter_well()), ("credit", treasury())):
        yield centred(f"starmap_{name}.png", scene, WIDTH, HEIGHT, sheet="points")
    yield centred("wormhole_ entrance.png", wormhole(), 300, 240, sheet="points")
    for number, (kind, light) in enumerate(SPECIES, start=1):
        yield centred(f"starmap_alien{number}.png", monster(kind, light, 0.66), 200, 150, sheet="points")
    for number, light in enumerate([AMBER, CYAN, LIME], start=1):
        yield centred(f"starmap_eventmonster{number}.png", monster("hunter", light, 0.86, True), 250, 190,
                      sheet="points")
