"""The air supply's drops. Its tunes keep to the notes of D minor."""
from synthesis import *


@effect(level=-16)
def city_airsupply_cri():
    # A drop that comes multiplied: a swell, a low hit, and a bright run that climbs over it.
    swell = whoosh(300, 4200, 0.35) * 0.45
    hit = (thump(180, 45, 0.35) + blast(0.5, 2400, seed=3) * 0.35).at(0.3)
    run = melody(bell, "D5 F5 A5 D6 F6", 0.06, 0.9).at(0.32)
    glitter = sparkle("A6 D7 F7", 0.9, 14, seed=5).at(0.4) * 0.35
    return (swell + hit + run + glitter).room()
