"""The mailbox."""
from synthesis import *


@effect(level=-21)
def common_deletemail():
    return (whoosh(4200, 500, 0.24) * 0.6 + melody(pluck, "A5 D5", 0.07, 0.25).at(0.1)).room()
