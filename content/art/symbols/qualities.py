"""The frames, strips and marks that show one of the six qualities."""
from drawing import objects as o
from drawing.iso import BLUE, GOLD, GREEN, HULL, INK, IRON, ORANGE, RED, VIOLET, Scene, inset, ngon, rect
from drawing.picture import centred

QUALITIES = (HULL, GREEN, BLUE, VIOLET, ORANGE, RED)
MATERIAL_LETTERS = "abcdef"


def socket(paint, pips):
    """Materials and equipment lie in an eight-sided socket, which tells them from items."""
    s, outline = Scene(), rect(0, 0, 93, 93, 22)
    s.relief(outline, paint, 3.5)
    s.polygon(inset(outline, 4.5), s.gradient([paint[2] if paint is not HULL else paint[1], paint[1], paint[0]], 'r=".62"', "radial"), f'stroke="{INK}"')
    s.polygon(inset(outline, 9), "none", f'stroke="{paint[3]}" stroke-opacity=".25"')
    for pip in range(pips):
        s.polygon(ngon((pip - (pips - 1) / 2) * 8, -43, 4, 4, 0), "#ffffff", f'stroke="{INK}"')
    return s


def title_strip(paint):
    s = Scene()
    s.relief([(-58, -20), (46, -20), (58, -8), (58, 20), (-58, 20)], paint, 2, -0.25)
    s.line([(-55, 17), (55, 17)], paint[3], 2)
    return s


def pictures():
    for level, paint in enumerate(QUALITIES):
        yield centred(f"jzhc_zbjk01{MATERIAL_LETTERS[level]}.png", socket(paint, level + 1), 96)
        yield centred(f"Rescuecenter_bjt{level:02}.png", title_strip(paint), 120, 44, insets=(16, 0, 20, 0))
        ball = o.plate(ngon(0, 0, 22, 24), GOLD if level > 3 else IRON, 2)
        o.orb(ball, 0, 0, 17, paint)
        yield centred(f"Rescuecenter_xtb{level:02}.png", ball, 48)
