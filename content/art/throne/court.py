"""The emblems of the court's seats: a tall shield of glass in the post's colour under a silver rim, its sign in the
middle. The king's is crowned with gold points; the warriors' wears crossed blades on steel. An empty seat shows its
post's emblem, so each must read on the court's dark glass at a glance."""
from drawing import objects
from drawing.iso import BLUE, GLASS, GOLD, GREEN, INK, ORANGE, RED, ROCK, STEEL, TEAL, VIOLET, Scene, ngon, star
from drawing.picture import centred, fitted

# Field and sign of each post, by the frame that the post table names.
POSTS = {
    "wz_xtb12": (VIOLET, objects.crown),                                # the king
    "wz_xtb11": (BLUE, lambda: objects.bright_star(GOLD)),              # prime minister
    "wz_xtb08": (GREEN, objects.cargo),                                 # quartermaster
    "wz_xtb07": (ROCK, objects.wings),                                  # high mentor
    "wz_xtb09": (RED, objects.swords),                                  # grand admiral
    "wz_xtb10": (STEEL, objects.chest),                                 # treasurer
    "wz_xtb06": (TEAL, objects.heart),                                  # lord rescuer
    "wz_xtb05": (GLASS, objects.flask),                                 # chief scientist
    "wz_xtb04": (ORANGE, objects.wrench),                               # master builder
    "wz_xtb13": (STEEL, objects.swords),                                # the warriors
}


def shield_outline(scale):
    top, side, bottom = -40 * scale, 34 * scale, 46 * scale
    return [(-side, top), (side, top), (side, 8 * scale), (0, bottom), (-side, 8 * scale)]


def emblem(field, sign, royal):
    s = Scene()
    s.glow((0, 0), 50, (GOLD if royal else STEEL)[3], 0.45 if royal else 0.3)
    if royal:
        s.relief(star(0, -34, 26, 5, 0.5), GOLD, 2.5)
    s.relief(shield_outline(1.0), STEEL, 3.5)
    s.relief(shield_outline(0.82), field, 2.5)
    s.polygon(shield_outline(0.82), "none", f'stroke="{INK}" stroke-opacity=".5" stroke-width="1.5"')
    return s.place(fitted(sign, 40), 0, 2)


def pictures():
    for name, (field, sign) in POSTS.items():
        yield centred(f"{name}.png", emblem(field, sign(), name == "wz_xtb12"), 104)
