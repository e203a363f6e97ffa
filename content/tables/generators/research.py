"""Every level of every technology, grown from its first."""

from collections import namedtuple

from .curves import ANTIMATTER_LEVEL, GAS_LEVEL, Curve, rounded

TIME_GROWTH = Curve({1: 1, 2: 1.1, 3: 1.2, 4: 1.3, 5: 1.5, 15: 2.8})
COST_GROWTH = Curve({1: 1, 2: 1.3, 3: 1.7, 4: 2.2, 5: 2.7, 15: 10.6})
# Of what a level costs in crystal and electricity together.
GAS_COST_SHARE, ANTIMATTER_COST_SHARE = 0.06, 0.015

# Level 1 of each: the academy's level that it needs, its effect, and its price.
First = namedtuple("First", "academy buff value seconds crystal electricity power")
FIRST_LEVELS = {
    101: First(1, 4001, 20, 1800, 600, 0, 4),
    102: First(1, 4003, 20, 1800, 0, 600, 4),
    103: First(5, 4010, 2000, 10800, 3600, 2400, 40),
    104: First(7, 4002, 10, 9000, 12600, 3600, 200),
    105: First(7, 4004, 10, 9000, 6600, 9600, 200),
    106: First(10, 4005, 20, 14400, 18000, 18000, 240),
    107: First(12, 4006, 10, 16200, 30000, 30000, 300),
    108: First(15, 4007, 20, 21600, 80000, 80000, 420),
    109: First(16, 4008, 10, 23400, 90000, 90000, 460),
    110: First(16, 4011, 20, 27000, 120000, 100000, 500),
    111: First(18, 4001, 20, 28800, 180000, 60000, 560),
    112: First(18, 4003, 20, 28800, 60000, 180000, 560),
    113: First(20, 4010, 20000, 36000, 220000, 180000, 680),
    114: First(22, 4002, 20, 39600, 320000, 140000, 760),
    115: First(22, 4004, 20, 39600, 180000, 280000, 760),
    116: First(24, 4005, 20, 46800, 300000, 300000, 880),
    117: First(26, 4006, 20, 54000, 400000, 400000, 1000),
    118: First(26, 4007, 20, 54000, 420000, 420000, 1000),
    119: First(28, 4011, 30, 64800, 600000, 600000, 1300),
    201: First(1, 3001, 10, 600, 500, 500, 6),
    202: First(3, 3002, 10, 1800, 1200, 1600, 14),
    203: First(3, 3006, 500, 1800, 1600, 1200, 14),
    204: First(6, 3005, 20, 5400, 5000, 5000, 90),
    205: First(9, 3007, 20, 10800, 14000, 18000, 200),
    206: First(9, 3010, 10, 10800, 18000, 14000, 200),
    207: First(13, 3001, 10, 18000, 50000, 40000, 360),
    208: First(13, 3002, 10, 18000, 40000, 50000, 360),
    209: First(18, 3006, 2000, 28800, 130000, 130000, 580),
    210: First(23, 3009, 10, 43200, 300000, 260000, 840),
    211: First(23, 3011, 20, 43200, 260000, 300000, 840),
    301: First(1, 1004, 10, 900, 400, 700, 8),
    302: First(2, 1009, 10, 1500, 900, 1300, 16),
    303: First(2, 1010, 10, 1500, 1300, 900, 16),
    304: First(4, 1006, 10, 3600, 2400, 2400, 40),
    305: First(5, 1001, 1, 7200, 12000, 12000, 500),
    306: First(8, 1011, 10, 9000, 10000, 14000, 180),
    307: First(8, 1012, 10, 9000, 14000, 10000, 180),
    308: First(11, 1002, 500, 14400, 30000, 30000, 280),
    309: First(13, 1017, 10, 18000, 40000, 55000, 360),
    310: First(13, 1018, 10, 18000, 55000, 40000, 360),
    311: First(15, 1019, 10, 21600, 70000, 95000, 440),
    312: First(15, 1020, 10, 21600, 95000, 70000, 440),
    313: First(17, 1001, 1, 86400, 800000, 800000, 6000),
    314: First(21, 1030, 10, 39600, 240000, 240000, 800),
    315: First(21, 1031, 10, 39600, 200000, 280000, 800),
    316: First(21, 1032, 10, 39600, 280000, 200000, 800),
    317: First(27, 1001, 1, 259200, 8000000, 8000000, 30000),
    601: First(2, 2003, 20, 1200, 800, 600, 8),
    602: First(4, 2006, 10, 3000, 2400, 1600, 30),
    603: First(4, 2007, 10, 3000, 1600, 2400, 30),
    604: First(7, 2001, 100, 7200, 9000, 6000, 140),
    605: First(10, 2008, 10, 12600, 24000, 16000, 240),
    606: First(10, 2009, 10, 12600, 16000, 24000, 240),
    607: First(14, 2004, 500, 19800, 60000, 50000, 400),
    608: First(19, 2018, 200, 32400, 170000, 140000, 640),
    609: First(19, 2005, 20, 32400, 140000, 170000, 640),
    610: First(25, 2001, 300, 50400, 380000, 320000, 960),
}


def level_row(technology, level):
    first = FIRST_LEVELS[technology]
    growth = COST_GROWTH.exact(level)
    cost = (first.crystal + first.electricity) * growth
    return {
        "id": technology * 100 + level,
        "Level": level,
        "Time": rounded(first.seconds * TIME_GROWTH.exact(level), 4),
        "Crys": rounded(first.crystal * growth, 4),
        "Solar": rounded(first.electricity * growth, 4),
        "Gas": rounded(cost * GAS_COST_SHARE) if first.academy > GAS_LEVEL else 0,
        "Am": rounded(cost * ANTIMATTER_COST_SHARE) if first.academy > ANTIMATTER_LEVEL else 0,
        "BffType": first.buff,
        "BuffValue": first.value * level,
        "DependLvevl": first.academy,
        "Power": first.power * level,
    }


def levels(book):
    for technology in book["technology_index"].values():
        yield from (level_row(technology.id, level) for level in range(1, technology.MaxLevel + 1))
