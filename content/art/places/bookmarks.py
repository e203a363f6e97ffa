"""The picture of an empty bookmark list: a world under a glowing pin, waiting for its first mark."""
from drawing import objects
from drawing.iso import CYAN, GOLD, Scene
from drawing.picture import centred, fitted


def pictures():
    s = Scene()
    s.glow((0, 8), 88, CYAN, 0.28)
    s.place(fitted(objects.world(), 132), 0, 18)
    s.place(fitted(objects.pin(GOLD), 62), 18, -50)
    s.glow((18, -16), 16, "#ffd666", 0.5)
    yield centred("places_bookmarks_empty.png", s, 180)
