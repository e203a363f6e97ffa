"""The own fleets' list under the map's top bar: what each fleet is doing, on the disc inside its clock."""
from drawing import objects as o
from drawing.iso import BLUE, GOLD, HULL
from drawing.picture import centred, fitted
from drawing.ships import emblem

ICON = 44


def pictures():
    yield centred("map_troop_gathering.png", fitted(o.badged(o.drill(), o.arrow()), ICON - 2), ICON)
    yield centred("map_troop_moving.png", fitted(o.tilted(emblem("interceptor", HULL), 45), ICON - 4), ICON)
    yield centred("map_troop_rally.png", fitted(o.badged(o.banner(BLUE), o.swords()), ICON - 2), ICON)
    yield centred("map_troop_speedup.png", fitted(o.tilted(o.chevrons(GOLD, GOLD), -90), 30), 34)
    yield centred("map_troop_recall.png", fitted(o.turning_arrow(), 30), 34)
