"""The VIP: a badge for each level, whose metal and gems grow with it, and the signs of the eleven privileges."""
from drawing import currencies as c
from drawing import objects as o
from drawing.iso import BLUE, CYAN, GOLD, GREEN, HULL, INK, ORANGE, RED, VIOLET, Scene, ngon, star, tone
from drawing.picture import centred, fitted

SILVER = HULL
# Levels 1 to 3 silver on blue, 4 to 6 gold on blue, 7 to 9 gold on violet, 10 gold on red with a crown.
TIERS = [(SILVER, BLUE)] * 3 + [(GOLD, BLUE)] * 3 + [(GOLD, VIOLET)] * 3 + [(GOLD, RED)]


def badge(level):
    rim, field = TIERS[level - 1]
    s = Scene()
    s.relief(ngon(0, 4, 44, 6, 0), rim, bevel=4)
    s.relief(ngon(0, 4, 36, 6, 0), [tone(field, 0.2), field[1], field[2], field[3], field[4]], shift=-0.35)
    # One pip for each level within its tier, so that 1 and 10 differ at a glance as well as by their figure.
    pips = (level - 1) % 3 + 1 if level < 10 else 3
    for index in range(pips):
        x = (index - (pips - 1) / 2) * 14
        s.relief(star(x, -40, 6, 5, 0.45), GOLD, bevel=1)
    if level == 10:
        s.place(o.crown(), 0, -46, 0.42)
    s.glow((0, 4), 30, CYAN if field is BLUE else "#ffd666", 0.25)
    return centred(f"vip_badge_{level}.png", s, 100)


PRIVILEGES = {
    "vip_djtb01.png": lambda: o.cargo(ORANGE),
    "vip_djtb02.png": lambda: o.shield(BLUE, GOLD),
    "vip_djtb03.png": o.swords,
    "vip_djtb04.png": lambda: o.badged(o.flask(VIOLET), o.clock()),
    "vip_djtb05.png": lambda: o.badged(o.hammer(), o.clock()),
    "vip_djtb06.png": lambda: o.badged(c.crystal_icon(), o.arrow(GREEN)),
    "vip_djtb07.png": lambda: o.badged(o.wrench(HULL), o.clock()),
    "vip_djtb08.png": lambda: o.chevrons(GREEN, CYAN_TONES),
    "vip_djtb09.png": lambda: o.badged(o.rocket(RED), o.cross(GREEN)),
    "vip_djtb10.png": lambda: o.badged(o.wrench(HULL), o.cross(GREEN)),
    "vip_djtb11.png": lambda: o.heart(RED),
}
CYAN_TONES = ("#03202e", "#075062", "#10999e", "#4fe8d4", "#e4fff8")


def privilege(name, sign):
    s = Scene()
    s.relief(ngon(0, 0, 44, 8), ["#060919", "#172a58", "#2c477f", "#4a6cb0", "#9bb8f0"], bevel=3)
    s.place(fitted(sign(), 56), 0, 0)
    return centred(name, s, 96)


def dot():
    s = Scene()
    s.add(f'<circle r="6" fill="{CYAN}" stroke="{INK}" stroke-width="2"/>')
    return centred("commander_vip_dot.png", s, 14)


def new_mark():
    s = Scene()
    s.relief(star(0, 0, 20, 8, 0.7), ORANGE, bevel=2)
    return centred("commander_vip_new.png", s, 44)


def pictures():
    for level in range(1, 11):
        yield badge(level)
    for name, sign in PRIVILEGES.items():
        yield privilege(name, sign)
    yield dot()
    yield new_mark()
