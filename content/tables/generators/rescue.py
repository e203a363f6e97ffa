"""The rescue missions and what they pay."""

from collections import namedtuple

from .curves import EXP, LEVELS, Curve, resources, reward

Color = namedtuple("Color", "seconds percent items")
COLORS = [
    Color(600, 27, {}),
    Color(1200, 30, {}),
    Color(2400, 28, {12101: 1}),
    Color(9600, 11, {12101: 4}),
    Color(19200, 3, {12102: 1}),
    Color(43200, 1, {12103: 1}),
]
PAY_AN_HOUR = Curve({1: 1800, 10: 4800, 30: 18000})


def _all():
    return ((level, number, color) for level in LEVELS for number, color in enumerate(COLORS, 1))


def _reward_id(level, color):
    return 200000 + color * 100 + level


def missions(book):
    for level, number, color in _all():
        yield {
            "id": 100000 + level * 10000 + number,
            "cityhalllevel": level,
            "missioncolor": number,
            "missionduration": color.seconds,
            "rewardid": _reward_id(level, number),
            "Freq": color.percent,
        }


def rewards(book):
    """Two resources, experience and perhaps an item. Every other color pays in the rarest resources unlocked."""
    for level, number, color in _all():
        pay = PAY_AN_HOUR(level, color.seconds / 3600)
        unlocked = list(resources(pay, level).items())
        paid = unlocked[:2] if number % 2 else unlocked[-2:]
        yield reward(_reward_id(level, number), dict(paid) | {EXP: pay // 30} | color.items)
