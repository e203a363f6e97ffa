"""The placement mode: the marker under each tile of a footprint, free or taken."""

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



def pictures():
    yield Picture("wm_movebj01.png", marker(MET).svg(0, 0, TILE_W, TILE_H), density=1)
    yield Picture("wm_movebj02.png", marker(DANGER).svg(0, 0, TILE_W, TILE_H), density=1)
