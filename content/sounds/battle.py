"""A campaign fight: the fleets' arrival, the boss's weapons and alarm, wrecks, and the fight's music."""
from synthesis import *


@effect(level=-19)
def ig_intobattle():
    return (engine(90, 260, 1.1) * 0.6 + whoosh(300, 2600, 0.9) * 0.5 + thump(120, 45, 0.4).at(0.85)).room(0.6, 0.2)


def crash(seconds, brightness, seed):
    debris = mix((clank(note, 0.22) * 0.18).at(seconds * (0.2 + 0.12 * i)) for i, note in enumerate((540, 330, 760)))
    return (blast(seconds, brightness, seed) + thump(90, 30, seconds * 0.6) * 0.7 + debris).room(0.8, 0.25)


battle_shipcrash1 = effect(-18, "battle_shipcrash1")(lambda: crash(1.0, 3200, 11))
battle_shipcrash2 = effect(-18, "battle_shipcrash2")(lambda: crash(1.3, 2200, 12))
battle_shipcrash3 = effect(-18, "battle_shipcrash3")(lambda: crash(1.1, 2800, 13))
battle_shipcrash4 = effect(-18, "battle_shipcrash4")(lambda: crash(1.6, 1800, 14))


@effect(level=-20)
def boss_crab_gunfire():
    shot = noise(0.08).bandpass(900, 300, 1).struck() + thump(180, 60, 0.1)
    return mix((shot * (1 - 0.05 * i)).at(i * 0.1) for i in range(8)).room(0.5, 0.2)


@effect(level=-20)
def tutorail_enemymissile():
    return mix((thump(150, 70, 0.1) * 0.5 + whoosh(500, 3000, 0.5)).at(i * 0.12) for i in range(3)).room(0.6, 0.2)


@effect(level=-19)
def boss_crab_laser():
    charge = tone(180, 0.6, SAW, to=900).lowpass(2000, 6000).fade(0.3, 0.05)
    beam = (tone(900, 1.2, SAW, to=620).lowpass(5000, 1800, 2).tremolo(40, 0.5) + noise(1.2).bandpass(3000) * 0.3)
    return (charge + beam.fade(0.02, 0.4).at(0.55)).room(0.7, 0.25)


@effect(level=-19)
def tutorail_shotship():
    return (engine(160, 520, 1.4) + whoosh(800, 4000, 1.2) * 0.5).room(0.6, 0.2)


@effect(level=-18)
def map_alarm():
    wail = mix((tone("A4", 0.42, SQUARE, to="D5").lowpass(2600) * 0.5).at(i * 0.5) for i in range(4))
    return (wail + thump(90, 40, 0.3) * 0.6).room(0.5, 0.2)


@music(level=-19)
def battle_bgm1():
    """A fight: driving, in D minor, on the theme's rising call."""
    song = Song(tempo=132, bars=8)
    roots = "D2 D2 Bb1 Bb1 F2 F2 C2 A1".split()
    song.play(bass, "|".join(f"{root} {root} . {root} {root} . {root} {root}" for root in roots), 0.32, room=0.05)
    song.play(pad, "D3+A3+F4 | D3+A3+F4 | Bb2+F3+D4 | Bb2+F3+D4 | F3+A3+C4 | F3+A3+C4 | C3+G3+E4 | A2+E3+C#4",
              0.22, pan=-0.2, room=0.6)
    song.play(brass, "D4 - A4 - E5 - - - | F5 - E5 D5 - - . . | D5 - F5 - Bb5 - - - | A5 - F5 D5 - - . . |"
                     "C5 - F5 - A5 - - - | G5 - F5 E5 - - . . | E5 - G5 - C6 - - - | C#6 - - - A5 - . .", 0.3, room=0.5)
    song.play(kick, "x . . x x . . . | x . . x x . x .", 0.42, room=0.2)
    song.play(snare, ". . x . . . x . | . . x . . . x x", 0.2, pan=0.15)
    song.play(hat, "x x x x x x x x | x x x x x x x x", 0.08, pan=0.3)
    return song


@music(level=-19)
def battle_bgm2():
    """Another fight: lower and heavier, the call answered by the bass."""
    song = Song(tempo=120, bars=8)
    roots = "A1 A1 F1 F1 G1 G1 E1 E1".split()
    song.play(bass, "|".join(f"{root} . {root} {root} . {root} {root} ." for root in roots), 0.34, room=0.05)
    song.play(pad, "A2+E3+C4 | A2+E3+C4 | F2+C3+A3 | F2+C3+A3 | G2+D3+Bb3 | G2+D3+Bb3 | E2+B2+G#3 | E2+B2+G#3",
              0.24, pan=0.2, room=0.7)
    song.play(pluck, "A4 E5 A5 E5 C5 E5 A4 E5 | " * 2 + "F4 C5 F5 C5 A4 C5 F4 C5 | " * 2 +
              "G4 D5 G5 D5 Bb4 D5 G4 D5 | " * 2 + "E4 B4 E5 B4 G#4 B4 E4 B4 | E4 B4 E5 B4 G#4 B4 E5 G#5", 0.22,
              pan=-0.3, ring=0.5, echo=0.6)
    song.play(kick, "x . . . x . x . | x . . . x . . x", 0.44, room=0.2)
    song.play(snare, ". . x . . . x . | . . x . . x x x", 0.2)
    return song


@music(level=-18)
def battle_win():
    """The result: the call, rising to a bright close, once."""
    song = Song(tempo=100, bars=3)
    song.play(brass, "D4 A4 E5 - | F5 - A5 - | D6 - - -", 0.4, room=0.7)
    song.play(pad, "D3+A3+F4 | Bb2+F3+D4 | D3+A3+F#4", 0.26, room=0.8)
    song.play(bell, "D5 A5 E6 - | . . . . | D6 - - -", 0.24, room=0.9, ring=2)
    song.play(kick, "x . . . | x . . . | x . . .", 0.36)
    return song
