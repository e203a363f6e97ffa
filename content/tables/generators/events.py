"""The boxes and the rewards of the points activities and of the alien siege."""

from .curves import CREDITS, Curve, reward, rounded
from .rewards import graded_bundle

BANDS = (6, 11, 16, 21, 26, 30)
SINGLE_ACTIVITY = 300
SIEGE_RANKS = 10

# Activity: the points of its first box in each band, and the multiples of that for the three boxes.
THRESHOLDS = {
    201: ((40440, 128640, 294030, 567450, 984520, 1448640), (1, 4, 9)),
    202: ((195, 300, 435, 585, 750, 915), (1, 2, 6)),
    203: ((45000, 142000, 325000, 627000, 1088000, 1600000), (1, 4, 9)),
    204: ((3000, 9600, 22000, 42000, 73000, 108000), (1, 4, 9)),
    205: ((400, 1500, 3600, 7000, 12000, 18000), (1, 3, 7)),
    206: ((500, 2400, 7500, 18000, 36000, 60000), (1, 3, 8)),
    207: ((600, 2900, 9000, 21600, 43200, 72000), (1, 3, 8)),
    SINGLE_ACTIVITY: ((3875, 7500, 11875, 17000, 22875, 28115), (1, 2.5, 8)),
}
# In credits.
BOX_WORTH = (100, 300, 900)
RANK_WORTH = Curve({1: 20000, 10: 4000, 100: 600})
# By ranking group, as a share of RANK_WORTH.
RANKING_SHARES = {200: 1, 2001: 0.25, SINGLE_ACTIVITY: 0.5}


def _boxes():
    for activity in THRESHOLDS:
        first_reward = 831000 if activity == SINGLE_ACTIVITY else 821000 + (activity - 200) * 100
        for box in (1, 2, 3):
            for band in range(1, len(BANDS) + 1):
                yield activity, box, band, first_reward + band * 10 + box


def boxes(book):
    for activity, box, band, reward_id in _boxes():
        points, multiples = THRESHOLDS[activity]
        yield {"id": activity * 10000 + box * 100 + band, "BaseLevel": BANDS[band - 1],
               "score1": int(points[band - 1] * multiples[box - 1]), "reward": reward_id}


def rewards(book):
    def prize(group, worth):
        return reward(group, {CREDITS: rounded(worth / 4, 2)} | graded_bundle(book, worth * 3 / 4))

    for _, box, band, reward_id in _boxes():
        yield prize(reward_id, BOX_WORTH[box - 1] * (band + 1) / 2)
    for rank in book["activity_config_points_ranking"].values():
        yield prize(rank.reward, RANK_WORTH(rank.ranking, RANKING_SHARES[rank.id // 100]))
    for tier in book["activity_Alien_Defense"]:
        yield prize(811000 + tier, 200 * tier)
    for rank in range(1, SIEGE_RANKS + 1):
        yield prize(812000 + rank, RANK_WORTH(rank, 0.2))
        yield prize(813000 + rank, RANK_WORTH(rank, 0.4))
