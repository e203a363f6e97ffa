"""The opening story: its two scores, and the launch flash that every shot of its fight makes."""
from synthesis import *


@music(level=-18)
def tutorial():
    """Out of the dusk: a slow pulse that gathers into the call of the game's theme and the alarm's minor turn, and then
    a quieter bed for the bridge's talk, which the fight's own sounds ride over."""
    song = Song(tempo=84, bars=28)
    song.play(pad, """D3+A3+E4 | - | Bb2+F3+D4 | - | G2+D3+Bb3 | - | A2+E3+C#4 | - |
                      D3+A3+F4 | C3+G3+E4 | Bb2+F3+D4 | A2+E3+C#4 | G2+D3+Bb3 | A2+E3+C#4 | D3+A3+F4 | A2+E3+C#4 |
                      D3+A3+F4 | - | Bb2+F3+D4 | - | G2+D3+Bb3 | - | A2+E3+C#4 | - | D3+A3+F4 | - | A2+E3+C#4 | -""",
              0.3, pan=-0.2, room=0.8)
    roots = "D2 D2 Bb1 Bb1 G1 G1 A1 A1 D2 C2 Bb1 A1 G1 A1 D2 A1".split()
    song.play(bass, "|".join(f"{root} . . {root} . . {root} ." for root in roots), 0.28, room=0.1, end=16)
    bed = "D2 D2 Bb1 Bb1 G1 G1 A1 A1 D2 D2 A1 A1".split()
    song.play(bass, "|".join(f"{root} - - - . . {root} ." for root in bed), 0.22, room=0.1, start=16)
    song.play(bell, "D5 . A5 . | E6 . . . | . | . | D6 . A5 . | F5 . . . | . | .", 0.2, pan=0.35, room=0.9,
              ring=2.4, echo=1.5, end=8)
    song.play(brass, """D4 - - A4 E5 - - - | F5 - E5 - D5 - - - | D5 - - C5 Bb4 - - - | A4 - - - - - . . |
                        G4 - A4 - Bb4 - D5 - | E5 - - - C#5 - - . | D5 - - - - - . . | A4 - - - - - . .""",
              0.34, room=0.6, start=8, end=16)
    song.play(kick, "x . . . x . . . | x . . . x . o o", 0.4, room=0.2, start=4, end=16)
    song.play(snare, ". . . . x . . . | . . . . x . o x", 0.16, pan=0.2, start=8, end=16)
    song.play(hat, ". o x o . o x o", 0.06, pan=0.5, start=4, end=16)
    song.play(pluck, "D4 . A4 . F4 . E4 . | Bb3 . F4 . D4 . . .", 0.16, pan=0.4, ring=0.6, echo=0.75, start=16)
    song.play(bell, ". | A5 . . . | . | E6 . D6 .", 0.12, pan=-0.35, room=0.9, ring=2.4, start=16)
    return song


@music(level=-18)
def tutorial1():
    """The fall and the landing: a driving ostinato that breaks off, and a calm that opens in D major at the end."""
    song = Song(tempo=104, bars=12)
    song.play(pluck, "|".join(["D4 A4 D5 A4 F4 A4 D5 A4", "Bb3 F4 Bb4 F4 D4 F4 Bb4 F4",
                               "C4 G4 C5 G4 E4 G4 C5 G4", "A3 E4 A4 E4 C#4 E4 A4 E4"]), 0.26, pan=0.35, ring=0.5,
              echo=0.75, end=8)
    song.play(bass, "D2 D2 D2 D2 D2 D2 D2 D2 | Bb1 Bb1 Bb1 Bb1 Bb1 Bb1 Bb1 Bb1 | C2 C2 C2 C2 C2 C2 C2 C2 | "
                    "A1 A1 A1 A1 A1 A1 A1 A1", 0.26, room=0.05, end=8)
    song.play(kick, "x . x . x . x . | x . x . x x x x", 0.42, room=0.2, end=8)
    song.play(snare, ". . x . . . x . | . . x . . x x x", 0.18, pan=0.2, start=4, end=8)
    song.play(pad, "D3+F#3+A3+E4 | G2+D3+B3+F#4 | D3+F#3+A3+E4 | A2+E3+C#4+A4", 0.3, pan=-0.2, room=0.9, start=8)
    song.play(bell, "F#5 . A5 . | D6 . . . | E6 . C#6 . | A5 . . .", 0.22, pan=0.3, room=0.9, ring=2.6, start=8)
    return song


@effect(level=-22, name="attack_cast", path="attack_cast.wav")
def attack_cast():
    """A weapon's charge snaps free: a bright crack over a short rising whine."""
    return (tone(600, 0.18, SAW, to=2400).lowpass(5200).struck(0.01) * 0.6 + noise(0.08).bandpass(3200, 900).struck()
            + thump(220, 80, 0.12) * 0.5).room(0.4, 0.15)
