"""The ships of fleets on the world map, nose up. Their movements turn them to eight headings."""
from drawing.iso import AMBER, CYAN, GLASS, GOLD, HULL, LIME, PINK, ROCK, STEEL, VIOLET, Scene, flipped, mirrored, ngon, rect
from drawing.picture import centred
from drawing.ships import ship


def scout():
    s = Scene()
    s.relief(mirrored([(4, -10), (40, 34), (42, 58), (8, 40)]), HULL, 4)
    s.relief(mirrored([(3, -74), (13, -30), (16, 30), (10, 56)]), HULL, 6)
    s.relief(ngon(0, 8, 24, 12), STEEL, 5)
    s.relief(ngon(0, 8, 15, 12), GLASS, 6)
    s.lamp((0, -62), CYAN, 4)
    return s


def hauler():
    s = Scene()
    for side in (-1, 1):
        for y in (-14, 26):
            s.relief(rect(side * 30, y, 30, 36, 6), GOLD, 5)
    s.relief(mirrored([(12, -68), (22, -48), (15, -32), (15, 62)]), HULL, 6)
    s.relief(mirrored([(8, -58), (12, -44)]), GLASS, 3)
    s.strip([(0, -22), (0, 44)], AMBER, 3)
    return s


def alien(light):
    s = Scene()
    for claw in ([(12, 30), (30, -10), (26, -76), (54, -20), (50, 30), (22, 54)], [(30, 20), (70, 6), (62, 46), (34, 66)]):
        s.relief(flipped(claw), VIOLET, 5, -0.05)
        s.relief(claw, VIOLET, 5, -0.15)
    s.relief(mirrored([(4, -48), (20, -14), (24, 26), (8, 62)]), ROCK, 7)
    s.relief(ngon(0, 4, 11, 6), VIOLET, 4)
    s.lamp((0, 4), light, 6)
    return s


def pictures():
    models = {"lead": (ship("destroyer", 9), 84), "gunship": (ship("interceptor", 4), 56), "tropedoship": (ship("frigate", 4), 56),
              "missileship": (ship("cruiser", 4), 56), "lasership": (ship("destroyer", 4), 56), "scoutship": (scout(), 56),
              "gathership": (hauler(), 60), "alienship": (alien(LIME), 72), "tutorial_alien": (alien(PINK), 104)}
    for name, (model, size) in models.items():
        s = Scene()
        s.place(model, scale=size / 200)
        yield centred(f"mapship_{name}.png", s, size, sheet="fleets")
