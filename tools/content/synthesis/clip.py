"""Mono sound as a list of samples: where it comes from, and what can be done to it."""
import functools
import math
import random
import re
from itertools import accumulate
from operator import add, mul

RATE = 32000
TABLE = 2048

# A wave is the strength of its nth harmonic.
SINE = lambda n: n == 1
SAW = lambda n: 0.6 / n
SQUARE = lambda n: n % 2 / n
TRIANGLE = lambda n: n % 2 * (-1) ** (n // 2) / n ** 2


def frames(seconds):
    return round(seconds * RATE)


def pitch(note):
    """The frequency of a name such as "F#4" or "Bb2". A number is one already."""
    if not isinstance(note, str):
        return note
    letter, accidental, octave = re.fullmatch(r"([A-G])([#b]?)(\d)", note).groups()
    semitone = "C.D.EF.G.A.B".index(letter) + {"#": 1, "b": -1, "": 0}[accidental] + 12 * int(octave)
    return 440 * 2 ** ((semitone - 57) / 12)


def glide(start, end, count):
    """`count` frequencies that move by equal musical steps."""
    if end is None:
        return [start] * count
    ratio = (end / start) ** (1 / count)
    return list(accumulate([ratio] * (count - 1), mul, initial=start))


@functools.cache
def wavetable(wave, harmonics):
    partials = [(n, wave(n)) for n in range(1, harmonics + 1) if wave(n)]
    return [sum(gain * math.sin(math.tau * n * i / TABLE) for n, gain in partials) for i in range(TABLE)]


def tone(note, seconds, wave=SINE, to=None, bend=None):
    """A note that may glide `to` another. `bend` is a clip that shifts it by fractions of its frequency."""
    start, end = pitch(note), pitch(to)
    steps = glide(start, end, frames(seconds))
    if bend:
        steps = [step * (1 + shift) for step, shift in zip(steps, bend.lasting(seconds).samples)]
    # Harmonics above half the sample rate would fold back as a whistle.
    table = wavetable(wave, max(1, min(32, int(RATE * 0.45 / max(start, end or 0)))))
    scale = TABLE / RATE
    return Clip([table[int(phase * scale) % TABLE] for phase in accumulate(steps)])


def noise(seconds, seed=0):
    draw = random.Random(seed).random
    return Clip([2 * draw() - 1 for _ in range(frames(seconds))])


def add_into(target, start, samples):
    end = start + len(samples)
    target.extend([0.0] * (end - len(target)))
    target[start:end] = map(add, target[start:end], samples)


def mix(clips):
    total = []
    for clip in clips:
        add_into(total, 0, clip.samples)
    return Clip(total)


class Clip:
    """Every operation makes a new clip. `a + b` plays both, and `a * x` scales by a number or by another clip."""

    def __init__(self, samples):
        self.samples = samples

    @property
    def seconds(self):
        return len(self.samples) / RATE

    def __add__(self, other):
        return mix([self, other])

    def __mul__(self, factor):
        if isinstance(factor, Clip):
            return Clip(list(map(mul, self.samples, factor.samples)))
        return Clip([sample * factor for sample in self.samples])

    def at(self, seconds):
        return Clip([0.0] * frames(seconds) + self.samples)

    def lasting(self, seconds):
        count = frames(seconds)
        return Clip(self.samples[:count] + [0.0] * (count - len(self.samples)))

    def reversed(self):
        return Clip(self.samples[::-1])

    def fade(self, rise, fall):
        """Smooth ramps, in seconds, at both ends."""
        samples = self.samples[:]
        for length, index in ((rise, lambda i: i), (fall, lambda i: -1 - i)):
            count = min(frames(length), len(samples))
            for i in range(count):
                samples[index(i)] *= math.sin(math.pi / 2 * i / count) ** 2
        return Clip(samples)

    def struck(self, rise=0.002):
        """Dies away over its whole length, like something that was hit."""
        return (self * Clip(glide(1, 0.005, len(self.samples)))).fade(rise, self.seconds / 8)

    def tremolo(self, rate, depth=0.5, to=None):
        return self * Clip([1 - depth * (1 + wave) / 2 for wave in tone(rate, self.seconds, to=to).samples])

    def drive(self, amount):
        return Clip([math.tanh(sample * amount) for sample in self.samples])

    def lowpass(self, cutoff, to=None, resonance=0.7):
        return self._filtered(cutoff, to, resonance, low=1, band=0)

    def bandpass(self, centre, to=None, resonance=2):
        return self._filtered(centre, to, resonance, low=0, band=1 / resonance)

    def highpass(self, cutoff):
        return self + self._filtered(cutoff, None, 0.7, low=-1, band=-1 / 0.7)

    def _filtered(self, cutoff, to, resonance, low, band):
        """A state-variable filter in its trapezoidal form, which stays stable while its cutoff sweeps."""
        output, first, second = [], 0.0, 0.0
        for sample, frequency in zip(self.samples, glide(cutoff, to, len(self.samples))):
            g = math.tan(math.pi * min(frequency / RATE, 0.45))
            banded = (first + g * (sample - second)) / (1 + g * (g + 1 / resonance))
            lowered = second + g * banded
            first, second = 2 * banded - first, 2 * lowered - second
            output.append(low * lowered + band * banded)
        return Clip(output)

    def echo(self, delay, feedback=0.35):
        repeats = math.ceil(math.log(0.01) / math.log(feedback))
        return Clip(_comb(self.lasting(self.seconds + delay * repeats).samples, frames(delay), feedback))

    def reverberation(self, seconds, variant=0):
        """Only the room's answer, which takes `seconds` to die. Two variants make the two sides of a stereo room."""
        source = self.lowpass(4500).at(0.02).lasting(self.seconds + seconds).samples
        wet = []
        for delay in (809, 863, 929, 983, 1031, 1087, 1129, 1171):
            delay += 18 * variant
            feedback = 0.001 ** (delay / RATE / seconds)
            gain = math.sqrt((1 - feedback ** 2) / 8)
            add_into(wet, delay, [sample * gain for sample in _comb(source, delay, feedback)])
        for delay in (401, 317, 163):
            ringing = _comb(wet, delay + 6 * variant, 0.6)
            wet = [late - 0.6 * now for now, late in zip(ringing, [0.0] * (delay + 6 * variant) + ringing)]
        return Clip(wet)

    def room(self, seconds=0.8, amount=0.25):
        return self + self.reverberation(seconds) * amount


def _comb(samples, delay, feedback):
    output = samples[:delay]
    for start in range(delay, len(samples), delay):
        output += [new + old * feedback for new, old in zip(samples[start:start + delay], output[start - delay:])]
    return output
