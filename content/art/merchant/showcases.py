"""The frames and lights around the merchant's wares, by quality."""
from drawing import objects as o
from drawing.iso import BLUE, GOLD, INK, IRON, ORANGE, VIOLET, Scene, inset, rect
from drawing.picture import centred, fitted

OUTLINE = rect(0, 0, 108, 108, 16)


def frame(paint):
    s = Scene()
    s.relief(OUTLINE, paint, 3)
    s.polygon(inset(OUTLINE, 4), s.gradient([paint[0], paint[0], paint[1]]), f'stroke="{INK}"')
    s.glow((0, 38), 44, paint[3], 0.7, 0.25)
    return s


def halo(paint):
    s = Scene()
    s.glow((0, 0), 60, paint[3], 0.9)
    for turn in range(0, 360, 30):
        s.place(ray(paint), transform=f"rotate({turn})")
    return s


def ray(paint):
    s = Scene()
    s.polygon([(0, 0), (-7, -62), (7, -62)], s.gradient([paint[4] + "00", paint[4] + "c0"]))
    return s


def border_light(paint):
    s = Scene()
    s.strip(OUTLINE + OUTLINE[:1], paint[3], 2.4)
    return s


def pictures():
    yield centred("businessman_bjk01e.png", frame(IRON), 112)
    for paint, glow, border, rim in ((BLUE, "b", "c", "c"), (VIOLET, "c", "a", "b"), (ORANGE, "d", "b", "d")):
        yield centred(f"businessman_bjg01{glow}.png", halo(paint), 128)
        yield centred(f"businessman_bjk02{border}.png", border_light(paint), 128)
        yield centred(f"businessman_bjk01{rim}.png", frame(paint), 112)
    # The badge of the two highest grades.
    yield centred("merchant_premium.png", fitted(o.medal(GOLD, o.bright_star()), 44), 48)
