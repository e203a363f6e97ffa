"""The campaign's screens: a chapter card that glides into place, and a level or chapter still locked."""
from synthesis import *


@effect(level=-24)
def campaign_swipe():
    return (whoosh(300, 1800, 0.35) + bell("A5", 0.5).at(0.2) * 0.35).room(0.8, 0.3)


@effect(level=-23)
def campaign_locked():
    return (clank("D4", 0.2) + blip("F4", 0.08).at(0.09) * 0.6).room()
