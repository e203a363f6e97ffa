"""The badges that an alliance may choose: each has its own outline, colour and charge."""
from drawing import objects as o
from drawing.currencies import CURRENCIES
from drawing.iso import (BLUE, GLASS, GOLD, GREEN, HULL, IRON, ORANGE, RED, STEEL, TEAL, VIOLET, cog, inset, mirrored, ngon, rect, star,
                         wound)
from drawing.picture import centred, fitted
from drawing.ships import emblem

SIZE = 112


def badge(outline, field, rim, charge, behind=None, size=48):
    s = o.stack(*[behind] if behind else [])
    s.relief(outline, rim, 2.6)
    s.relief(inset(wound(outline), 6), field, 1.8, -0.2)
    return s.place(fitted(charge, size), 0, -1)


def badges():
    wide_wings = o.stack((o.wings(), 0, -4, 1.3))
    yield badge(mirrored([(3, -43), (34, -33), (33, 6), (3, 44)]), BLUE, GOLD, o.bright_star(), wide_wings)
    yield badge(mirrored([(36, -40), (36, 14), (3, 46)]), RED, HULL, o.swords(), size=54)
    yield badge(ngon(0, 0, 46, 6), GREEN, GOLD, emblem("frigate", HULL), size=54)
    yield badge(ngon(0, 0, 38, 32), BLUE, HULL, o.world(TEAL), o.plate(star(0, 0, 54, 8, 0.62), GOLD, 2.5), 56)
    yield badge(ngon(0, 0, 52, 4, 0), VIOLET, GOLD, o.crown(), size=46)
    yield badge(ngon(0, 0, 35, 32), ORANGE, HULL, o.hammer(), o.plate(cog(0, 0, 48, 10, 0.2), IRON, 2.5))
    yield badge(mirrored([(46, -36), (48, -28), (4, 48)]), STEEL, GOLD, CURRENCIES["electricity"](), size=56)
    yield badge(mirrored([(14, -38), (30, -46), (38, -20), (30, 24), (3, 46)]), TEAL, HULL, CURRENCIES["crystal"](), size=60)
    yield badge(ngon(0, 2, 43, 5, 3.75), STEEL, RED, o.alien(HULL), o.stack((o.swords(), 0, 0, 1.25)), 52)
    yield badge([(-32, -44), (32, -44), (32, 46), (0, 32), (-32, 46)], GLASS, HULL, o.tilted(o.rocket(), 20), o.plate(rect(0, -42, 88, 8, 3), GOLD, 1.8), 60)
    yield badge(ngon(0, 0, 38, 8), RED, GOLD, CURRENCIES["antimatter"](), o.stack((o.wings(GOLD), 0, -4, 1.35)), 56)


def pictures():
    for number, scene in enumerate(badges(), 1):
        yield centred(f"alliancebadge_p{number:02}.png", fitted(scene, SIZE - 4), SIZE)
