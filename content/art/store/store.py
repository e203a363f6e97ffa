"""The credits store: a banner for each pack family, the credit piles of the six bundles, the cards in their
resources' colours, the daily sales' boxes and the free box, and the small lights around them."""
import math

from drawing import objects as o
from drawing.currencies import CURRENCIES
from drawing.iso import (AMBER, BLUE, CYAN, GLASS, GOLD, GREEN, HULL, INK, IRON, LIME, ORANGE, PINK, RED, STEEL, TEAL,
                         VIOLET, Scene, ngon, rect, star)
from drawing.picture import Picture, centred, fitted

BANNER_W, BANNER_H = 608, 276

# Each family: its paint, the light in its sky, and the object that tells what it holds.
FAMILIES = {
    "base": (BLUE, CYAN, lambda: o.badged(o.gift(BLUE, GOLD), o.hammer(), 96)),
    "war": (RED, AMBER, lambda: o.badged(o.gift(RED, GOLD), o.swords(), 96)),
    "science": (VIOLET, PINK, lambda: o.badged(o.gift(VIOLET, GOLD), o.flask(), 96)),
    "forge": (ORANGE, AMBER, lambda: o.badged(o.gift(ORANGE, GOLD), o.anvil(), 96)),
    "immigration": (TEAL, CYAN, lambda: o.badged(o.portal(), o.world(), 96)),
}


def banner(name, paint, light, hero):
    """A window on a lit sky with cut corners, rays behind the pack, and the pack itself at the side where lines end."""
    s = Scene()
    w, h = BANNER_W, BANNER_H
    outline = rect(w / 2, h / 2, w, h, 22)
    s.polygon(outline, s.gradient([paint[2], paint[1], paint[0], INK]), f'stroke="{INK}" stroke-width="3"')
    # Rays from behind the pack.
    cx, cy = w * 0.70, h * 0.46
    for turn in range(0, 360, 20):
        a, b = math.radians(turn - 4), math.radians(turn + 4)
        s.polygon([(cx, cy), (cx + 520 * math.cos(a), cy + 520 * math.sin(a)), (cx + 520 * math.cos(b), cy + 520 * math.sin(b))],
                  light, 'fill-opacity=".07"')
    s.glow((cx, cy), 170, light, 0.55)
    # A horizon of far stars.
    for index in range(26):
        x = (index * 137) % w
        y = (index * 71) % (h // 2) + 10
        s.polygon(star(x, y, 2.2 + index % 3, 4, 0.35), "#ffffff", f'fill-opacity="{0.25 + 0.05 * (index % 4):.2f}"')
    # A floor of light for the pack to stand on.
    s.add(f'<ellipse cx="{cx:.0f}" cy="{h * 0.82:.0f}" rx="150" ry="26" fill="{paint[3]}" fill-opacity=".28"/>')
    s.place(fitted(hero(), 250, 210), cx, cy)
    # Sparkles.
    for x, y, r in ((cx - 140, cy - 70, 9), (cx + 130, cy - 90, 7), (cx + 150, cy + 40, 6), (cx - 120, cy + 60, 5)):
        s.polygon(star(x, y, r, 4, 0.3), paint[4])
        s.glow((x, y), r * 3, light, 0.5)
    # The glass edge.
    s.polygon(outline, "none", f'stroke="{paint[3]}" stroke-opacity=".7" stroke-width="2"')
    s.polygon(rect(w / 2, h / 2, w - 10, h - 10, 18), "none", f'stroke="#ffffff" stroke-opacity=".12" stroke-width="1.5"')
    return Picture(f"pack_{name}.png", s.svg(0, 0, w, h), density=1)


def pile(coins):
    """Credits heaped higher with each bundle; the largest ones in a chest."""
    s = Scene()
    coin = CURRENCIES["credits"]()
    rows = []
    left = coins
    width = 1
    while left > 0:
        rows.append(min(width, left))
        left -= width
        width += 1
    rows.reverse()
    s.glow((0, 10), 60 + 6 * len(rows), AMBER, 0.35 + 0.05 * len(rows))
    for level, count in enumerate(rows):
        y = 34 - level * 20
        for index in range(count):
            x = (index - (count - 1) / 2) * 30
            s.place(coin, x, y, 0.62)
    return s


def card(paint, emblem, light):
    s = Scene()
    outline = rect(0, 0, 104, 80, 12)
    s.relief(outline, paint, 3)
    s.polygon(rect(0, 0, 92, 68, 9), s.gradient([paint[3], paint[1], paint[0]]), f'stroke="{INK}" stroke-opacity=".6"')
    s.glow((0, -6), 46, light, 0.55)
    s.place(fitted(emblem, 56), 0, -2)
    s.polygon(rect(0, 28, 92, 10, 0), GOLD[3], 'fill-opacity=".85"')
    s.line([(-44, -30), (-20, -30)], "#ffffff", 2, 0.5)
    return s


def halo(light, rays=12):
    s = Scene()
    s.glow((0, 0), 62, light, 0.75)
    for turn in range(0, 360, 360 // rays):
        a, b = math.radians(turn - 5), math.radians(turn + 5)
        s.polygon([(0, 0), (64 * math.cos(a), 64 * math.sin(a)), (64 * math.cos(b), 64 * math.sin(b))],
                  light, 'fill-opacity=".22"')
    return s


def ribbon():
    s = Scene()
    s.relief(star(0, 0, 50, 14, 0.84), RED, 3)
    s.polygon(ngon(0, 0, 36, 28), s.gradient([RED[3], RED[2]]), f'stroke="{GOLD[3]}" stroke-width="2"')
    return s


def pictures():
    for name, (paint, light, hero) in FAMILIES.items():
        yield banner(name, paint, light, hero)
    for number, coins in enumerate((1, 3, 6, 10, 15, 21), 1):
        scene = pile(coins)
        if number == 6:
            scene.place(fitted(o.open_crate(GOLD, CURRENCIES["credits"]()), 70), 38, 22)
        yield centred(f"credits_pile_{number}.png", fitted(scene, 116), 120)
    cards = {
        "month": (GOLD, o.calendar(), AMBER),
        "crystal": (GLASS, CURRENCIES["crystal"](), CYAN),
        "elec": (GOLD, CURRENCIES["electricity"](), AMBER),
        "gas": (GREEN, CURRENCIES["gas"](), LIME),
        "anti": (VIOLET, CURRENCIES["antimatter"](), PINK),
        "speed": (BLUE, o.clock(), CYAN),
    }
    for name, (paint, emblem, light) in cards.items():
        yield centred(f"card_{name}.png", card(paint, emblem, light), 112, 88)
    for number, paint in enumerate((BLUE, VIOLET, GOLD), 1):
        yield centred(f"dailysale_box{number}.png", fitted(o.chest(paint, IRON, CYAN), 92), 96)
    yield centred("sd_xtb02a.png", fitted(o.chest(GOLD, IRON, AMBER), 108), 112)
    yield centred("sd_xtb02b.png", fitted(o.open_crate(STEEL, o.check(HULL)), 108), 112)
    yield centred("store_glow.png", halo(AMBER), 132, density=1)
    tile = Scene()
    tile.glow((0, 0), 52, CYAN, 0.7)
    yield centred("tile_glow.png", tile, 104, density=1)
    yield centred("pack_ribbon.png", ribbon(), 104)
    yield centred("pack_icon_event.png", fitted(o.medal(GOLD, CURRENCIES["credits"]()), 76), 80)
    for state, colour, size in (("on", CYAN, 6), ("off", STEEL[3], 4.5)):
        dot = Scene()
        if state == "on":
            dot.glow((0, 0), 7, CYAN, 0.8)
        dot.polygon(ngon(0, 0, size, 16), colour, f'stroke="{INK}" stroke-width="1.5"')
        yield centred(f"page_dot_{state}.png", dot, 14)
