"""A small synthesiser. A recipe in content/sounds/ takes all that it needs from here."""
from .clip import Clip, mix, noise, pitch, tone, SAW, SINE, SQUARE, TRIANGLE
from .instruments import (bass, bell, blast, blip, brass, clank, engine, hat, kick, melody, pad, pluck, snare, sparkle,
                          thump, whoosh)
from .recipes import effect, music
from .song import Song
