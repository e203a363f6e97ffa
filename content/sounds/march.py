"""A fleet that sets out, and a fight refused for want of energy."""
from synthesis import *


@effect(level=-19)
def map_selectmenu_troopsent():
    lift = engine(90, 260, 0.9).fade(0.02, 0.4)
    return (lift + whoosh(400, 2400, 0.6).at(0.15) * 0.5 + melody(brass, "D4 A4", 0.12, 0.35).at(0.05) * 0.6).room(0.8, 0.3)


@effect(level=-22)
def city_notenoughenegry():
    return (melody(blip, "A4 F4", 0.11, 0.14) + tone(110, 0.3, SAW, to=70).lowpass(500).fade(0.01, 0.2).at(0.2) * 0.5).room()
