"""The chains of tasks, and the boxes of the daily missions."""

from .buildings import COMMAND_CENTER, CRYSTAL_MINE
from .curves import (ANTIMATTER, ANTIMATTER_LEVEL, CREDITS, CRYSTAL, ELECTRICITY, EXP, GAS, GAS_LEVEL, LEVELS, Curve,
                     numbered, resources, reward, rounded)
from .ships import SHIP_JOBS, unit_id

UPGRADE, BUILD, TRAIN, ATTACK, PRODUCE, COMMANDER_LEVEL, HUNT, GATHER, CAMPAIGN = 1, 2, 3, 4, 5, 6, 8, 14, 20
MAIN, SIDE = 1, 2

# A task pays by its stage, which is about the level of the base that finishes it.
EXP_PAY = Curve({1: 10, 15: 644, 30: 2400})
CRYSTAL_PAY = Curve({1: 800, 15: 24880, 30: 120000}, digits=4)
GAS_PAY = Curve({GAS_LEVEL: 2400, 15: 4228, 30: 20000})
ANTIMATTER_PAY = Curve({ANTIMATTER_LEVEL: 996, 30: 5000})
LAST_STAGE_WITH_SPEED_UP = 5

# The types of building that have tasks, up to the radar. Those of the four producers begin with building one.
TASK_BUILDINGS = range(1, 14)
UNLOCKED_AT = {CRYSTAL: 1, ELECTRICITY: 1, GAS: GAS_LEVEL, ANTIMATTER: ANTIMATTER_LEVEL}
SHIPS_TRAINED = (10, 50, 200, 500, 1000, 2500, 5000, 10000, 25000, 50000)
OUTPUTS = (500, 1000, 2500, 5000, 10000, 15000, 25000, 35000, 45000, 55000)
GATHERED = (1000, 10000, 50000, 150000, 500000, 1500000, 3000000, 6000000, 12000000, 24000000)


def _pay(stage):
    pay = {
        EXP: EXP_PAY(stage),
        CRYSTAL: CRYSTAL_PAY(stage),
        ELECTRICITY: CRYSTAL_PAY(stage) * 3 // 2,
        GAS: GAS_PAY(stage) if stage >= GAS_LEVEL else 0,
        ANTIMATTER: ANTIMATTER_PAY(stage) if stage >= ANTIMATTER_LEVEL else 0,
        12101: int(stage <= LAST_STAGE_WITH_SPEED_UP),
    }
    return numbered("RewardType", pay) | numbered("RewardQuantity", pay.values())


def _task(task_id, kind, subject, target, stage, after):
    return {"id": task_id, "TypeMain": SIDE, "UnlockTask2": after, "Propity": stage, "Type": kind, "X": subject,
            "Y": target, **_pay(stage)}


def _command_center_task(level):
    return 20000 + level if level > 1 else None


def _building_chain(first_id, building, first_level, opens_at=1):
    for level in LEVELS[first_level - 1:]:
        stage = max(level, opens_at)
        task = _task(first_id + level, UPGRADE if level > 1 else BUILD, building, level, stage,
                     after=first_id + level - 1 if level > max(first_level, 2) else None)
        yield task if building == COMMAND_CENTER else task | {"UnlockTask1": _command_center_task(stage)}


def _chain(first_id, kind, subjects, targets, opens_at=1):
    """The stages are spread evenly from the level at which the chain opens to the top."""
    for step, (subject, target) in enumerate(zip(subjects, targets)):
        stage = opens_at + step * (LEVELS[-1] - opens_at) // len(targets)
        task = _task(first_id + step + 1, kind, subject, target, stage, after=first_id + step if step else None)
        yield task | {"UnlockTask1": _command_center_task(opens_at)}


def _opens_at(book, building):
    """The command center's level at which the first slot of a type can be built."""
    slots = [slot for slot in book["building_data_building_order"].values() if slot.building_type == building]
    return min(slot.unlock_requestbuilding_lv if slot.unlock_requestbuilding == COMMAND_CENTER else 1 for slot in slots)


def chains(book):
    yield from (task | {"TypeMain": MAIN, "Propity": 0} for task in _building_chain(1000, CRYSTAL_MINE, 1))
    yield from _building_chain(20000, COMMAND_CENTER, 2)
    for building in TASK_BUILDINGS:
        if building not in (CRYSTAL_MINE, COMMAND_CENTER):
            yield from _building_chain(20000 + building * 100, building, 1 if building < 5 else 2,
                                       _opens_at(book, building))
    for job in SHIP_JOBS:
        yield from _chain(30000 + job * 100, TRAIN, [unit_id(job, 1)] * 10, SHIPS_TRAINED, _opens_at(book, 7 + job))
    for resource, opens_at in UNLOCKED_AT.items():
        for first_id, kind, amounts in ((40000, PRODUCE, OUTPUTS), (50000, GATHER, GATHERED)):
            targets = [resources(amount, LEVELS[-1])[resource] for amount in amounts]
            yield from _chain(first_id + resource * 100, kind, [resource] * 10, targets, opens_at)
    yield from _chain(60000, COMMANDER_LEVEL, [0] * 11, range(5, 56, 5))
    yield from _chain(70000, HUNT, [0] * 10, (1, 5, 15, 40, 100, 200, 400, 700, 1200, 2000), opens_at=2)
    yield from _chain(70100, ATTACK, [0] * 6, (1, 5, 15, 40, 100, 250), opens_at=6)
    bosses = [level.id for level in book["dungeon_dungeon"].values() if level.Starshow]
    yield from _chain(80000, CAMPAIGN, bosses, [1] * len(bosses))


def _first_box(level):
    amount = 9700 + 800 * max(level - 5, 0)
    counts = {CRYSTAL: amount, ELECTRICITY: amount}
    if level >= GAS_LEVEL:
        counts[GAS] = 1500 + 90 * (level - GAS_LEVEL)
    if level >= ANTIMATTER_LEVEL:
        counts[ANTIMATTER] = rounded(380 + 250 * (level - ANTIMATTER_LEVEL) / 15, 2)
    return counts


def point_boxes(book):
    for level in LEVELS:
        growth = 1 + level // 10
        boxes = [
            _first_box(level),
            {EXP: 500 * max(level - 3, 1)},
            {12101: 4 * growth, 11901: 1},
            {11701: 2 * growth, 15001: 1},
            resources(15000 + 1500 * level, level),
            {12102: growth, 11901: 2},
            {15001: 1 + growth, 20000: 5 * growth},
            {CREDITS: 50 * growth, 12103: 1},
        ]
        yield from (reward(100000 + box * 100 + level, counts) for box, counts in enumerate(boxes, 1))
