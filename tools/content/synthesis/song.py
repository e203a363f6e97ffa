"""Looping music, written as lines of steps."""
import functools
import math

from .clip import Clip, add_into, frames

ROOM_SECONDS = 3.2


class Song:
    """Bars of four beats. Whatever rings on past the last bar is heard under the first, so the loop has no seam."""

    def __init__(self, tempo, bars):
        self.bar_seconds = 4 * 60 / tempo
        self.bars = bars
        self.left, self.right, self.send = [], [], []

    def play(self, voice, line, gain, pan=0.0, room=0.4, ring=None, echo=None, start=0, end=None):
        """Repeats a line from bar `start` up to bar `end`.

        Bars are divided by "|" and share their time equally among their steps. A step is a note, a chord ("D3+A3"),
        "-" to hold the last one or "." to rest; "x" and the softer "o" strike a drum. `ring` lets every note sound
        for that many seconds, and `echo` repeats the part after that many beats.
        """
        sound = functools.cache(lambda note, seconds: self._sound(voice, note, seconds))
        part = []
        for time, seconds, chord in self._steps(line, start, end or self.bars):
            for note in chord.split("+"):
                add_into(part, frames(time), sound(note, ring or round(seconds, 3)).samples)
        clip = Clip(part).echo(echo * self.bar_seconds / 4) if echo else Clip(part)
        angle = (pan + 1) * math.pi / 4
        for bus, share in ((self.left, math.cos(angle)), (self.right, math.sin(angle)), (self.send, room)):
            add_into(bus, 0, (clip * (gain * share)).samples)

    def channels(self):
        send = Clip(self.send).highpass(160)
        return [self._looped(Clip(dry) + send.reverberation(ROOM_SECONDS, side))
                for side, dry in enumerate((self.left, self.right))]

    @staticmethod
    def _sound(voice, note, seconds):
        return voice() * (1 if note == "x" else 0.45) if note in "xo" else voice(note, seconds)

    def _steps(self, line, start, end):
        bars = [bar.split() for bar in line.split("|")]
        notes = []
        for bar in range(start, end):
            steps = bars[(bar - start) % len(bars)]
            length = self.bar_seconds / len(steps)
            for index, step in enumerate(steps):
                if step == "-":
                    notes[-1][1] += length
                else:
                    notes.append([bar * self.bar_seconds + index * length, length, step])
        return [note for note in notes if note[2] != "."]

    def _looped(self, clip):
        length = frames(self.bars * self.bar_seconds)
        loop = [0.0] * length
        for start in range(0, len(clip.samples), length):
            add_into(loop, 0, clip.samples[start:start + length])
        return Clip(loop)
