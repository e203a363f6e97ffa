"""The tile menu on the world map: its round buttons, their icons, the bookmark star and the marker on the ground."""
from art.symbols.work import chart, information
from drawing import objects as o
from drawing.iso import BLUE, GOLD, HULL, RED, Scene
from drawing.picture import Picture, centred, fitted, read_text
from drawing.ships import emblem

ICON = 56
TILE_W, TILE_H = 256, 128


def icons():
    return {
        "wm_antb_01": o.swords(), "wm_antb_02": o.radar_screen(), "wm_antb_03": o.banner(RED), "wm_antb_04": information(),
        "wm_antb_05": o.drill(), "wm_antb_06": o.badged(o.dome_shield(), o.tilted(o.arrow(HULL), 180)),
        "wm_antb_07": o.name_tag(), "wm_antb_08": o.badged(o.shield(), o.arrow()), "wm_antb_10": o.pin(BLUE),
        "wm_antb_11": o.portal(), "wm_antb_12": o.badged(o.portal(), o.check()), "wm_antb_18": o.wings(GOLD),
        "wm_antb_19": chart(), "wm_antb_20": o.shield(BLUE, HULL), "wm_antb_21": o.badged(o.portal(), o.banner(BLUE)),
        "wm_antb_24": o.badged(o.dome_shield(), o.forbidden()), "wm_antb_25": o.world(),
        "wm_map_xtb03": o.tilted(o.chevrons(GOLD, GOLD), -90), "wm_map_xtb05": o.turning_arrow(),
        "alliance_tb31": o.badged(o.cargo(), o.heart()), "alliance_tb32": o.badged(emblem("interceptor"), o.shield()),
        "bulup_antb24": o.badged(o.portal(), o.target()), "bulup_antb25": o.alien(), "zhgtk_xtb01": o.crown(),
        "zhgtk_xtb02": o.clock(),
    }


def marker():
    """A diamond that outlines the selected tile: a soft band and a bright edge with corner ticks."""
    s = Scene()
    outer = [(TILE_W / 2, 4), (TILE_W - 8, TILE_H / 2), (TILE_W / 2, TILE_H - 4), (8, TILE_H / 2)]
    s.polygon(outer, "#4fe3ff", 'fill-opacity=".10" stroke="#4fe3ff" stroke-width="10" stroke-opacity=".22"')
    s.polygon(outer, "none", 'stroke="#bfe2ff" stroke-width="3" stroke-opacity=".95" stroke-linejoin="round"')
    for x, y in outer:
        s.line([(x - 12, y), (x + 12, y)], "#ffffff", 3, 0.9)
    return Picture("wm_tileselect.png", s.svg(0, 0, TILE_W, TILE_H), density=1)


def ring():
    """The faint band that the buttons sit on: the lower part of an ellipse round the object, from beside it to under
    it, brightest at its foot. The picture's centre is the ellipse's, which the menu puts on the object's centre."""
    rx, ry, margin = 210, 155, 20
    w, h = 2 * (rx + margin), 2 * (ry + margin)
    cx, cy = w / 2, h / 2
    # From the first slot, above the level of the centre on the left, round under it, to the last on the right.
    lift = 55
    x0, y0 = cx - rx * (1 - (lift / ry) ** 2) ** 0.5, cy - lift
    x1 = w - x0
    arc = f'M{x0:.1f} {y0:.1f} A{rx} {ry} 0 1 0 {x1:.1f} {y0:.1f}'
    band = (f'<defs><linearGradient id="foot" x1="0" y1="0" x2="0" y2="1">'
            f'<stop offset="0.45" stop-color="#4fe3ff" stop-opacity=".25"/>'
            f'<stop offset="1" stop-color="#4fe3ff" stop-opacity=".8"/></linearGradient></defs>'
            f'<path d="{arc}" fill="none" stroke="#0b1230" stroke-width="30" stroke-opacity=".55" '
            f'stroke-linecap="round"/>'
            f'<path d="{arc}" fill="none" stroke="url(#foot)" stroke-width="2.5" stroke-linecap="round"/>')
    svg = f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">{band}</svg>'
    return Picture("wm_menu_ring.png", svg, density=1, sheet="menu")


def pictures():
    for name, icon in icons().items():
        yield centred(f"{name}.png", fitted(icon, ICON - 4), ICON, sheet="menu")
    # The ring's buttons: friendly blue and hostile red, as the city's round buttons are.
    yield Picture("wm_ank_01.png", read_text("content/art/theme/round_blue.svg"), sheet="menu")
    yield Picture("wm_ank_02.png", read_text("content/art/theme/round_red.svg"), sheet="menu")
    yield centred("wm_an_02.png", fitted(o.bright_star(HULL), 34), 38, sheet="menu")
    yield marker()
    yield ring()
