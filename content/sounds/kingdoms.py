"""The map of kingdoms: a kingdom chosen and the jump to its map; the conditions of a move abroad, met or not."""
from synthesis import *


@effect(level=-20)
def kingdom_enter():
    rise = tone(180, 0.7, SINE, to=720).fade(0.05, 0.4) * 0.5
    sweep = noise(0.6).bandpass(1800, 1600).fade(0.2, 0.35) * 0.25
    return (rise + sweep + bell("A5", 0.8).at(0.35) * 0.5 + bell("D6", 0.7).at(0.45) * 0.4).room(0.9, 0.35)


@effect(level=-22)
def immigrant_open():
    return (tone(520, 0.3, SINE, to=640).fade(0.02, 0.25) * 0.5 + bell("F5", 0.6).at(0.06) * 0.45).room(0.7, 0.3)
