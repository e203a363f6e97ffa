"""The four classes of ship in a fight: firing, hitting and dying."""
from synthesis import *


def burst(shot, count, gap):
    return mix((shot * (1 - 0.12 * i)).at(i * gap) for i in range(count))


def wreck(seconds, seed):
    debris = mix((clank(note, 0.25) * 0.2).at(seconds * (0.15 + 0.1 * i)) for i, note in enumerate((610, 380, 820)))
    return blast(seconds, 4000, seed) + blast(seconds * 0.7, 1800, seed + 1).at(0.14) * 0.6 + debris


VOICES = {
    "self_gun/attack_cast": lambda: burst(noise(0.1).bandpass(1800, 600, 1).struck() + thump(260, 90, 0.09), 4, 0.085),
    "self_gun/attack_hit": lambda: burst(clank(740, 0.12) * 0.6 + blast(0.15, 5000) * 0.5, 3, 0.08),
    "self_gun/dead": lambda: wreck(0.8, 1),
    "self_tropedo/attack_cast": lambda: thump(240, 70, 0.2) + whoosh(1400, 350, 0.55),
    "self_tropedo/attack_hit": lambda: blast(0.7, 1600, 2),
    "self_tropedo/dead": lambda: wreck(1.1, 3),
    "self_missile/attack_cast": lambda: burst(thump(200, 90, 0.08) * 0.5 + whoosh(600, 3800, 0.4), 2, 0.13),
    "self_missile/attack_hit": lambda: burst(blast(0.5, 3600, 4), 2, 0.12),
    "self_missile/dead": lambda: wreck(1.4, 5),
    "self_laser/attack_cast": lambda: tone(2400, 0.5, SAW, to=260).lowpass(7000, 900, 3).tremolo(60, 0.4).struck(0.01),
    "self_laser/attack_hit": lambda: noise(0.45).bandpass(5000, 1200).tremolo(70, 0.6).struck() * 2 + thump() * 0.6,
    "self_laser/dead": lambda: wreck(1.8, 7),
}

fights = [effect(-17 if name.endswith("dead") else -21, name)(lambda voice=voice: voice().room(0.7, 0.2))
          for name, voice in VOICES.items()]
