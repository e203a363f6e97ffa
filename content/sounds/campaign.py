"""The campaign's screens: a chapter card that glides into place."""
from synthesis import *


@effect(level=-24)
def campaign_swipe():
    return (whoosh(300, 1800, 0.35) + bell("A5", 0.5).at(0.2) * 0.35).room(0.8, 0.3)
