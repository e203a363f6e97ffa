"""The benefit centre: the tab icons of its sheets (bright while chosen, dim otherwise), the banners above the sheets,
and the lucky wheel with the ring light that runs round it."""
import math

from drawing import objects as o
from drawing.currencies import credits_icon
from drawing.iso import BLUE, GLASS, GOLD, GREEN, HULL, INK, ORANGE, RED, STEEL, TEAL, VIOLET, Scene
from drawing.picture import Picture, centred, fitted

TAB = 72
BANNER_W, BANNER_H = 600, 150
WHEEL = 520
SLOT = 104

# The banners of the sheets, with their colours and objects.
BANNERS = {
    "growfund": (GOLD, lambda: o.badged(o.coin(GOLD, o.arrow(GREEN)), o.chevrons(GREEN, GREEN))),
    "baselvup": (TEAL, lambda: o.badged(o.crest(), o.arrow(GREEN))),
    "firstpurchase": (RED, lambda: o.badged(o.gift(RED), credits_icon())),
    "bindingaccount": (BLUE, lambda: o.badged(o.shield(BLUE), o.check())),
    "newbiecamp": (GREEN, lambda: o.badged(o.medal(GOLD, o.bright_star()), o.arrow(GREEN))),
    "credits_rebate": (GOLD, lambda: o.badged(credits_icon(), o.turning_arrow())),
    "speedup": (BLUE, lambda: o.badged(o.clock(), o.chevrons(GLASS, HULL))),
    "monthly_login": (VIOLET, lambda: o.calendar()),
    "luckwheel": (VIOLET, lambda: o.badged(o.coin(VIOLET, o.bright_star()), o.die())),
    "poweron": (RED, lambda: o.badged(o.shield(RED), o.bright_star())),
    "weeklyrebate": (ORANGE, lambda: o.badged(o.gift(VIOLET), o.turning_arrow())),
    "territory": (TEAL, lambda: o.banner(TEAL)),
}


# The tab icon of each sheet, by its banner.
TAB_ICONS = {1: "growfund", 2: "baselvup", 12: "firstpurchase", 11: "bindingaccount", 10: "newbiecamp",
             9: "credits_rebate", 8: "speedup", 7: "monthly_login", 6: "luckwheel", 13: "poweron", 14: "weeklyrebate",
             15: "territory"}


def _banner(paint, icon):
    """A band of the sheet's colour fading into the panel, its object on the right."""
    s = Scene()
    fill = s.gradient([paint[1], paint[0], "#0b1230"], 'x1="1" y1="0" x2="0" y2="0"')
    s.polygon([(-BANNER_W / 2, -BANNER_H / 2), (BANNER_W / 2, -BANNER_H / 2), (BANNER_W / 2, BANNER_H / 2),
               (-BANNER_W / 2, BANNER_H / 2)], fill)
    for n in range(7):
        x = BANNER_W / 2 - 40 - n * 46
        s.line([(x, -BANNER_H / 2), (x - 60, BANNER_H / 2)], paint[3], 10, 0.06)
    s.glow((BANNER_W / 2 - 110, 0), 120, paint[3], 0.5)
    s.place(fitted(icon(), 128), BANNER_W / 2 - 110, 0)
    s.line([(-BANNER_W / 2, BANNER_H / 2 - 1), (BANNER_W / 2, BANNER_H / 2 - 1)], paint[3], 2, 0.8)
    return s


def _wheel():
    """A dark dish with twelve pockets round its rim, lit from the middle."""
    s = Scene()
    r = WHEEL / 2 - 4
    rim = s.gradient([VIOLET[2], VIOLET[1], VIOLET[0]], 'cx="0.5" cy="0.35" r="0.7"', "radial")
    s.polygon([(r * math.cos(a / 60 * math.tau), r * math.sin(a / 60 * math.tau)) for a in range(60)], rim,
              f'stroke="{INK}" stroke-width="4"')
    inner = r - 70
    s.polygon([(inner * math.cos(a / 60 * math.tau), inner * math.sin(a / 60 * math.tau)) for a in range(60)],
              STEEL[1], f'stroke="{VIOLET[3]}" stroke-width="3" stroke-opacity=".7"')
    for k in range(12):
        a = k / 12 * math.tau + math.tau / 24
        s.line([((inner + 6) * math.sin(a), -(inner + 6) * math.cos(a)), ((r - 4) * math.sin(a), -(r - 4) * math.cos(a))],
               VIOLET[3], 3, 0.6)
    s.glow((0, 0), inner, VIOLET[3], 0.35)
    s.place(fitted(o.coin(GOLD, o.bright_star()), 150), 0, 0)
    return s


def _highlight():
    """The light that runs from pocket to pocket."""
    s = Scene()
    half = SLOT / 2 - 4
    s.glow((0, 0), SLOT / 2, GOLD[3], 0.9)
    s.polygon([(-half, -half), (half, -half), (half, half), (-half, half)], "none",
              f'stroke="{GOLD[3]}" stroke-width="6" stroke-linejoin="round"')
    return s


def pictures():
    for number, banner in TAB_ICONS.items():
        icon = BANNERS[banner][1]
        yield centred(f"flhd_xtb{number:02}.png", fitted(icon(), TAB - 6), TAB)
        # Unchosen, it is smaller and dimmer, on the tab itself.
        small = Scene().place(fitted(icon(), TAB - 16))
        dim = Scene()
        dim.defs.update(small.defs)
        dim.add(f'<g opacity=".6">{small.markup()}</g>')
        yield Picture(f"flhd_xtb{number:02}b.png", dim.svg(-TAB / 2, -TAB / 2, TAB, TAB))
    for name, (paint, icon) in BANNERS.items():
        yield Picture(f"benefit_banner_{name}.png",
                      _banner(paint, icon).svg(-BANNER_W / 2, -BANNER_H / 2, BANNER_W, BANNER_H), density=1)
    yield centred("benefit_wheel.png", _wheel(), WHEEL, density=1)
    yield centred("benefit_wheel_light.png", _highlight(), SLOT + 16)
    yield from buttons()


def _plate(paint, edge):
    """A button plate with cut corners, to be stretched."""
    s = Scene()
    w, h, cut = 60, 40, 8
    outline = [(-w / 2 + cut, -h / 2), (w / 2, -h / 2), (w / 2, h / 2 - cut), (w / 2 - cut, h / 2), (-w / 2, h / 2),
               (-w / 2, -h / 2 + cut)]
    fill = s.gradient([paint[2], paint[1]])
    s.polygon(outline, fill, f'stroke="{edge}" stroke-width="2.5"')
    return s


def buttons():
    yield Picture("ghjm_button02a.png", _plate(STEEL, STEEL[3]).svg(-31, -21, 62, 42), insets=(12, 12, 12, 12))
    yield Picture("ghjm_button02b.png", _plate(GOLD, GOLD[4]).svg(-31, -21, 62, 42), insets=(12, 12, 12, 12))
