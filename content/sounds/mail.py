"""The mailbox."""
from synthesis import *


@effect(level=-21)
def common_deletemail():
    return (whoosh(4200, 500, 0.24) * 0.6 + melody(pluck, "A5 D5", 0.07, 0.25).at(0.1)).room()


@effect(level=-21)
def common_openmail():
    paper = noise(0.16).bandpass(2600).fade(0.01, 0.12) * 0.45
    return (whoosh(600, 3800, 0.2) * 0.4 + paper + melody(pluck, "D5 A5", 0.06, 0.3).at(0.08)).room()
