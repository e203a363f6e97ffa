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
