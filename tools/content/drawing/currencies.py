"""The five currencies, 64 x 64 around the origin, each with its own outline and hue."""

from drawing.iso import AMBER, CYAN, GLASS, GOLD, GREEN, INK, LIME, PINK, VIOLET, Scene, ngon


def crystal_icon():
    s = Scene()
    s.glow((0, 2), 32, CYAN, 0.6)
    for x, y, radius, height, lean in ((-4, 4, 6, 28, (-7, 7)), (4, -4, 6, 31, (7, -7)), (2, 2, 8.5, 45, (0, 0))):
        s.shard(x + 22, y + 22, 0, radius, height, GLASS, lean)
    return s


def electricity_icon():
    s = Scene()
    s.glow((0, 0), 32, AMBER, 0.6)
    s.relief([(-4, -28), (16, -28), (6, -8), (21, -8), (-11, 30), (-4, 5), (-19, 5)], GOLD[:1] + ("#c48a10", "#ffd92e", "#fff27a", "#ffffff"), 3)
    return s


def gas_icon():
    s = Scene()
    flame = "M3-29C4-16 13-14 14-5Q18-8 18-14C30 6 20 28 0 28C-20 28-27 8-16-8Q-15-1-11 1C-14-12-6-22 3-29Z"
    s.glow((0, 4), 30, LIME, 0.6)
    s.add(f'<path d="{flame}" fill="{s.gradient(GREEN[3:0:-1])}" stroke="{GREEN[0]}" stroke-width="2" paint-order="stroke"/>'
          f'<path d="{flame}" fill="{s.gradient(GREEN[:2:-1])}" transform="translate(0 10) scale(.55)"/>')
    s.line([(-18, 4), (-18, 11), (-15, 18)], GREEN[4], 1.6, 0.7)
    return s


def antimatter_icon():
    s = Scene()
    s.glow((0, 0), 32, PINK)
    for turn in range(0, 360, 120):
        s.add(f'<path d="M-14 6C-24-14-4-34 21-22C6-22 0-18 10-10Z" transform="rotate({turn})" '
              f'fill="{s.gradient(VIOLET[:1:-1])}" stroke="{VIOLET[0]}" stroke-width="2" paint-order="stroke"/>')
    core = ngon(0, 0, 13, 32)
    s.polygon(core, s.gradient([INK, INK, VIOLET[0], VIOLET[2]], "", "radial"))
    s.strip(core + core[:1], PINK, 2)
    return s


def credits_icon():
    s = Scene()
    s.relief(ngon(0, 0, 28, 6), GOLD, 4.5)
    s.polygon(ngon(0, 0, 19, 6), s.gradient([GOLD[1], GOLD[2]]))
    s.relief([(x * k, y * k) for (x, y), k in zip(ngon(0, 0, 17, 8, 0), (1, 0.42) * 4)], GOLD, 2, 0.25)
    s.lamp((-14, -17), AMBER, 1.6)
    return s


CURRENCIES = {"crystal": crystal_icon, "electricity": electricity_icon, "gas": gas_icon,
              "antimatter": antimatter_icon, "credits": credits_icon}
