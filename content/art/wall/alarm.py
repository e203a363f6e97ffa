"""The wall screen's signs of fire."""
from drawing.iso import GOLD, RED, Scene
from drawing.picture import Picture, centred

FLAME = [(2, -30), (8, -16), (14, -20), (22, -2), (22, 12), (14, 25), (0, 30), (-14, 25), (-22, 12), (-20, -6), (-13, 0),
         (-9, -17)]


def pictures():
    flame = Scene()
    flame.relief(FLAME, RED, bevel=3, shift=0.1)
    flame.relief([(x * -0.55, y * 0.55 + 11) for x, y in reversed(FLAME)], GOLD, bevel=2, shift=0.2)
    yield centred("wall_flame.png", flame, 64)

    glow = Scene()
    glow.polygon([(0, 0), (8, 0), (8, 128), (0, 128)], glow.gradient(["#ff3a2000", "#ff3a2070", "#ff3a2000"]))
    yield Picture("wall_alarm.png", glow.svg(0, 0, 8, 128), density=1)
