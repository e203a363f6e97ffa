"""The landscape before which a building's screens show it."""
from drawing.iso import GLASS, VIOLET, Scene
from drawing.landscape import crater, outcrop, roads, sky, terrain
from drawing.picture import Picture

WIDTH, HEIGHT, HORIZON = 768, 560, 200


def pictures():
    s = Scene()
    s.place(sky(WIDTH, HORIZON, 58, view=(64, 600)))
    s.place(terrain(WIDTH, HEIGHT, HORIZON))
    s.place(roads([((0, 0), (300, 0)), ((0, 0), (0, 300))], 30), WIDTH / 2, 350)
    for x, y, radius in ((170, 330, 18), (590, 246, 11), (90, 450, 22)):
        s.place(crater(radius), x, y)
    # The top corners stay quiet ground however much of the sky and the foreground a short screen cuts away: a building's
    # screen names what it shows there.
    for seed, (x, y, crystal) in ((1, (656, 292, None)), (2, (100, 376, GLASS)), (3, (670, 384, VIOLET))):
        s.place(outcrop(seed, crystal), x, y)
    yield Picture("vista.png", s.svg(0, 0, WIDTH, HEIGHT), jpeg=True)

    fade = Scene()
    fade.polygon([(0, 0), (8, 0), (8, 96), (0, 96)], fade.gradient(["#0e1a3e00", "#0e1a3eff"]))
    yield Picture("vista_fade.png", fade.svg(0, 0, 8, 96), density=1)
