"""Placing the base: the ghost that appears over the map, and the move confirmed."""
from synthesis import *


@effect(level=-23)
def map_placement_open():
    shimmer = tone(440, 0.5, SINE, to=660).tremolo(14, 0.4).fade(0.03, 0.35)
    return (shimmer * 0.6 + bell("D6", 0.6).at(0.08) * 0.5 + bell("A6", 0.5).at(0.18) * 0.35).room(0.8, 0.3)


@effect(level=-21)
def map_placement_confirm():
    lock = thump(220, 90, 0.18) + tone(520, 0.25, SQUARE, to=780).bandpass(1400, 900).fade(0.01, 0.2) * 0.4
    return (lock + bell("F6", 0.7).at(0.1) * 0.5).room(0.9, 0.3)
