"""The fleet's screens: repairs, the overview's sections, a ship's details and dismissal."""
from drawing import objects
from drawing.iso import GLASS, GOLD, GREEN, HULL, ORANGE, RED, Scene
from drawing.landscape import sky
from drawing.picture import Picture, centred, fitted
from drawing.ships import emblem

ICON = 44


def pictures():
    yield centred("repair_wrench.png", fitted(objects.wrench(ORANGE), 40), ICON)
    yield centred("repair_all_good.png", fitted(objects.badged(emblem("cruiser"), objects.check(GREEN), 140), 136), 144)

    # The overview's sections, in their order: at home, out, stationed here, damaged, defences.
    yield centred("fleet_section_home.png", fitted(objects.shield(GLASS, HULL, emblem("interceptor")), 38), ICON)
    yield centred("fleet_section_out.png", fitted(objects.rocket(), 38), ICON)
    yield centred("fleet_section_guests.png", fitted(objects.crest(), 40), ICON)
    yield centred("fleet_section_damaged.png", fitted(objects.badged(emblem("frigate"), objects.wrench(ORANGE)), 40), ICON)
    yield centred("fleet_section_defences.png", fitted(objects.target(RED), 38), ICON)
    yield centred("fleet_fold_arrow.png", fitted(objects.chevrons(GOLD), 22), 28)

    yield centred("fleet_dismiss.png", fitted(objects.badged(emblem("destroyer"), objects.forbidden()), 40), ICON)
    yield centred("fleet_upkeep.png", fitted(objects.battery(GREEN), 36), ICON)

    # The night sky before which the detail shows its ship.
    backdrop = Scene().place(sky(236, 236, 40))
    yield Picture("fleet_detail_backdrop.png", backdrop.svg(0, 0, 236, 236), density=1)
