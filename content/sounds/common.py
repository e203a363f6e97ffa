"""The interface. Its tunes keep to the notes of D minor and F major, so that they sit well on the music."""
from synthesis import *


@effect(level=-27)
def common_click_feedback():
    return blip("A5", 0.06, to="F5") + blip("D7", 0.025) * 0.3 + noise(0.012).bandpass(4000).struck(0.0005) * 0.5


@effect()
def common_buyitem():
    coins = mix((clank(note, 0.16) * 0.35).at(i * 0.045) for i, note in enumerate((2350, 2800, 2500)))
    return (coins + melody(bell, "C6 F6", 0.085, 0.7).at(0.06)).room()


@effect(level=-19)
def common_shop_refresh_success():
    return (whoosh(700, 5000, 0.28) * 0.5 + melody(pluck, "F5 G5 A5 C6", 0.05, 0.35).at(0.12)).room()


@effect(level=-19)
def city_buzzerror():
    def buzz(note, seconds):
        beating = tone(note, seconds, SQUARE) + tone(pitch(note) * 1.02, seconds, SAW)
        return beating.lowpass(1500).fade(0.006, 0.04)
    return (buzz("Bb3", 0.1) + buzz("F3", 0.2).at(0.13)).room(0.4, 0.12)


@effect(level=-15)
def logo_voice():
    swell = whoosh(200, 3500, 0.45) * 0.5
    chord = mix(brass(note, 0.9) for note in ("D3", "A3", "D4", "E4", "A4")) * 0.35
    return (swell + (thump(110, 40, 0.9) + chord + melody(bell, "D5 A5 E6", 0.12, 1.4) * 0.6).at(0.36)).room(1.8, 0.4)
