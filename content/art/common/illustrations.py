"""The pictures of the common dialogs, and the icons of the event buttons."""
from drawing import objects as o
from drawing.currencies import credits_icon
from drawing.iso import GLASS, GOLD, HULL, VIOLET
from drawing.picture import centred, fitted


def pictures():
    for name, scene, side in (
        ("picture_reward_chest", o.chest(), 148),
        ("picture_finish_now", o.badged(o.clock(), o.chevrons(GLASS, HULL)), 112),
        ("picture_supply_drop", o.parachute(), 112),
        ("picture_skip", o.badged(o.crest(), o.chevrons(GOLD, HULL)), 112),
        ("icon_purchase_event", o.badged(o.chest(VIOLET, GOLD), credits_icon()), 64),
        ("icon_benefits", o.gift(), 64),
    ):
        yield centred(f"{name}.png", fitted(scene, side - 6), side)
