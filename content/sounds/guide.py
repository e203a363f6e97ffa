"""The guide. Its dialogue comes in over the radio: a short burst of static, then two soft pips."""
from synthesis import *


@effect(level=-24)
def tutorail_Transmission():
    static = noise(0.14, seed=3).bandpass(2600).fade(0.01, 0.08) * 0.4
    return (static + melody(blip, "A5 D6", 0.07, 0.09).at(0.1)).room(0.3, 0.08)
