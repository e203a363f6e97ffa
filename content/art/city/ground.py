"""The painted ground of the city: sky, plain, roads, paving and everything that neither moves nor takes a tap."""
import math
import random

from art.city import plan
from art.city.plan import CELL, HORIZON, SCALE, WIDTH, on_ground
from art.city.site import Site
from drawing.iso import (AMBER, BLUE, CYAN, GLASS, GOLD, GREEN, HULL, ORANGE, RED, ROCK, STEEL, TEAL, VIOLET, Scene, inset, lerp, lift,
                         ngon, rect)
from drawing.landscape import crater, mesa, outcrop, plate, roads, sky, terrain, tree
from drawing.picture import Picture
from drawing.structures import crate

BOTTOM = plan.HEIGHT + plan.APRON
KERBS = {"civic": BLUE, "port": GOLD, "fleet": RED, "repair": TEAL, "gas": GREEN, "antimatter": VIOLET, "solar": GOLD}
STAINS = {"civic": "#1fa58e", "gas": "#3f9a4a", "antimatter": "#a03ad0", "crystal": "#2fa8e8", "solar": "#e0995a"}
LAKES = (((5.7, 8.1), 165), ((7.7, 6.6), 90), ((-3.9, 4.9), 100))
TOWN = {plot.cell for plot in plan.PLOTS if plot.cell[0] < plan.GATE.cell[0]} | set(plan.AIRFIELD)


def world(cell):
    return cell[0] * CELL, cell[1] * CELL


def streets():
    """Every second line of the grid is a street wherever it passes a built cell, so the town falls into blocks of four."""
    edges = set()
    for i, j in TOWN:
        u, v = (0.5 if k % 2 else -0.5 for k in (i, j))
        if not {(i, j), (i + 2 * u, j)} <= set(plan.AIRFIELD):
            edges.add(((i + u, j - 0.5), (i + u, j + 0.5)))
        if not {(i, j), (i, j + 2 * v)} <= set(plan.AIRFIELD):
            edges.add(((i - 0.5, j + v), (i + 0.5, j + v)))
    edges |= {((i + 0.5, 1.5), (i + 1.5, 1.5)) for i in range(3, 7)} | {((4.5, j + 0.5), (4.5, j + 1.5)) for j in range(1, 6)}
    return sorted(edges | {((i + 0.5, 4.5), (i + 1.5, 4.5)) for i in range(4, 7)})


def paving(plot):
    size = 168 if plot.structure in plan.LARGE_TAP_AREAS else 146
    s, kerb = plate(size), lift(inset(rect(0, 0, size, size, size * 0.12), 4), 0)
    for corner in range(0, 8, 2):
        s.line([lerp(kerb[corner], kerb[corner - 1], 0.2), kerb[corner], kerb[corner + 1], lerp(kerb[corner + 1], kerb[(corner + 2) % 8], 0.2)],
               KERBS[plot.district][3], 2.4, 0.8, "butt")
    return s


def diggings(mine):
    s, rng, way = Scene(), random.Random(mine.node), plan.robot_way(mine)
    for radius, colour in ((96, ROCK[1] + "50"), (84, ROCK[1] + "70"), (74, ROCK[0] + "40")):
        s.polygon(lift([(x * k, y * k) for x, y in ngon(0, 0, radius, 18) for k in [rng.uniform(0.92, 1.08)]], 0), colour)
    for width, colour, opacity in ((11, ROCK[3], 0.5), (5, ROCK[1], 0.6)):
        s.line(lift(way, 0), colour, width, opacity)
    return s


def airfield():
    s, (x, y) = Scene(), world(plan.AIRFIELD_CENTRE)
    outline = rect(x, y, 360, 566, 18)
    s.frustum(outline, -3, 3, STEEL, 1.5)
    s.face(lift(inset(outline, 6), 0), STEEL, -0.08)
    s.line(lift(inset(outline, 6) + inset(outline, 6)[:1], 0), GOLD[2], 1.6, 0.8)
    for bay in plan.PARKING:
        u, v = world(bay)
        s.polygon(lift(rect(u, v, 60, 47, 5), 0), STEEL[1] + "90", f'stroke="{HULL[2]}" stroke-opacity=".45"')
        s.line([(u + 19, v - 7, 0), (u + 25, v, 0), (u + 19, v + 7, 0)], GOLD[3], 1.4, 0.7)
    for along in range(-260, 261, 52):
        for side in (-177, 177):
            s.lamp((x + side, y + along, 1), CYAN, 1.2)
    return s


def lake(radius, rng):
    s = Scene()
    waves = [(rng.uniform(0.06, 0.13), turns, rng.uniform(0, 6)) for turns in (2, 3, 5)]
    shore = [(x * k, y * k) for n, (x, y) in enumerate(ngon(0, 0, radius, 60))
             for k in [1 + sum(size * math.sin(turns * n * math.tau / 60 + shift) for size, turns, shift in waves)]]
    s.glow((0, 0), radius * 2.4, CYAN, 0.4, 0.5)
    s.polygon(lift(inset(shore, -9), 0), s.gradient([ROCK[1], ROCK[3]]))
    s.polygon(lift(shore, 0), ROCK[0])
    s.clip(lift(shore, 0))
    s.polygon(lift(shore, -7), s.gradient([GLASS[1], "#1877b8", "#35b6d8"]), f'stroke="{GLASS[3]}" stroke-opacity=".6" stroke-width="3"')
    for _ in range(radius // 4):
        x, y = rng.uniform(-1.3, 1.3) * radius, rng.uniform(-0.6, 0.6) * radius
        s.line([(x, y), (x + rng.uniform(8, 26), y)], GLASS[4], 1.2, 0.3)
    s.add("</g>")
    return s


def street_lamp():
    s = Scene()
    s.glow((0, 0, 0), 26, AMBER, 0.35, 0.5)
    s.pipe([(0, 0, 0), (0, 0, 20)], 0.8, HULL)
    s.lamp((0, 0, 21), AMBER, 1.8)
    return s


def yard(district, rng):
    """What fills the corners between the plots of a district."""
    s = Site(0, CYAN)
    if district == "civic":
        s.cylinder(0, 0, 0, 17, 2, HULL)
        s.face(lift(ngon(0, 0, 14.5, 24), 2), TEAL, -0.4)
        s.place(tree(rng.random(), rng.choice((TEAL, TEAL, VIOLET))), 0, -2)
    elif district in ("gas", "antimatter", "repair"):
        s.pipe([(0, -22, 3), (0, 22, 3)], 2, GOLD)
        s.tank(0, 0, 0, 8, 12, KERBS[district])
    elif district == "solar":
        s.truss(0, 0, 0, 7, 34, HULL)
        s.pipe([(-9, 9, 30), (9, -9, 30)], 0.8, HULL)
        s.lamp((0, 0, 36), AMBER)
    else:
        for x, y, z in ((-4, -5, 0), (-2, 5, 0), (-3, 0, 6), (11, 3, 0))[:rng.randint(3, 4)]:
            crate(s, x, y, z, rng.choice((BLUE, GOLD, RED, HULL)))
    return s


def furniture(rng):
    """(cell, scene) for the small things in town."""
    for plot in plan.PLOTS:
        i, j = plot.cell
        u, v = (0.5 if k % 2 else -0.5 for k in (i, j))     # towards the plot's streets
        if plot.district == "crystal":
            *_, before, end = plan.robot_way(plot)
            x, y = lerp(before, end, 1 + 22 / math.dist(before, end))
            yield (i + x / CELL, j + y / CELL), outcrop(i + j, GLASS)
            yield (i - 0.25, j + 0.42), Scene().place(outcrop(i * j, GLASS), scale=0.7)
        elif plot.district == "solar":
            yield (i + 0.47, j - 0.25), yard("solar", rng)
        elif plot.cell in TOWN:
            yield (i + u * 0.8, j + v * 0.8), street_lamp()
            yield (i - u, j + v * 0.45) if (i + j) % 2 else (i + u * 0.45, j - v), yard(plot.district, rng)
            if i % 2 == j % 2 == 0:
                yield (i - u, j - v), yard(plot.district, rng)


def is_wild(cell, room):
    i, j = cell
    return (all(max(abs(i - u), abs(j - v)) > 0.6 + room for u, v in TOWN | {plot.cell for plot in plan.PLOTS})
            and abs(i - plan.GATE.cell[0]) > 0.2 + room and not (i > 3 and abs(j - 1.5) < 0.1 + room)
            and all(math.dist(cell, centre) * CELL > radius * 1.2 + room * CELL for centre, radius in LAKES))


def wilds(rng):
    """(cell, scene) for the scenery around the town, smaller towards the horizon."""
    taken = []
    for count, room, draw in ((170, 0.36, lambda: mesa(rng.random(), rng.uniform(34, 62))),
                              (70, 0.15, lambda: crater(rng.uniform(10, 26))),
                              (480, 0.08, lambda: outcrop(rng.random(), rng.choice((None, None, GLASS, VIOLET)))),
                              (260, 0.06, lambda: tree(rng.random(), rng.choice((TEAL, VIOLET))))):
        for _ in range(count):
            x, y = rng.uniform(0, WIDTH), rng.uniform(HORIZON + 36, BOTTOM)
            across, down = (x - plan.ORIGIN[0]) / SCALE / CELL, (y - plan.ORIGIN[1]) * 2 / SCALE / CELL
            cell = (down + across) / 2, (down - across) / 2
            if is_wild(cell, room) and all(math.dist(cell, other) > room + reach + 0.1 for other, reach in taken):
                taken.append((cell, room * 0.7))
                yield cell, Scene().place(draw(), scale=round(min(1, 0.5 + (y - HORIZON) / 600), 2))
    wall_end = plan.WALL_SEGMENTS[-1]
    for step, (offset, radius) in enumerate(((0, 60), (0.3, 74), (-0.2, 80), (0.2, 70))):
        yield (wall_end[0] + offset, wall_end[1] + 0.72 + step * 0.42), mesa(step, radius)


def ground():
    s, rng = Scene(), random.Random(7)
    s.place(sky(WIDTH, HORIZON, view=(plan.ORIGIN[0] - 320, 640)))
    for x, y, radius, material in ((760, 150, 46, ROCK), (880, 190, 15, HULL), (2790, 140, 24, ORANGE)):
        s.glow((x, y), radius * 2, material[4], 0.4)
        s.polygon(ngon(x, y, radius, 48), s.ball_fill(material))
    s.place(terrain(WIDTH, BOTTOM, HORIZON, roughness=0.65))
    for plot in plan.PLOTS:
        if plot.district in STAINS:
            s.glow(on_ground(plot.cell), 330, STAINS[plot.district], 0.5, 0.5)
    for centre, radius in LAKES:
        s.place(lake(radius, rng), *on_ground(centre), SCALE)
    for mine in plan.plots_of("crystal_mine"):
        s.place(diggings(mine), *on_ground(mine.cell), SCALE)
    s.place(roads([(world(a), world(b)) for a, b in streets()]), *plan.ORIGIN, SCALE)
    s.place(airfield(), *plan.ORIGIN, SCALE)
    for plot in plan.PLOTS:
        if plot.district in KERBS:
            s.place(paving(plot), *on_ground(plot.cell), SCALE)
    for cell, scene in sorted([*furniture(rng), *wilds(rng)], key=lambda entry: sum(entry[0])):
        s.place(scene, *on_ground(cell), SCALE)
    return s


def pictures():
    yield Picture("city_ground.png", ground().svg(0, 0, WIDTH, BOTTOM), density=1, jpeg=True)
