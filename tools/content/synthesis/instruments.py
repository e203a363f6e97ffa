"""The voices that effects and music share, which is what makes them sound like one game."""
import random

from .clip import SAW, SQUARE, TRIANGLE, mix, noise, pitch, tone


def bell(note, seconds=0.8):
    """Glassy, with a bright strike that fades before the body does."""
    base = pitch(note)
    partials = ((1, 1, 1), (1.003, 0.4, 1), (2, 0.35, 0.6), (3.01, 0.16, 0.35), (5.4, 0.07, 0.15))
    return mix(tone(base * ratio, seconds * life).struck() * (gain * 0.6)
               for ratio, gain, life in partials if base * ratio < 14000)


def blip(note, seconds=0.09, to=None):
    return tone(note, seconds, TRIANGLE, to).struck()


def pluck(note, seconds=0.5):
    base = pitch(note)
    return _unison(base, seconds, 0.003).lowpass(base * 8, base * 1.2, 1.1).struck(0.004)


def pad(note, seconds):
    """Swells, and rings on past its length so that one chord melts into the next."""
    base = pitch(note)
    return _unison(base, seconds + 1.2, 0.005).lowpass(500 + base * 1.5, 800 + base * 2).fade(1.2, 1.4)


def brass(note, seconds=0.4):
    base, length = pitch(note), seconds + 0.15
    body = _unison(base, length, 0.002, tone(5.2, length).fade(0.5, 0) * 0.005)
    return body.lowpass(base * 4.5, base * 2.2, 0.9).fade(0.05, 0.2)


def bass(note, seconds):
    """Has enough overtones to be heard on a phone's speaker."""
    body = tone(note, seconds) * 0.7 + tone(note, seconds, SAW).lowpass(700, 250) * 0.6
    return body.fade(0.012, seconds * 0.6)


def thump(start=160, end=50, seconds=0.25):
    return tone(start, seconds, to=end).struck().drive(1.8)


def kick():
    return thump(130, 38, 0.35) + blip(420, 0.03, to=120) * 0.3


def snare():
    return noise(0.28).bandpass(2200, 1400, 0.8).struck() * 1.2 + blip(200, 0.12, to=160) * 0.5


def hat():
    return noise(0.07).highpass(7000).struck()


def clank(note, seconds=0.3):
    """Struck metal: the partials of a free bar, over the tick of the tool."""
    base = pitch(note)
    partials = ((1, 0.5, 1), (1.51, 0.25, 0.8), (2.76, 0.35, 0.7), (5.4, 0.18, 0.4), (8.93, 0.08, 0.2))
    ring = mix(tone(base * ratio, seconds * life).struck(0.001) * gain
               for ratio, gain, life in partials if base * ratio < 14000)
    return ring + noise(0.03).bandpass(3500, resonance=1).struck(0.001) * 0.7


def whoosh(start, end, seconds):
    return noise(seconds).bandpass(start, end).fade(seconds * 0.55, seconds * 0.45) * 2


def engine(start, end, seconds):
    roar = noise(seconds, 1).lowpass(start * 8, end * 8) * 1.4
    hum = (tone(start, seconds, SAW, end) + tone(start * 1.5, seconds, SQUARE, end * 1.51) * 0.4)
    return (roar + hum.lowpass(start * 7, end * 7) * 0.5).fade(seconds * 0.3, seconds * 0.55)


def blast(seconds=1.0, brightness=3000, seed=0):
    rumble = noise(seconds, seed).lowpass(brightness, 120).struck(0.003).drive(3)
    return rumble + thump(120, 35, seconds * 0.5) * 0.7


def sparkle(notes, seconds, count, seed=0):
    """Small bells, scattered and fading."""
    choose = random.Random(seed)
    return mix((bell(choose.choice(notes.split()), 0.25) * (1 - 0.7 * i / count))
               .at(seconds * (i + choose.random() * 0.6) / count) for i in range(count))


def melody(voice, notes, step, seconds):
    """Notes `step` seconds apart, each sounding for `seconds`. A "." is a rest."""
    return mix(voice(note, seconds).at(i * step) for i, note in enumerate(notes.split()) if note != ".")


def _unison(base, seconds, spread, bend=None):
    return mix(tone(base * (1 + offset * spread), seconds, SAW, bend=bend) for offset in (-1, 0.1, 1.3)) * 0.4
