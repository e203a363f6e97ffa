"""The icons that the city shows for a recommended pack and for a running event."""
from drawing import objects as o
from drawing.iso import AMBER, BLUE, GOLD, GREEN, ORANGE, RED, VIOLET, Scene
from drawing.picture import centred, fitted


def pictures():
    for name, paint, mark in (("base", BLUE, o.hammer()), ("war", RED, o.swords()), ("science", VIOLET, o.flask()), ("forge", ORANGE, o.anvil())):
        s = Scene()
        s.glow((0, 0), 48, AMBER, 0.8)
        yield centred(f"pack_icon_{name}.png", s.place(o.badged(o.gift(paint, GOLD), mark, 82)), 96)
    for number, (paint, mark) in enumerate(((GREEN, o.alien()), (BLUE, o.bright_star()), (VIOLET, o.world()), (RED, o.crown()), (ORANGE, o.target())), 2):
        yield centred(f"Allianceactivites_tb{number:02}.png", fitted(o.medal(paint, mark, GOLD), 76), 80)
