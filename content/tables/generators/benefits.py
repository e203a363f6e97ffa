"""The goals of the benefit center with their rewards, and the prizes of the lucky wheel."""

from .curves import CREDITS, reward
from .rewards import graded_bundle

# Kinds of condition. Each has its text, "benefit_center_con" and two digits.
(BUILDING, FIRST_PURCHASE, BIND_ACCOUNT, SPEND_CREDITS, SPEED_UP_MINUTES, LOGIN_DAYS, SPEND_CENTS, POWER, FLAGS,
 COMMANDER_LEVEL, TRAIN, HUNT_LEVEL, RESEARCH, GATHER, TRAIN_TIER, HELP, CAMPAIGN, DONATE, DEFENSES) = range(1, 20)
FORGE_LEVEL = 31

GROWTH_FUND, TRAINING_CAMP = 1, 5

# Sheet: first id, first reward group, condition, its subject, the targets, and the worth in credits of the first
# reward (None where the rewards are written out in reward_reward).
LISTS = {
    GROWTH_FUND: (100, 1000031, BUILDING, 6, (5, 10, 15, 19, 22, 25, 28, 30), None),
    2: (201, 1000041, BUILDING, 6, (5, 10, 15, 20, 25, 30), 300),
    3: (301, 1000051, FIRST_PURCHASE, -1, (1,), None),
    4: (401, 1000052, BIND_ACCOUNT, -1, (1,), None),
    6: (601, 1000061, SPEND_CREDITS, -1, (2000, 5000, 15000, 30000, 80000), 400),
    7: (701, 1000071, SPEED_UP_MINUTES, -1, (300, 600, 1200, 3000, 6000, 12000), 100),
    8: (801, 1000081, LOGIN_DAYS, -1, (1, 2, 3, 4, 5, 7, 14, 21, 28), 60),
    10: (1001, 1000101, POWER, -1, (5000, 15000, 40000, 100000, 250000, 600000), 150),
    11: (1101, 1000111, SPEND_CENTS, -1, (99, 499, 1999, 4999, 9999), 200),
    12: (1201, 1000121, FLAGS, -1, (5, 20, 50, 100), 250),
}
# The training camp: five days of three groups, each with a condition, its subject and three targets.
CAMP_DAYS = [
    [(BUILDING, 6, (2, 3, 4)), (BUILDING, 1, (2, 3, 4)), (TRAIN, -1, (20, 60, 150))],
    [(COMMANDER_LEVEL, -1, (3, 5, 7)), (CAMPAIGN, -1, (2, 4, 8)), (HUNT_LEVEL, 1, (1, 3, 6))],
    [(BUILDING, 20, (2, 4, 6)), (RESEARCH, -1, (2, 5, 10)), (GATHER, -1, (5000, 20000, 60000))],
    [(HELP, -1, (3, 10, 30)), (DONATE, -1, (3, 10, 25)), (DEFENSES, -1, (50, 200, 500))],
    [(TRAIN_TIER, 2, (50, 200, 500)), (FORGE_LEVEL, 1, (1, 2, 4)), (BUILDING, 6, (6, 8, 10))],
]

WHEEL_STAPLES = [(11101, 2, 200), (11201, 2, 200), (12101, 10, 160), (12102, 1, 120), (11102, 1, 80), (11202, 1, 80),
                 (11902, 1, 50), (11702, 1, 50), (15002, 1, 30), (12104, 1, 15), (11506, 2, 10)]
WHEEL_JACKPOTS = (14001, 11105, 12105, 11205, 15003, 14042, 16401)


def _goals():
    """Each goal's row, with the worth of its reward."""
    for sheet, (first_id, first_reward, condition, subject, targets, worth) in LISTS.items():
        for step, target in enumerate(targets):
            row = _row(first_id + step, sheet, condition, subject, target, first_reward + step)
            yield row, worth and worth * (step + 1) ** 1.5
    for day, groups in enumerate(CAMP_DAYS, 1):
        for group, (condition, subject, targets) in enumerate(groups, 1):
            for step, target in enumerate(targets, 1):
                goal = TRAINING_CAMP * 1000 + day * 100 + group * 10 + step
                yield _row(goal, TRAINING_CAMP, condition, subject, target, 1000000 + goal), 20 * (day + 2) * step


def _row(goal, sheet, condition, subject, target, reward_id):
    return {"id": goal, "benefit_class": sheet, "benefit_condition_type": condition, "benefit_para1": subject,
            "benefit_para2": target, "rewardid": reward_id}


def goals(book):
    return (row for row, _ in _goals())


def rewards(book):
    for row, worth in _goals():
        if worth:
            yield reward(row["rewardid"], {CREDITS: 5 * round(worth / 25)} | graded_bundle(book, worth))


def wheel_drops(book):
    for day, jackpot in zip(book["benefit_benefit_wheel"].values(), WHEEL_JACKPOTS):
        items, counts, weights = zip(*WHEEL_STAPLES, (jackpot, 1, 5))
        yield {"id": day.dropid, "items": items, "num": counts, "freq": weights}
