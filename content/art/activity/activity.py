"""The alien siege's reward tabs and the rows of its rankings, and the picture at the top of the invitations: a
beacon on the dusk world that calls new commanders, whose ships come in towards it."""
import math

from drawing import objects as o
from drawing.iso import CYAN, GOLD, Scene
from drawing.landscape import sky
from drawing.picture import Picture, fitted, read_text
from drawing.ships import ship

BANNER_W, BANNER_H = 600, 240
TAB_INSETS = (24, 16, 24, 12)
ROW_W, ROW_H, CUT = 96, 72, 12
ROW_INSETS = (24, 16, 24, 24)
# The rows of the first three of a ranking, and the frame round the player's own.
PODIUM = {"gold": ("#6b4a12", "#2a1c08", GOLD[3]), "silver": ("#4d5b78", "#1f2740", "#dfe8f5"),
          "bronze": ("#5a3020", "#24140c", "#e0a068")}


def _invitation():
    s = Scene()
    s.place(sky(BANNER_W, BANNER_H, planet_radius=70))
    beacon = (BANNER_W * 0.64, BANNER_H - 56)
    for ring in range(4):
        s.polygon([(beacon[0] + (60 + ring * 46) * math.cos(a / 48 * math.tau),
                    beacon[1] + (60 + ring * 46) * 0.5 * math.sin(a / 48 * math.tau)) for a in range(48)],
                  "none", f'stroke="{CYAN}" stroke-width="{3 - ring * 0.5}" stroke-opacity="{0.7 - ring * 0.15}"')
    s.glow(beacon, 110, CYAN, 0.6)
    s.place(fitted(o.radar_screen(), 120), beacon[0], beacon[1] - 16)
    # The words of the page stand on the left, where the sky darkens.
    for step in range(8):
        s.polygon([(0, 0), (BANNER_W * (0.3 + step * 0.04), 0), (BANNER_W * (0.22 + step * 0.04), BANNER_H),
                   (0, BANNER_H)], "#050820", 'fill-opacity=".07"')
    for kind, tier, x, y, size, turn in (("frigate", 4, 0.9, 0.3, 76, -130),
                                        ("interceptor", 3, 0.97, 0.62, 56, -112),
                                        ("cruiser", 5, 0.74, 0.16, 52, -140)):
        s.glow((BANNER_W * x, BANNER_H * y), size * 0.7, GOLD[3], 0.25)
        s.place(fitted(ship(kind, tier), size), BANNER_W * x, BANNER_H * y, 1, f"rotate({turn})")
    s.line([(0, BANNER_H - 1), (BANNER_W, BANNER_H - 1)], CYAN, 2, 0.8)
    return s


def _outline(inset=0.0):
    w, h, c = ROW_W - inset, ROW_H - inset, CUT
    a = inset
    return [(a + c, a), (w - 3, a), (w, a + 3), (w, h - c), (w - c, h), (a + 3, h), (a, h - 3), (a, a + c)]


def _podium_row(top, bottom, edge):
    s = Scene()
    s.polygon(_outline(), s.gradient([top, bottom]), 'stroke="#060919" stroke-width="1.5"')
    s.polygon(_outline(1.5), "none", f'stroke="{edge}" stroke-width="2" stroke-opacity=".9"')
    return s


def _own_frame():
    s = Scene()
    s.polygon(_outline(2), "none", f'stroke="{CYAN}" stroke-width="7" stroke-opacity=".25"')
    s.polygon(_outline(2), "none", f'stroke="{CYAN}" stroke-width="3"')
    return s


def pictures():
    yield Picture("Allianceactivites_an01a.png", read_text("content/art/theme/tab_off.svg"), insets=TAB_INSETS)
    yield Picture("Allianceactivites_an01b.png", read_text("content/art/theme/tab_on.svg"), insets=TAB_INSETS)
    for place, colours in PODIUM.items():
        yield Picture(f"siege_rank_{place}.png", _podium_row(*colours).svg(0, 0, ROW_W, ROW_H), insets=ROW_INSETS)
    yield Picture("siege_rank_self.png", _own_frame().svg(0, 0, ROW_W, ROW_H), insets=ROW_INSETS)
    yield Picture("invite_main_banner.png", _invitation().svg(0, 0, BANNER_W, BANNER_H), density=1)
