"""The world map: a base that warps away, and one that arrives."""
from synthesis import *


@effect(level=-20)
def map_citywarp_start():
    rise = tone(180, 1.1, SAW, to=900).bandpass(1200, 1400).tremolo(23, 0.5).fade(0.05, 0.5)
    return (rise + noise(1.1).bandpass(3000, 2500, 1).fade(0.3, 0.6) * 0.4 + bell("E6", 0.8).at(0.7) * 0.5).room(1.2, 0.4)


@effect(level=-20)
def map_citywarp_end():
    fall = tone(900, 0.8, SAW, to=160).bandpass(1200, 1400).tremolo(19, 0.5).fade(0.02, 0.4)
    return (fall + thump(160, 60, 0.3).at(0.55) + bell("A5", 0.9).at(0.6) * 0.5).room(1.2, 0.4)


# A tap on the map: a base, anything else, an alien; and a button of the tile's menu.
@effect(level=-22)
def map_selectcity():
    return (melody(blip, "C5 G5", 0.05, 0.14) + thump(200, 90, 0.1) * 0.5 + bell("C6", 0.5).at(0.08) * 0.3).room(0.6, 0.25)


@effect(level=-22)
def map_selectother():
    return (melody(blip, "E5 B5", 0.045, 0.12) + bell("B5", 0.4).at(0.06) * 0.25).room(0.5, 0.2)


@effect(level=-21)
def map_selectmonster():
    growl = tone(110, 0.35, SAW, to=70).bandpass(500, 300).tremolo(27, 0.6).fade(0.02, 0.2)
    return (growl + melody(blip, "A4 D#5", 0.05, 0.1) * 0.6).room(0.6, 0.3)


@effect(level=-22)
def map_selectmenu_confirm():
    return (blip("G5", 0.07) + blip("D6", 0.09).at(0.05) + thump(240, 120, 0.06) * 0.4).room(0.4, 0.2)


# Fleets join battle at a target on the map: engines dive in under a burst of guns.
@effect(level=-20)
def map_battle():
    dive = engine(180, 620, 1.1) + whoosh(600, 3200, 0.9) * 0.5
    guns = mix((blast(0.12, 5200, i) * (0.7 - 0.08 * i)).at(0.35 + i * 0.11) for i in range(6))
    return (dive + guns + thump(120, 50, 0.35).at(0.3) * 0.6).room(0.8, 0.3)
