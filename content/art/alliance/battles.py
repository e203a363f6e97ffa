"""The alliance's battles: rows that glow red where its side defends and blue where it attacks, the crossed blades
between the two sides, the band that names the side, the marks of fleets and members, and the resource points that
are fought over, as the lists of battles show them."""
from drawing import objects as o
from drawing.currencies import antimatter_icon, credits_icon, crystal_icon, electricity_icon, gas_icon
from drawing.iso import BLUE, GOLD, INK, IRON, RED, Scene, rect
from drawing.picture import Picture, centred, fitted

# Each side's row: the navy glass of a row, its rim and corner light in the side's colour.
SIDES = {
    "def": {"top": "#4a1c36", "bottom": "#1f1030", "rim": ("#ff7a70", "#6a2440"), "light": "#ff7468"},
    "atk": {"top": "#1d3a78", "bottom": "#0e1a44", "rim": ("#6fb6ff", "#23407c"), "light": "#4fb8ff"},
}


def row(side):
    """96 x 96 with cut corners, sliced 24 in from every side."""
    paint = SIDES[side]
    s = Scene()
    body = s.gradient([paint["top"], paint["bottom"]])
    rim = s.gradient(list(paint["rim"]))
    s.polygon([(12, 0), (93, 0), (96, 3), (96, 84), (84, 96), (3, 96), (0, 93), (0, 12)], body,
              f'stroke="{INK}" stroke-width="1.5"')
    s.polygon([(12.5, 1.5), (92, 1.5), (94.5, 4), (94.5, 83.5), (83.5, 94.5), (4, 94.5), (1.5, 92), (1.5, 12.5)],
              "none", f'stroke="{rim}" stroke-width="1.4"')
    # A lit edge on the side where lines start, and the corner light.
    s.polygon([(3, 16), (7, 12), (7, 84), (3, 88)], paint["light"], 'fill-opacity=".55"')
    s.polygon([(91, 82), (82, 91), (76, 91), (91, 76)], paint["light"], 'fill-opacity=".35"')
    return Picture(f"alliance_battle_row_{side}.png", s.svg(0, 0, 96, 96), insets=(24, 24, 24, 24))


def band(side):
    """The ribbon at a row's top that names its side: bright in the middle, fading to the ends."""
    paint = SIDES[side]
    s = Scene()
    fade = s.gradient([paint["bottom"], paint["light"], paint["bottom"]], 'x2="1" y2="0"')
    s.polygon([(8, 0), (88, 0), (96, 8), (88, 32), (8, 32), (0, 8)], fade,
              f'stroke="{INK}" stroke-width="1.2" fill-opacity=".85"')
    s.polygon([(10, 2), (86, 2), (92, 8)], "#ffffff", 'fill-opacity=".18"')
    return Picture(f"alliance_battle_band_{side}.png", s.svg(0, 0, 96, 32), insets=(24, 8, 24, 8))


def crossed(side):
    """The blades between the sides: on a red shield where we hold, over a blue one where we strike."""
    field = RED if side == "def" else BLUE
    return centred(f"alliance_battle_vs_{side}.png", fitted(o.shield(field, GOLD, o.swords()), 76), 84)


# The points' pictures by the index of fought-over objects: crystal, electricity, gas, antimatter and a treasury.
POINTS = {"ddt_tb04": crystal_icon, "ddt_tb05": electricity_icon, "ddt_tb02": gas_icon, "ddt_tb03": antimatter_icon,
          "ddt_tb01": credits_icon}


def point(icon):
    """A resource point on a plate of navy glass."""
    s, outline = Scene(), rect(0, 0, 92, 92, 18)
    s.relief(outline, IRON, 3)
    s.polygon(outline, s.gradient(["#1d3466", "#0d1737"]), 'fill-opacity=".9"')
    return s.place(fitted(icon(), 64))


def pictures():
    for side in SIDES:
        yield row(side)
        yield band(side)
        yield crossed(side)
    yield centred("alliance_battle_members.png", fitted(o.crest(BLUE), 30), 32)
    yield centred("alliance_battle_fleet.png", fitted(o.swords(), 30), 32)
    for name, icon in POINTS.items():
        yield centred(f"{name}.png", point(icon), 96)
