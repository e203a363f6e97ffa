"""The looks of a base: its pictures for the world map and the skin screen, its tiles, and the items that grant it."""
from art.bases.stations import SKINS, ruined, standard
from drawing import objects
from drawing.iso import BLUE
from drawing.picture import Picture, centred, fitted

# The animations count on this: the island's middle is 80 above the lower edge.
CANVAS = (-136, -180, 272, 260)


def pictures():
    for size in range(1, 7):
        yield Picture(f"base_standard_{size}.png", standard(size).svg(*CANVAS), sheet="standard")
    yield centred("jdpf_tb00.png", fitted(standard(3), 90), 96, sheet="tiles")
    yield Picture("base_ruined.png", ruined().svg(*CANVAS), sheet="standard")
    for number, draw in enumerate(SKINS, 1):
        yield Picture(f"base_skin_{number}.png", draw().svg(*CANVAS), sheet="skins")
        yield centred(f"jdpf_tb{number:02}.png", fitted(draw(), 90), 96, sheet="tiles")
        yield centred(f"item_icon_skin{number}.png", objects.badged(draw(), objects.clock(BLUE), 80), 96, sheet="tiles")
