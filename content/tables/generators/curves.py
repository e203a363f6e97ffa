"""The shapes and names that the generators share."""

import math
from bisect import bisect_left

# Reward ids.
ANTIMATTER, CRYSTAL, ELECTRICITY, GAS, CREDITS, EXP = 0, 1, 2, 3, 100, 104

TOP_LEVEL = 30
LEVELS = range(1, TOP_LEVEL + 1)
# The levels of the command center that unlock them.
GAS_LEVEL, ANTIMATTER_LEVEL = 10, 15
# How much of each is worth one crystal.
GAS_SHARE, ANTIMATTER_SHARE = 1 / 6, 1 / 24


def rounded(value, digits=3):
    """A whole number with at most that many significant digits."""
    return round(float(f"{value:.{digits}g}"))


class Curve:
    """Passes exactly through its anchors {x: y}, and follows a power law from each to the next."""

    def __init__(self, anchors, digits=3):
        self._anchors = anchors
        self._xs = sorted(anchors)
        self._digits = digits

    def exact(self, x):
        if x in self._anchors:
            return self._anchors[x]
        after = bisect_left(self._xs, x)
        x0, x1 = self._xs[after - 1], self._xs[after]
        y0, y1 = self._anchors[x0], self._anchors[x1]
        return y0 * (y1 / y0) ** (math.log(x / x0) / math.log(x1 / x0))

    def __call__(self, x, factor=1):
        if factor == 1 and x in self._anchors:
            return self._anchors[x]
        return rounded(self.exact(x) * factor, self._digits)


def numbered(prefix, values):
    """numbered("buff", [7, 9]) is {"buff1": 7, "buff2": 9}."""
    return {f"{prefix}{number}": value for number, value in enumerate(values, 1)}


def resources(amount, level):
    """That much crystal and electricity, and its worth in what else a base of that level has unlocked."""
    found = {CRYSTAL: rounded(amount), ELECTRICITY: rounded(amount)}
    if level >= GAS_LEVEL:
        found[GAS] = rounded(amount * GAS_SHARE, 2)
    if level >= ANTIMATTER_LEVEL:
        found[ANTIMATTER] = rounded(amount * ANTIMATTER_SHARE, 2)
    return found


def reward(group, counts):
    """A row of reward_reward from {item: count}."""
    return {"id": group, "dis": list(counts), "num": list(counts.values())}
