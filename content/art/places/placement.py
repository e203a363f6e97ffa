"""The placement mode: the marker under each tile of a footprint, free or taken, and the ring that widens from the
ghost of an alliance building."""

from drawing.iso import Scene
from drawing.picture import Picture

TILE_W, TILE_H = 256, 128
MET = "#7df08a"
DANGER = "#f45d4c"


def diamond(inset=0):
    return [(TILE_W / 2, inset / 2), (TILE_W - inset, TILE_H / 2), (TILE_W / 2, TILE_H - inset / 2), (inset, TILE_H / 2)]


def marker(colour):
    """A lit diamond: a soft wash, a glowing rim, and a bright inner edge."""
    s = Scene()
    s.polygon(diamond(6), colour, 'fill-opacity=".26"')
    s.polygon(diamond(14), "none", f'stroke="{colour}" stroke-width="10" stroke-opacity=".16"')
    s.polygon(diamond(6), "none", f'stroke="{colour}" stroke-width="4" stroke-opacity=".85"')
    s.polygon(diamond(22), "none", f'stroke="#ffffff" stroke-width="1.5" stroke-opacity=".35"')
    return s



def ring():
    """A flat ring of light on the ground, as wide as a tile is high; the placement scales it up as it fades."""
    s = Scene()
    for width, opacity in ((7, 0.18), (3, 0.55), (1.2, 0.9)):
        s.add(f'<ellipse cx="32" cy="16" rx="28" ry="13" fill="none" stroke="#4fe3ff" stroke-width="{width}" '
              f'stroke-opacity="{opacity}"/>')
    return s


def pictures():
    yield Picture("wm_movebj01.png", marker(MET).svg(0, 0, TILE_W, TILE_H), density=1)
    yield Picture("wm_movebj02.png", marker(DANGER).svg(0, 0, TILE_W, TILE_H), density=1)
    yield Picture("wm_bjtx_03.png", ring().svg(0, 0, 64, 32), density=1)
