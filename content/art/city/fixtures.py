"""What comes and goes on the city map: plots, scaffolds, builders, robots and ships."""
from art.city.parts import drone
from art.city.plan import DENSITY, SCALE
from art.city.site import Site
from drawing.iso import (ALERT, AMBER, BLUE, CYAN, GLASS, GOLD, GREEN, HULL, INK, LIME, ORANGE, STEEL, Scene, lerp, lift, ngon, rect,
                         turned, wound)
from drawing.models import DOWN_LEFT, DOWN_RIGHT, UP_LEFT, UP_RIGHT, ship_model
from drawing.picture import centred, trimmed
from drawing.structures import DECK, crate

HEADINGS = {1: DOWN_LEFT, 2: DOWN_RIGHT, 3: UP_RIGHT, 4: UP_LEFT}
CITY_SHIPS = {"gun": ("interceptor", 0.33), "tropedo": ("frigate", 0.37), "missile": ("cruiser", 0.38), "laser": ("destroyer", 0.36)}
SCAFFOLDS = {"s": (92, 44), "m": (108, 52), "b": (136, 66)}     # width and height


def padlock():
    s = Scene()
    for colour, width in ((INK, 8), (HULL[2], 5.5), (HULL[4], 1.6)):
        s.line([(-9, 0)] + [turned([(-9, 0)], turn, 0, -12)[0] for turn in range(0, 181, 20)] + [(9, 0)], colour, width)
    s.relief(rect(0, 8, 32, 25, 4), GOLD, 2.6)
    s.polygon(ngon(0, 5, 3.6, 12), INK)
    s.line([(0, 6), (0, 14)], INK, 3)
    return s


def plot(state):
    light = {"empty": CYAN, "buildable": LIME, "locked": AMBER}[state]
    s, socket = Site(96, light), rect(0, 0, 60, 60, 10)
    s.polygon(lift(socket, DECK), s.gradient([STEEL[0], STEEL[2]]))
    for a, b in zip(socket, socket[1:] + socket[:1]):
        s.line(lift([lerp(a, b, 0.15), lerp(a, b, 0.85)], DECK), light, 1.4, 0.6)
    for x, y in rect(0, 0, 66, 66)[::-1]:
        s.prism(rect(x, y, 7, 7, 1), DECK, 5, HULL, 1)
    mark = Scene()
    if state == "buildable":
        mark.glow((0, 0), 44, LIME, 0.7)
        mark.relief([p for turn in range(45, 360, 90) for p in turned([(-6, -19), (6, -19), (6, -6)], turn)], GREEN, 1.6)
    if state == "locked":
        mark.place(padlock(), 0, 0, 0.95, "rotate(-45)")
        mark.polygon(socket, STEEL[1], 'fill-opacity=".45"')
        crate(s, -4, -38, DECK, ORANGE)
    s.decal(mark, (0, 0, DECK), "up")
    return s


def scaffold(width, height, front):
    s, half = Site(0, AMBER), width / 2
    corners = [(-half, half), (half, half) if front else (-half, -half), (half, -half)]
    top = height * (0.55 if front else 1)
    if not front:
        s.truss(-half, -half, DECK, 8, height + 44)
        s.prism(rect(-half + 22, -half, 76, 5), height + 49, 4, GOLD, 0.8)
        s.line([(-half + 54, -half, height + 49), (-half + 54, -half, height + 24)], HULL[3], 0.9)
        crate(s, -half + 54, -half, height + 18, ORANGE)
        s.lamp((-half, -half, height + 56), ALERT)
    for a, b in zip(corners, corners[1:]):
        posts = [lerp(a, b, n / 4) for n in range(5)]
        for n, (p, q) in enumerate(zip(posts, posts[1:])):
            s.line([(*p, DECK if n % 2 else top), (*q, top if n % 2 else DECK)], HULL[2], 1.1)
            if not front:
                s.polygon([(*p, top / 2), (*q, top / 2), (*q, top), (*p, top)], CYAN, 'fill-opacity=".16"')
        for post in posts:
            s.pipe([(*post, DECK), (*post, top + 5)], 1, GOLD)
        for z in (top,) if front else (top / 2, top):
            s.pipe([(*a, z), (*b, z)], 1.5, GOLD)
            for n in range(12):
                s.line([(*lerp(a, b, (n + 0.25) / 12), z), (*lerp(a, b, (n + 0.75) / 12), z)], INK, 2.6, 0.75, "butt")
    for corner in corners:
        s.lamp((*corner, top + 6), AMBER, 1.6)
    return s


def robot(heading, loaded):
    s = Scene()

    def laid(*box):
        return wound(turned(rect(*box), heading))

    def drill():
        s.pipe([(*turned([(0, y)], heading)[0], 7) for y in (-8, -15)], 2.6, STEEL)
        s.pipe([(*turned([(0, y)], heading)[0], 7) for y in (-15, -20)], 1.2, HULL)

    def cab():
        s.prism(laid(0, -5, 12, 9, 2), 9, 6, GLASS, 1.6)

    def skip():
        s.prism(laid(0, 6, 13, 10), 9, 4, STEEL, 0.6)
        for x, y in turned([(-3, 5), (3, 7), (0, 6)], heading) if loaded else ():
            s.shard(x, y, 12, 2.6, 11, GLASS, (x * 0.3, y * 0.3))

    s.glow((3, 2), 26, INK, 0.8, 0.5)
    for x in (-8, 8):
        s.seams(s.prism(laid(x, 0, 5, 24, 1), 0, 5, STEEL, 1), 3)
    s.prism(laid(0, 0, 15, 22, 2), 4, 5, GOLD, 1)
    for part in (skip, cab, drill) if heading in (DOWN_LEFT, DOWN_RIGHT) else (drill, cab, skip):
        part()
    return s


def level_sign():
    s = Scene()
    s.relief(ngon(0, 0, 20, 6), GOLD, 2.4)
    s.polygon(ngon(0, 0, 16.5, 6), s.gradient(["#1e3468", "#0a1230"]))
    return s


def field_spark():
    s = Scene()
    s.glow((0, 0), 16, CYAN, 0.9, 2.4)
    s.strip([(0, -28), (0, 28)], CYAN, 1.8)
    return s


def pictures():
    def on_map(name, scene):
        return trimmed(name + ".png", Scene().place(scene, scale=SCALE), density=DENSITY)

    for state in ("empty", "buildable", "locked"):
        yield on_map(f"city_plot_{state}", plot(state))
    for kind, size in SCAFFOLDS.items():
        yield trimmed(f"city_{kind}_scaffold_b.png", Scene().place(scaffold(*size, False), 0, 50, SCALE), density=DENSITY, sheet="works")
        yield trimmed(f"city_{kind}_scaffold_f.png", Scene().place(scaffold(*size, True), scale=SCALE), density=DENSITY, sheet="works")
    for builder, paint in (("1st", GOLD), ("2nd", BLUE)):
        yield on_map(f"city_builder_{builder}", drone(paint))
    for direction, heading in HEADINGS.items():
        yield on_map(f"miningrobot_{direction}", Scene().place(robot(heading, False), scale=1.2))
        yield on_map(f"miningrobot_d_{direction}", Scene().place(robot(heading, True), scale=1.2))
        for name, (ship_class, size) in CITY_SHIPS.items():
            yield on_map(f"cityship_{name}_{direction}", ship_model(ship_class, heading, size))
    yield on_map("city_lock", padlock())
    yield centred("city_level_sign.png", level_sign(), 48)
    yield trimmed("city_field_spark.png", field_spark(), density=DENSITY)
