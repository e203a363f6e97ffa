"""The benefit centre's lucky wheel: the tick of its light from slot to slot, and the chime where it stops."""
from synthesis import *


@effect(level=-26)
def benefit_wheel_scrolling():
    return blip("A5", 0.03, to="D6") + noise(0.01).bandpass(5000).struck(0.0005) * 0.4


@effect(level=-17)
def benefit_wheel_end():
    chord = mix(bell(note, 0.9) for note in ("D5", "F5", "A5", "D6")) * 0.45
    return (melody(pluck, "A4 D5 F5", 0.06, 0.3) + chord.at(0.18) + sparkle("F6 A6 D7", 0.4, 6).at(0.22) * 0.2).room()
