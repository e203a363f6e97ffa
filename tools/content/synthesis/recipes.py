"""Marks functions as recipes, and turns what they make into WAV files of an even loudness."""
import io
import math
import sys
import wave
from array import array
from dataclasses import dataclass
from typing import Callable

from .clip import RATE, Clip, frames

CEILING = 0.89
INAUDIBLE = 0.002


@dataclass
class Recipe:
    """`level` is the loudness, in decibels below full scale, of the loudest tenth of a second."""
    name: str
    level: float
    channels: Callable[[], list[Clip]]
    # Where the sound lies among the resources: under sound/ by its name, unless a table names it elsewhere.
    path: str = ""

    def resource(self):
        return self.path or f"sound/{self.name}.wav"

    def render(self):
        channels = [clip.samples for clip in self.channels()]
        gain = min(10 ** (self.level / 20) / max(map(_loudness, channels)), CEILING / max(map(_peak, channels)))
        data = array("h", (round(sample * gain * 32767) for frame in zip(*channels) for sample in frame))
        if sys.byteorder == "big":
            data.byteswap()
        file = io.BytesIO()
        with wave.open(file, "wb") as writer:
            writer.setparams((len(channels), 2, RATE, 0, "NONE", ""))
            writer.writeframes(data.tobytes())
        return file.getvalue()


def effect(level=-17, name=None, path=""):
    """For a function that answers a Clip. The sound has the function's name unless another is given."""
    return lambda make: Recipe(name or make.__name__, level, lambda: [_trimmed(make().highpass(35))], path)


def music(level=-18):
    """For a function that answers a Song."""
    return lambda make: Recipe(make.__name__, level, lambda: make().channels())


def _peak(samples):
    return max(map(abs, samples))


def _loudness(samples):
    window = frames(0.1)
    return max(math.hypot(*samples[start:start + window]) for start in range(0, len(samples), window // 2)) / window ** 0.5


def _trimmed(clip):
    floor = _peak(clip.samples) * INAUDIBLE
    end = next(i for i in reversed(range(len(clip.samples))) if abs(clip.samples[i]) > floor)
    return Clip(clip.samples[:end + 1]).fade(0.0005, 0.01)
