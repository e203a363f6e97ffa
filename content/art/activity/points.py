"""The activity centre's banner, and the points activity's bar with its three reward chests, each on a plate that lights
up once its points are reached."""
from drawing import objects as o
from drawing.iso import BLUE, CYAN, GOLD, GREEN, HULL, INK, STEEL, VIOLET, Scene
from drawing.picture import Picture, centred, fitted

BANNER_W, BANNER_H = 600, 150
BAR_W, BAR_H = 48, 22
CHEST = 88
# The three chests grow richer from box to box.
CHESTS = {1: (HULL, CYAN), 2: (BLUE, VIOLET[3]), 3: (GOLD, "#fff8d6")}


def _banner():
    """A violet band fading into the panel, with a trophy between a medal and a calendar on the right."""
    s = Scene()
    fill = s.gradient([VIOLET[1], VIOLET[0], "#0b1230"], 'x1="1" y1="0" x2="0" y2="0"')
    s.polygon([(-BANNER_W / 2, -BANNER_H / 2), (BANNER_W / 2, -BANNER_H / 2), (BANNER_W / 2, BANNER_H / 2),
               (-BANNER_W / 2, BANNER_H / 2)], fill)
    for n in range(8):
        x = BANNER_W / 2 - 20 - n * 44
        s.line([(x, -BANNER_H / 2), (x - 60, BANNER_H / 2)], VIOLET[3], 10, 0.06)
    s.glow((BANNER_W / 2 - 120, 0), 130, VIOLET[3], 0.45)
    s.place(fitted(o.calendar(), 70), BANNER_W / 2 - 200, 18)
    s.place(fitted(o.medal(GOLD, o.bright_star()), 76), BANNER_W / 2 - 46, 22)
    s.place(fitted(o.badged(o.chest(GOLD), o.bright_star()), 118), BANNER_W / 2 - 122, -2)
    s.line([(-BANNER_W / 2, BANNER_H / 2 - 1), (BANNER_W / 2, BANNER_H / 2 - 1)], VIOLET[3], 2, 0.8)
    return s


def _bar(colours, edge):
    """A rounded groove, to be stretched along the bar."""
    s = Scene()
    r = BAR_H / 2
    s.polygon([(-BAR_W / 2 + r, -r), (BAR_W / 2 - r, -r), (BAR_W / 2, 0), (BAR_W / 2 - r, r), (-BAR_W / 2 + r, r),
               (-BAR_W / 2, 0)], s.gradient(colours), f'stroke="{edge}" stroke-width="2"')
    return s


def _plate(lit):
    """The octagon that a chest stands on: dark until its points are reached, then lit."""
    s = Scene()
    r, c = CHEST / 2 - 3, 14
    outline = [(-r + c, -r), (r - c, -r), (r, -r + c), (r, r - c), (r - c, r), (-r + c, r), (-r, r - c), (-r, -r + c)]
    if lit:
        s.glow((0, 0), CHEST / 2, GOLD[3], 0.7)
        s.polygon(outline, s.gradient([GOLD[2], GOLD[1]]), f'stroke="{GOLD[4]}" stroke-width="3"')
    else:
        s.polygon(outline, s.gradient([STEEL[2], STEEL[1]]), f'stroke="{INK}" stroke-width="3"')
    return s


def pictures():
    yield Picture("activity_center_banner.png",
                  _banner().svg(-BANNER_W / 2, -BANNER_H / 2, BANNER_W, BANNER_H), density=1)
    half_w, half_h = BAR_W / 2 + 2, BAR_H / 2 + 2
    for name, colours, edge in (("track", [STEEL[0], STEEL[1]], INK), ("fill", [GREEN[3], GREEN[2]], GREEN[1])):
        yield Picture(f"activity_points_{name}.png", _bar(colours, edge).svg(-half_w, -half_h, 2 * half_w, 2 * half_h),
                      insets=(14, 10, 14, 10))
    yield centred("activity_box_plate.png", _plate(False), CHEST)
    yield centred("activity_box_plate_lit.png", _plate(True), CHEST)
    for box, (paint, light) in CHESTS.items():
        yield centred(f"activity_box_{box}.png", fitted(o.chest(paint, light=light), CHEST - 24), CHEST - 16)
