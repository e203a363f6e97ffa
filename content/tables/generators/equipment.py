"""Ten series of equipment and three event sets, of six kinds each, and the boxes of materials."""

from collections import namedtuple

from .curves import numbered

KINDS = ("weapon", "armor", "shield", "thruster", "reactor", "chip")
MATERIALS = 15

# What each quality gets of the best quality's figure.
BONUS_SHARES = (0.15, 0.21, 0.3, 0.4, 0.654, 1)
POWER_SHARES = (0.15, 0.21, 0.3, 0.4, 0.65, 1)
TIME_SHARES = (0.2, 0.3, 0.45, 0.6, 0.8, 1)
TOKEN_SHARES = (0.05, 0.15, 0.25, 0.4, 0.6, 1)

# The figures are those of the best quality.
Series = namedtuple("Series", "commander armory slots seconds tokens power")
SERIES = {
    1: Series(1, 1, 2, 2500, 100, 78),
    2: Series(5, 3, 3, 3266.7, 90, 630),
    3: Series(10, 6, 3, 6000, 140, 1600),
    4: Series(15, 9, 4, 8000, 160, 3200),
    5: Series(20, 12, 4, 12000, 220, 5600),
    6: Series(25, 15, 5, 15000, 260, 9000),
    7: Series(30, 18, 5, 20000, 340, 13600),
    8: Series(35, 21, 6, 24000, 400, 19600),
    9: Series(40, 24, 6, 30000, 500, 27000),
    10: Series(45, 27, 6, 38000, 640, 36000),
}
EVENT_SERIES = Series(20, 10, 4, 24000, 400, 12000)

# For each kind in turn, its bonuses as {buff: value at the best quality}.
STARTER_BONUSES = {
    1: [{1009: 40}, {1004: 60}, {1004: 40}, {1006: 60}, {4001: 64}, {4003: 96}],
    2: [{1003: 150}, {2003: 60}, {1013: 60}, {4011: 90}, {3001: 40}, {3002: 40}],
}
# From series 3 on: for each kind, the buffs that it takes turns with, and their value for each series.
BONUS_POOLS = [
    {1009: 22, 1010: 22, 1011: 22, 1012: 22},
    {1017: 22, 1018: 22, 1019: 22, 1020: 22},
    {1013: 22, 1014: 22, 1015: 22, 1016: 22},
    {1006: 26, 4013: 26, 4011: 32, 1007: 36},
    {3001: 16, 4012: 24, 1004: 20, 3007: 20},
    {3002: 16, 3005: 26, 2002: 22, 3010: 20},
]
# Set: the number in its pictures' names, and the one bonus of each kind.
EVENT_SETS = {
    111: (2, [{4013: 160}, {4010: 200000}, {4011: 200}, {4002: 240}, {4012: 160}, {4004: 240}]),
    112: (1, [{1030: 120}, {1032: 120}, {1031: 120}, {1006: 200}, {1022: 220}, {1025: 100}]),
    113: (3, [{1004: 150}, {3006: 12000}, {2002: 160}, {3005: 200}, {3001: 120}, {3002: 120}]),
}


def by_quality(prefix, best, shares):
    # The small addend keeps 0.15 * 60 from falling just short of 9.
    return numbered(prefix, [int(best * share + 1e-6) for share in shares])


def _bonuses(series, kind):
    if series in STARTER_BONUSES:
        return STARTER_BONUSES[series][kind - 1]
    pool = list(BONUS_POOLS[kind - 1].items())
    chosen = [pool[(series + turn) % len(pool)] for turn in range(series // 3 + 1)]
    return {buff: value * series for buff, value in chosen}


def _recipe(series, kind):
    """Steps through the materials six at a time, and past any that the recipe already holds."""
    recipe = []
    for slot in range(SERIES[series].slots):
        material = (kind - 1 + 6 * (series - 1 + slot)) % 18 % MATERIALS
        while material in recipe:
            material = (material + 1) % MATERIALS
        recipe.append(material)
    return [50001 + material for material in recipe]


def _piece(series_id, kind, series, recipe, bonuses, icon):
    row = {
        "id": 60000 + series_id * 10 + kind,
        "equip_lv": series.commander,
        "buildinglv_require": series.armory,
        "icon_name": icon,
        **numbered("stuff", recipe),
        **numbered("requie_num", [1] * len(recipe)),
        **by_quality("buildtime", series.seconds, TIME_SHARES),
        **by_quality("token_cost", series.tokens, TOKEN_SHARES),
        **by_quality("power", series.power, POWER_SHARES),
        **numbered("buff", bonuses),
    }
    for number, best in enumerate(bonuses.values(), 1):
        row |= by_quality(f"b{number}_value", best, BONUS_SHARES)
    return row


def pieces(book):
    for number, series in SERIES.items():
        for kind, name in enumerate(KINDS, 1):
            icon = f"{name}_lv{series.commander}"
            yield _piece(number, kind, series, _recipe(number, kind), _bonuses(number, kind), icon)
    for set_id, (picture, bonuses) in EVENT_SETS.items():
        for kind, name in enumerate(KINDS, 1):
            recipe = [50001 + set_id * 10 + (kind + slot) % 5 for slot in range(EVENT_SERIES.slots)]
            yield _piece(set_id, kind, EVENT_SERIES, recipe, bonuses[kind - 1], f"{name}_event{picture}")


def box_drops(book):
    for group, first_box in ((1, 500000), (2, 500010)):
        materials = [row.id for row in book["equipment_material"].values() if row.material_group == group]
        for quality in (1, 2, 3):
            yield {"id": first_box + quality, "items": [material * 10 + quality for material in materials],
                   "num": [1] * len(materials), "freq": [1] * len(materials)}
