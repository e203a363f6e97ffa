"""The speakers of the guide's dialogue: the adviser who leads a new commander through the first steps, and the player's
own commander in either of the two builds a new account may have. Half figures, as the commander's screens show."""
from drawing.commanders import WAIST, Look, figure
from drawing.iso import BLUE, GLASS, GOLD, HULL, TEAL, VIOLET, Scene
from drawing.picture import Picture

SCALE = 1.7
SPEAKERS = {
    # The adviser: a sleek helmet with a halo of teal light.
    "guide_adviser.png": Look("sleek", "wide", "halo", HULL, TEAL, GLASS, 2),
    "guide_commander_1.png": Look("round", "wide", "aerial", HULL, BLUE, GOLD),
    "guide_commander_2.png": Look("bubble", "full", "crown", HULL, VIOLET, GLASS),
}


def pictures():
    for name, look in SPEAKERS.items():
        svg = Scene().place(figure(look), scale=SCALE).svg(-170, -126, 340, 126 + round(WAIST * SCALE))
        yield Picture(name, svg, alone=True)
