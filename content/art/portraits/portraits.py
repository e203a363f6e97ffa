"""The built-in portraits: a head for tiles and a half figure for the commander's screens."""
from drawing.commanders import COMMANDERS, SLATE, WAIST, Look, figure, portrait
from drawing.iso import GLASS, GREEN, HULL, RED, TEAL, Scene
from drawing.picture import Picture, centred

HEAD = 96
FIGURE_SCALE = 1.7
HEADS_ONLY = {"SmallCommand33": Look("box", "eyes", "horns", SLATE, GREEN, RED, 2),
              "jq_js01b": Look("sleek", "wide", "aerial", HULL, TEAL, GLASS)}


def pictures():
    heads = {f"player_portrait_p{number:02}s": look for number, look in enumerate(COMMANDERS, 1)} | HEADS_ONLY
    for name, look in heads.items():
        yield centred(f"{name}.png", Scene().place(portrait(look), scale=HEAD / 128), HEAD)
    for number, look in enumerate(COMMANDERS, 1):
        svg = Scene().place(figure(look), scale=FIGURE_SCALE).svg(-170, -126, 340, 126 + round(WAIST * FIGURE_SCALE))
        yield Picture(f"player_portrait_p{number:02}.png", svg, alone=True)
