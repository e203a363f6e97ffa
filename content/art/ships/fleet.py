"""Every ship and defence: a tile's picture under the table's name, and that name with "_large" for the big views."""
from art.ships.defences import DEFENCES, base_cannon
from drawing import objects
from drawing.iso import HULL, ORANGE, Scene
from drawing.picture import centred, fitted
from drawing.ships import SHIP_CLASSES, emblem, ship

TILE, LARGE = 96, 360
BANK = "rotate(38)"     # a ship on the diagonal fills a square best
CLASS_ICONS = {1: "interceptor", 4: "frigate", 3: "cruiser", 2: "destroyer"}


def units():
    """Name and scene, within 200 x 200."""
    for ship_class in SHIP_CLASSES:
        for tier in range(1, 11):
            yield f"{ship_class.title()}_shipbig_Ship{tier}", fitted(Scene().place(ship(ship_class, tier), transform=BANK), 158 + tier * 4, glow_reach=0.9)
    for kind, draw in DEFENCES.items():
        for tier in range(1, 6):
            yield f"defense_{kind}{tier}", fitted(draw(tier), 150 + tier * 9, glow_reach=0.8)
    for side in (1, 2):
        yield f"defense_cannon{side}", fitted(base_cannon(side), 190)


def pictures():
    for name, scene in units():
        yield centred(f"{name}.png", Scene().place(scene, scale=TILE / 200), TILE)
        yield centred(f"{name}_large.png", Scene().place(scene, scale=LARGE / 200), LARGE, alone=True)
    for number, ship_class in CLASS_ICONS.items():
        yield centred(f"fleetinfo_jztb{number:02}.png", fitted(emblem(ship_class), 38), 40)
    yield centred("fleetinfo_jztb05.png", fitted(objects.shield(ORANGE, HULL, objects.target(HULL)), 38), 40)
