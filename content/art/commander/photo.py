"""Framing a photo for the portrait: the album's and the camera's signs, the quarter turn, and the veil over what lies
outside the square."""
from drawing import objects as o
from drawing.iso import GLASS, GOLD, HULL, INK, STEEL, Scene, tone
from drawing.picture import Picture, centred, fitted

SQUARE = 140
VEIL = 760


def album_sign():
    s = Scene()
    s.relief([(-34, -26), (34, -26), (34, 26), (-34, 26)], HULL, bevel=3)
    s.relief([(-27, -19), (27, -19), (27, 19), (-27, 19)], [tone(GLASS, 0.3), *GLASS[1:]], shift=-0.3)
    s.relief([(-27, 19), (-10, -2), (2, 10), (14, -6), (27, 19)], [STEEL[2], *STEEL[2:]], bevel=1.5)
    o.orb(s, 14, -9, 5, GOLD)
    return s


def camera_sign():
    s = Scene()
    s.relief([(-14, -28), (12, -28), (18, -20), (-20, -20)], STEEL, bevel=2)
    s.relief([(-34, -20), (34, -20), (34, 26), (-34, 26)], HULL, bevel=3)
    o.orb(s, 0, 3, 17, STEEL)
    o.orb(s, 0, 3, 11, GLASS)
    o.orb(s, 24, -12, 3, GOLD)
    return s


def corner(x, y, dx, dy, arm=26, width=5):
    """An L of gold at a corner of the square, its arms along the edges."""
    return (f'<path d="M{x + dx * arm} {y} H{x} V{y + dy * arm}" fill="none" stroke="{GOLD[3]}" '
            f'stroke-width="{width}" stroke-linecap="square"/>')


def veil():
    """Dark glass over everything but the square, whose edge is a thin line with gold corners."""
    half, side = VEIL / 2, SQUARE
    left, top = half - side / 2, half - side / 2
    right, bottom = left + side, top + side
    outline = f"M0 0H{VEIL}V{VEIL}H0Z M{left} {top}V{bottom}H{right}V{top}Z"
    corners = "".join(corner(x, y, dx, dy) for x, y, dx, dy in (
        (left - 3, top - 3, 1, 1), (right + 3, top - 3, -1, 1), (left - 3, bottom + 3, 1, -1),
        (right + 3, bottom + 3, -1, -1)))
    svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{VEIL}" height="{VEIL}" viewBox="0 0 {VEIL} {VEIL}">'
           f'<path d="{outline}" fill="{INK}" fill-opacity=".68" fill-rule="evenodd"/>'
           f'<rect x="{left - 1}" y="{top - 1}" width="{side + 2}" height="{side + 2}" fill="none" '
           f'stroke="{HULL[3]}" stroke-opacity=".85" stroke-width="2"/>{corners}</svg>')
    return Picture("photo_crop_veil.png", svg, density=1, alone=True)


def pictures():
    yield centred("photo_glyph_album.png", fitted(album_sign(), 60), 64)
    yield centred("photo_glyph_camera.png", fitted(camera_sign(), 60), 64)
    yield centred("photo_glyph_rotate.png", fitted(o.turning_arrow(GOLD), 34), 36)
    yield veil()
