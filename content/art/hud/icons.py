"""The icons of the display that lies over the base and the world map."""
from drawing import objects as o
from drawing.iso import BLUE, GOLD, GREEN, HULL, INK, PINK, VIOLET, Scene, ngon, star
from drawing.picture import centred, fitted


def power():
    s = Scene()
    for y in (14, 0):
        s.relief([(0, y - 20), (22, y - 4), (22, y + 6), (0, y - 9), (-22, y + 6), (-22, y - 4)], GOLD)
    s.relief([(0, 9), (8, 17), (0, 25), (-8, 17)], GOLD)
    return s


def warning():
    s = Scene()
    s.relief([(-3, -28), (3, -28), (30, 19), (27, 24), (-27, 24), (-30, 19)], GOLD, bevel=3)
    s.polygon([(-4, -12), (4, -12), (2.5, 7), (-2.5, 7)], INK)
    s.add(f'<circle cy="14" r="3.6" fill="{INK}"/>')
    return s


def pointer():
    s = Scene()
    s.relief([(-32, 0), (-16, -17), (24, -17), (30, -11), (30, 11), (24, 17), (-16, 17)], GREEN, shift=-0.15)
    return s


def figure(material):
    s = Scene()
    s.relief([(-22, 28), (-20, 12), (-9, 4), (9, 4), (20, 12), (22, 28)], material, bevel=3)
    o.orb(s, 0, -10, 14, material)
    return s


def friends(mark):
    pair = Scene()
    pair.place(figure(BLUE), 15, -7, 0.85)
    return o.badged(pair.place(figure(HULL), -8, 2), mark)


def skill():
    s = Scene()
    s.relief(ngon(0, 0, 34, 6, 0), GOLD, bevel=3)
    s.relief(ngon(0, 0, 27, 6, 0), VIOLET, shift=-0.25)
    s.glow((0, 0), 26, PINK)
    s.relief(star(0, 0, 24, 4, 0.36), HULL, bevel=3, shift=0.1)
    return s


def pictures():
    yield centred("hud_power.png", fitted(power(), 34), 36)
    yield centred("hud_warning.png", fitted(warning(), 46), 48)
    yield centred("hud_pointer.png", pointer(), 68, 40)
    yield centred("hud_skill.png", fitted(skill(), 68), 72)
    yield centred("hud_help.png", fitted(friends(o.wrench(GOLD)), 52), 56)
    yield centred("hud_recruit.png", fitted(friends(o.cross()), 52), 56)
    yield centred("hud_month_card.png", fitted(o.badged(o.calendar(), o.gift()), 52), 56)
    yield centred("hud_crown.png", fitted(o.crown(), 30), 32)
