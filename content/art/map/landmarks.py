"""The kingdom's great buildings: alliance castles, flags and super mines, the throne, its turrets and the statues. They
are the largest things on the map, and the throne's family is trimmed in gold."""
import math

from art.map.points import pebbles, slab
from drawing.iso import (AMBER, BLUE, CYAN, GLASS, GOLD, GREEN, HULL, INK, LIME, PINK, RED, ROCK, STEEL, VIOLET, Scene,
                         ngon, project, rect)
from drawing.picture import centred

# What the map tints in an alliance's colour is drawn apart in these greys, which the tint multiplies.
PALE = ("#303030", "#9a9a9a", "#d8d8d8", "#f0f0f0", "#ffffff")
# A flag stands on one tile, a castle on four: the flag is drawn larger than its scene so that it still reads.
FLAG_SCALE = 1.25
RESOURCES = {"crystal": (GLASS, CYAN), "electricity": (GOLD, AMBER), "gas": (GREEN, LIME), "antimatter": (VIOLET, PINK)}


def deck(s, radius, seed, depth=18):
    s.glow((0, 0, 0), radius * 2.2, INK, 0.5, 0.6)
    slab(s, seed, radius, depth)
    s.seams(s.prism(ngon(0, 0, radius * 0.8, 8), 0, 5, STEEL, 1.5), 10)


def super_mine(kind):
    """An alliance's refinery on three tiles: silos round a tower that glows in its resource's colour."""
    paint, light = RESOURCES[kind]
    s = Scene()
    deck(s, 100, 60 + len(kind), 22)
    for k, (x, y) in enumerate(((-46, -20), (-20, -46), (40, -10), (-10, 40))):
        walls = s.cylinder(x, y, 5, 14, 34, HULL, 13)
        s.band(walls, 0.55, 0.75, paint)
        s.sphere(x, y, 39, 11, HULL)
        s.lamp((x, y, 48), light, 1.2)
    s.pipe([(-46, -20, 22), (0, 0, 30), (40, -10, 22)], 2.6, GOLD)
    tower = s.cylinder(0, 0, 5, 22, 56, STEEL, 16)
    s.seams(tower, 8)
    s.band(tower, 0.2, 0.3, paint)
    s.band(tower, 0.7, 0.8, paint)
    s.glow((0, 0, 66), 80, light, 0.8)
    s.shard(0, 0, 61, 12, 40, paint)
    s.lamp((0, 0, 100), light, 2.2)
    pebbles(s, 70, 5, 80)
    return s


def castle():
    """An alliance castle on four tiles: a star of walls round a tall keep that flies the alliance's banner."""
    s = Scene()
    deck(s, 110, 90, 24)
    corners = ngon(0, 0, 74, 8, 0.5)
    for k in range(8):
        (x0, y0), (x1, y1) = corners[k], corners[(k + 1) % 8]
        if k in (2, 3, 4):
            continue
        length = math.dist((x0, y0), (x1, y1))
        s.seams(s.prism(rect((x0 + x1) / 2, (y0 + y1) / 2, length * 0.8, 10, 2) if abs(x1 - x0) > abs(y1 - y0)
                        else rect((x0 + x1) / 2, (y0 + y1) / 2, 10, length * 0.8, 2), 5, 18, HULL, 1.2), 8)
    for k, (x, y) in enumerate(corners):
        walls = s.cylinder(x, y, 5, 10, 32, HULL, 9)
        s.band(walls, 0.65, 0.8, STEEL)
        s.cylinder(x, y, 37, 12, 3, GOLD)
        s.lamp((x, y, 44), CYAN, 1)
    keep = s.prism(rect(0, 0, 52, 52, 8), 5, 46, HULL, 2)
    s.seams(keep, 9)
    s.band(keep, 0.15, 0.3, STEEL)
    s.band(keep, 0.72, 0.86, STEEL)
    s.windows(keep, 0.4, 0.55, CYAN, 7)
    s.prism(rect(0, 0, 40, 40, 6), 51, 20, STEEL, 1.5)
    s.prism(rect(0, 0, 30, 30, 5), 71, 4, GOLD, 1)
    s.pipe([(0, 0, 75), (0, 0, 132)], 1.6, HULL)
    s.lamp((0, 0, 134), AMBER, 1.4)
    return s


def banner(top, width, height, bevel, material=PALE):
    """An alliance's banner on its pole, in greys for the map to tint."""
    s = Scene()
    pole = project(*top)
    s.relief([pole, (pole[0] + width, pole[1] + height * 0.27), (pole[0] + width * 0.76, pole[1] + height * 0.63),
              (pole[0] + width, pole[1] + height), (pole[0], pole[1] + height * 0.9)], material, bevel)
    return s


def footing(radius):
    """The glow of an alliance's ground under its building, white for the map to tint."""
    s = Scene()
    s.glow((0, 0, 0), radius, "#ffffff", 0.85, 0.5)
    s.ring(0, 0, 2, radius * 0.62, "#ffffff", 2.2, "whole")
    return s


def flag():
    """An alliance's outpost, a keep of the castle's family in little: a walled square with gold-capped towers round a
    plinth that flies the alliance's banner, which the map paints over in the alliance's colour."""
    s = Scene()
    deck(s, 48, 95, 12)
    # The back walls and towers first, then the plinth and its mast, then the front tower before them.
    for outline in (rect(-26, 0, 7, 44, 2), rect(0, -26, 44, 7, 2)):
        walls = s.prism(outline, 5, 11, HULL, 1.2)
        s.seams(walls, 7)
        s.band(walls, 0.7, 0.85, STEEL)

    def tower(x, y):
        walls = s.cylinder(x, y, 5, 7, 20, HULL, 6)
        s.band(walls, 0.6, 0.78, STEEL)
        s.cylinder(x, y, 25, 8, 3, GOLD)
        s.lamp((x, y, 31), CYAN, 0.9)

    for x, y in ((-26, -26), (-26, 26), (26, -26)):
        tower(x, y)
    plinth = s.prism(rect(0, 0, 24, 24, 4), 5, 16, HULL, 1.5)
    s.seams(plinth, 6)
    s.band(plinth, 0.2, 0.35, STEEL)
    s.prism(rect(0, 0, 18, 18, 3), 21, 4, GOLD, 1)
    s.pipe([(0, 0, 25), (0, 0, 97)], 2.4, HULL)
    s.cylinder(0, 0, 58, 3.4, 3, GOLD)
    s.place(banner((0, 0, 94), 64, 46, 2.8, BLUE))
    s.lamp((0, 0, 100), AMBER, 1.3)
    tower(26, 26)
    return s


def throne(active):
    """The kingdom's throne on nine tiles: a stepped citadel of gold under a glass crown. Lit while the war is on."""
    light = AMBER if active else CYAN
    s = Scene()
    s.glow((0, 0, 0), 300, GOLD[3] if active else BLUE[3], 0.35, 0.6)
    slab(s, 100, 150, 30)
    for step, (radius, height) in enumerate(((128, 14), (104, 16), (80, 18))):
        z = step * 16 + 4
        walls = s.prism(ngon(0, 0, radius, 8), z, height, HULL if step != 1 else STEEL, 2)
        s.seams(walls, 12)
        s.band(walls, 0.7, 0.9, GOLD)
    for x, y in ngon(0, 0, 96, 8):
        s.cylinder(x, y, 36, 7, 20, GOLD, 6)
        s.lamp((x, y, 58), light, 1.1)
    core = s.cylinder(0, 0, 52, 40, 50, HULL, 34)
    s.seams(core, 10)
    s.windows(core, 0.3, 0.5, light, 8)
    s.band(core, 0.8, 0.95, GOLD)
    s.dome(0, 0, 102, 34, GLASS, 8)
    s.glow((0, 0, 120), 110, light, 0.75 if active else 0.4)
    for x, y in ngon(0, 0, 26, 5):
        s.shard(x, y, 118, 5, 26, GOLD, (x * 0.2, y * 0.2))
    s.shard(0, 0, 128, 9, 54, GOLD)
    s.lamp((0, 0, 182), light, 2.6)
    return s


def turret(active):
    """One of the throne's guns: a gold-ringed drum with twin barrels."""
    light = RED[3] if active else CYAN
    s = Scene()
    deck(s, 52, 110, 14)
    base = s.cylinder(0, 0, 5, 28, 20, HULL, 24)
    s.seams(base, 6)
    s.band(base, 0.7, 0.9, GOLD)
    s.dome(0, 0, 25, 22, STEEL, 6)
    for side in (-6, 6):
        s.pipe([(side, -side, 38), (side + 40, -side + 40, 44)], 4, HULL)
        s.lamp((side + 42, -side + 42, 45), light, 1.4)
    s.lamp((0, 0, 50), light, 1.6)
    return s


def statue(number):
    """A statue that honours an alliance: a figure of light on a gold pedestal, the first the tallest."""
    height = (86, 74, 66)[number - 1]
    metal = (GOLD, HULL, ROCK)[number - 1]
    s = Scene()
    deck(s, 46, 120 + number, 12)
    pedestal = s.prism(rect(0, 0, 40, 40, 6), 5, 16, STEEL, 2)
    s.seams(pedestal, 6)
    s.prism(rect(0, 0, 30, 30, 5), 21, 6, GOLD, 1)
    s.shard(0, 0, 27, 11, height, metal)
    for side in (-1, 1):
        s.shard(side * 10, side * -10, 27, 5, height * 0.5, metal, (side * 8, side * -8))
    s.glow((0, 0, 27 + height), 40, AMBER, 0.6)
    s.lamp((0, 0, 27 + height), "#ffffff", 1.6)
    return s


def crown():
    s = Scene()
    s.glow((0, 0), 40, GOLD[3], 0.8)
    band = [(-20, 8), (-24, -12), (-12, -2), (0, -20), (12, -2), (24, -12), (20, 8)]
    s.relief(band, GOLD, 3)
    for x in (-24, 0, 24):
        s.lamp((x, -16 if x else -22), PINK if x else CYAN, 1.2)
    return s


def dome():
    """A base's peace shield: a glass dome that lets the base show through."""
    s = Scene()
    radius = 112
    s.add(f'<ellipse cx="0" cy="0" rx="{radius}" ry="{radius * 0.94}" fill="{s.gradient(["#bfe2ff40", "#4fe3ff18", "#2fa2f530"])}" '
          f'stroke="#bfe2ff" stroke-width="2.5" stroke-opacity=".7"/>')
    for k in range(1, 4):
        s.add(f'<ellipse cx="0" cy="{radius * 0.3 * k - radius * 0.3}" rx="{radius * (1 - 0.18 * k)}" ry="{radius * 0.24}" '
              f'fill="none" stroke="#bfe2ff" stroke-width="1.2" stroke-opacity=".25"/>')
    s.add(f'<path d="M{-radius * 0.6} {-radius * 0.5}Q0 {-radius * 1.05} {radius * 0.6} {-radius * 0.5}" fill="none" '
          f'stroke="#ffffff" stroke-width="3" stroke-opacity=".5"/>')
    return s


def pictures():
    for kind in RESOURCES:
        yield centred(f"map_supermine_{kind}.png", super_mine(kind), 340, 300, sheet="landmarks")
    # The super mines on the alliance's screens, by the number that the resource table gives each resource.
    for number, kind in enumerate(("electricity", "crystal", "gas", "antimatter"), 1):
        yield centred(f"alliancebuilding_xsuper_{number}.png", super_mine(kind), 340, 300)
    yield centred("map_castle.png", castle(), 340, 340, sheet="landmarks")
    yield centred("map_flag.png", Scene().place(flag(), 0, 40, FLAG_SCALE), 190, 270, sheet="landmarks")
    # The parts that wear the alliance's tint, drawn over the castle and flag about the same origin.
    yield centred("map_castle_banner.png", banner((0, 0, 130), 70, 48, 2.8), 340, 340, sheet="landmarks")
    yield centred("map_flag_banner.png", Scene().place(banner((0, 0, 94), 64, 46, 2.8), 0, 40, FLAG_SCALE), 190, 270,
                  sheet="landmarks")
    yield centred("map_alliance_footing.png", footing(150), 340, 200, sheet="landmarks")
    for active in (False, True):
        yield centred(f"map_throne_{'active' if active else 'idle'}.png", throne(active), 520, 520, sheet="landmarks")
        yield centred(f"map_turret_{'active' if active else 'idle'}.png", turret(active), 180, 170, sheet="landmarks")
    for number in (1, 2, 3):
        yield centred(f"map_statue_{number}.png", Scene().place(statue(number), 0, 40), 150, 240, sheet="landmarks")
    yield centred("map_crown.png", crown(), 64)
    yield centred("map_shield_dome.png", dome(), 240, 230)
