"""The small pictures that move over the buildings. Each has its pivot at the origin."""
from drawing import objects
from drawing.currencies import antimatter_icon, credits_icon
from drawing.iso import ALERT, AMBER, CYAN, GLASS, GOLD, HULL, IRON, LIME, PINK, RED, Scene, mirrored, ngon, rect, star, turned


def glow(colour, radius=32, strength=0.9):
    s = Scene()
    s.glow((0, 0), radius, colour, strength)
    return s


def ring(colour):
    s = Scene()
    s.ring(0, 0, 0, 28, colour, 1.4, "whole")
    return s


def flash(colour, points, radius, waist):
    s = glow(colour, radius)
    s.polygon(star(0, 0, radius * 0.8, points, waist), "#ffffff")
    return s


def wave():
    s = Scene()
    s.strip([turned([(0, -24)], turn)[0] for turn in range(-75, 20, 10)], CYAN, 1.5)
    return s


def atom():
    s = Scene()
    for turn in (0, 60, 120):
        orbit = turned([(x, y * 0.35) for x, y in ngon(0, 0, 27, 32, 0)], turn)
        s.line(orbit + orbit[:1], GLASS[4], 1.3)
        s.lamp(orbit[3], CYAN, 1.8)
    s.lamp((0, 0), CYAN, 4.5)
    return s


def whirl():
    s = Scene()
    for turn in range(0, 360, 60):
        for width, opacity in ((5, 0.18), (1.6, 0.6)):
            s.line([turned([(0, 4 + step * 3)], turn + step * 14)[0] for step in range(12)], "#ffffff", width, opacity)
    return s


def globe():
    s = glow(CYAN, 26, 0.6)
    s.polygon(ngon(0, 0, 12, 32), s.ball_fill(GLASS))
    for across, down in ((1, 1), (0.45, 1), (1, 0.35)):
        circle = [(x * across, y * down) for x, y in ngon(0, 0, 12, 24)]
        s.line(circle + circle[:1], GLASS[4], 0.8, 0.8)
    return s


def swords():
    s = glow(ALERT, 32, 0.7)
    for turn in (-40, 40):
        s.relief(turned(mirrored([(0.4, -27), (3.6, -20), (3, 9)]), turn), HULL, 1.6)
        s.relief(turned(rect(0, 17, 3.6, 12), turn), RED, 0.8)
        s.relief(turned(rect(0, 10, 15, 3.6, 1), turn), GOLD, 0.8)
    return s


def hammer():
    s = Scene()
    s.relief(rect(-22, 0, 46, 5, 1), HULL, 1.2)
    s.relief(rect(-46, 0, 15, 24, 2), IRON, 2)
    s.relief(ngon(0, 0, 6, 12), GOLD, 1.5)
    return s


def drone(paint=GOLD):
    return Scene().place(objects.drone(paint), scale=0.5)


COLOURS = {"cyan": CYAN, "amber": AMBER, "lime": LIME, "pink": PINK, "red": ALERT}

PARTS = {
    **{f"glow_{name}": lambda colour=colour: glow(colour) for name, colour in COLOURS.items()},
    "ring_cyan": lambda: ring(CYAN),
    "ring_amber": lambda: ring(AMBER),
    "spark": lambda: flash(AMBER, 7, 14, 0.2),
    "glint": lambda: flash(CYAN, 4, 16, 0.14),
    "smoke": lambda: glow("#c9c2e0", 20, 0.7),
    "fume": lambda: glow(LIME, 20, 0.7),
    "vortex": antimatter_icon,
    "coin": lambda: Scene().place(credits_icon(), scale=0.62),
    "wave": wave, "atom": atom, "whirl": whirl, "globe": globe, "swords": swords, "hammer": hammer, "drone": drone,
}
