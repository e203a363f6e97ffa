"""The looping music. All of it grows from one rising call, D A E, which the logo's chime plays first."""
from synthesis import *


@music(level=-17)
def splash():
    """The login screen: a slow march in D minor."""
    song = Song(tempo=84, bars=12)
    song.play(pad, """D3+A3+F4 | Bb2+F3+D4 | F3+A3+C4 | C3+G3+E4 | D3+A3+F4 | Bb2+F3+D4 | F3+A3+C4 | C3+G3+E4 |
                      G3+Bb3+D4 | Bb2+F3+D4 | A2+E3+D4 | A2+E3+C#4""", 0.3, pan=-0.15, room=0.6)
    roots = "D2 Bb1 F2 C2 D2 Bb1 F2 C2 G1 Bb1 A1 A1".split()
    song.play(bass, "|".join(f"{root} - - {root} {root} - {root} {root}" for root in roots), 0.3, room=0.05)
    figures = {"Dm": "D4 A4 D5 A4 F4 A4 E5 A4", "Bb": "D4 F4 Bb4 F4 D5 F4 Bb4 F4", "F": "C4 F4 A4 F4 C5 F4 A4 F4",
               "C": "C4 G4 C5 G4 E4 G4 D5 G4", "Gm": "D4 G4 Bb4 G4 D5 G4 Bb4 G4", "A": "E4 A4 E5 A4 E4 A4 E5 A4"}
    song.play(pluck, "|".join(figures[chord] for chord in "Dm Bb F C Dm Bb F C Gm Bb A A".split()), 0.3,
              pan=0.4, ring=0.6, echo=0.75)
    song.play(bell, "D5 A5 E6 - | F6 - D6 - | C6 - A5 - | G5 - - -", 0.2, pan=-0.35, room=0.8, ring=2.2, end=4)
    song.play(brass, """D4 - - A4 E5 - - - | F5 - - E5 D5 - - - | C5 - - A4 F4 - A4 C5 | G4 - - - - - . . |
                        G4 - - A4 Bb4 - D5 - | F5 - - E5 D5 - F5 - | E5 - - - D5 - - - | C#5 - - - A4 - - .""",
              0.36, room=0.6, start=4)
    song.play(kick, "x . . o x . . . | x . . o x . o o", 0.4, room=0.25)
    song.play(snare, ". . . . x . . . . . . . x . o o | . . . . x . . o . . o . x o o o", 0.18, pan=0.2, start=4)
    return song


@music(level=-21)
def main_city():
    """The base: calm and hopeful, and sparse enough to be heard for an hour."""
    song = Song(tempo=76, bars=16)
    harmony = {  # bass, pad, figure
        "F": ("F2", "F3+C4+E4+A4", "F4 C5 . G5 . C5 A4 ."),
        "Am": ("A1", "E3+A3+C4+G4", "A4 E5 . G5 . E5 C5 ."),
        "Bb": ("Bb1", "F3+Bb3+D4+A4", "Bb4 F5 . A5 . F5 D5 ."),
        "C": ("C2", "G3+C4+D4+G4", "G4 C5 . G5 . D5 C5 ."),
        "Dm": ("D2", "F3+A3+C4+E4", "D4 A4 . E5 . A4 F4 ."),
        "Gm": ("G1", "F3+Bb3+D4+G4", "G4 D5 . F5 . D5 Bb4 ."),
    }
    bars = [harmony[chord] for chord in "Dm Bb F C Dm Bb F C Bb C Am Dm Gm Bb C C".split()]
    song.play(bass, "|".join(f"{root} - - - - {root} - -" for root, _, _ in bars), 0.24, room=0.05)
    song.play(pad, "|".join(chord for _, chord, _ in bars), 0.22, pan=-0.2, room=0.7)
    song.play(pluck, "|".join(figure for _, _, figure in bars), 0.24, pan=0.4, room=0.5, ring=0.8, echo=0.75)
    song.play(bell, """D5 . A5 . E6 . . . | D6 . . . . . C6 D6 | A5 . . . . . F5 A5 | G5 . . . . . . . |
                       F5 . . G5 A5 . D6 . | C6 . . . G5 . . . | E6 . . D6 C6 . A5 . | A5 . . . . . F5 G5 |
                       Bb5 . . A5 G5 . D5 . | F5 . . G5 A5 . . . | G5 . . . . . . . | .""",
              0.3, pan=-0.25, room=0.8, ring=2.6, start=4)
    song.play(kick, "o . . . . o . .", 0.4, room=0.1, start=4, end=15)
    song.play(hat, ". o x . . o x o", 0.07, pan=0.5, start=8, end=15)
    return song


@music(level=-21)
def starmap():
    """The kingdom: wide and watchful, over a pulse like a scanner's."""
    song = Song(tempo=92, bars=16)
    song.play(pad, """D3+A3+E4 | - | Bb2+F3+D4+A4 | - | G2+D3+Bb3+F4 | - | A2+E3+D4 | A2+E3+C4""", 0.3, room=0.8)
    roots = "D2 D2 Bb1 Bb1 G1 G1 A1 A1".split()
    song.play(bass, "|".join(f"{root} . {root} {root} . {root} {root} ." for root in roots), 0.26, room=0.1)
    song.play(bell, "A5 . . . | . | . . D6 . | . | A5 . . . | . | . . E6 . | .", 0.16, pan=0.5, room=0.9, ring=1.5,
              echo=1.5)
    song.play(pluck, "D4 . A4 D4 . E4 . A4", 0.22, pan=-0.45, ring=0.45, echo=0.75, start=4)
    song.play(brass, "D3 - A3 - | E4 - - - | F4 - - E4 | D4 - - . | Bb3 - D4 - | G4 - F4 - | E4 - - - | - - . .", 0.3,
              pan=0.15, room=0.8, start=8)
    song.play(kick, "x . . o . . . . | x . . o . . o .", 0.3, room=0.3)
    song.play(hat, "o . x o . o x .", 0.06, pan=0.3, start=8)
    return song
