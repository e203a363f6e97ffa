"""The marks that the throne's court wears over its bases: a gold-rimmed medallion per office, its field in the office's
colour and its sign in the middle. The king's is the largest, crowned with points."""
from drawing import objects
from drawing.iso import BLUE, GLASS, GOLD, GREEN, INK, ORANGE, RED, ROCK, STEEL, TEAL, VIOLET, Scene, ngon, star
from drawing.picture import centred, fitted

# Frame, field and sign of each office, by the frame that the office table names.
OFFICES = {
    "wz_xtb22": (VIOLET, objects.crown),                                # the king
    "wz_xtb19": (BLUE, lambda: objects.bright_star(GOLD)),              # prime minister
    "wz_xtb18": (GREEN, objects.cargo),                                 # quartermaster
    "wz_xtb20": (ROCK, objects.wings),                                  # high mentor
    "wz_xtb17": (RED, objects.swords),                                  # grand admiral
    "wz_xtb21": (STEEL, objects.chest),                                 # treasurer
    "wz_xtb14": (TEAL, objects.heart),                                  # lord rescuer
    "wz_xtb15": (GLASS, objects.flask),                                 # chief scientist
    "wz_xtb16": (ORANGE, objects.wrench),                               # master builder
}


def medallion(field, sign, royal):
    s = Scene()
    s.glow((0, 0), 46, GOLD[3], 0.55 if royal else 0.35)
    if royal:
        s.relief(star(0, 0, 44, 8, 0.74), GOLD, 2.5)
    s.relief(ngon(0, 0, 36, 6, 0), GOLD, 3.5)
    s.relief(ngon(0, 0, 29, 6, 0), field, 2.5)
    s.polygon(ngon(0, 0, 29, 6, 0), "none", f'stroke="{INK}" stroke-opacity=".5" stroke-width="1.5"')
    return s.place(fitted(sign, 38))


def pictures():
    for name, (field, sign) in OFFICES.items():
        yield centred(f"{name}.png", medallion(field, sign(), name == "wz_xtb22"), 96)
