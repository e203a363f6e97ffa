"""What is handed out by the day."""

from .curves import reward, rounded

SIGN_IN_WEEKS = {
    0: [(11101, 2), (11201, 2), (12101, 10), (13031, 1), (11702, 1), (14041, 1), (11506, 1)],
    20: [(11109, 1), (11209, 1), (12102, 1), (11902, 1), (15001, 2), (13021, 1), (11505, 2)],
    30: [(11102, 1), (11202, 1), (12202, 2), (11603, 1), (11803, 1), (13041, 1), (11505, 3)],
    40: [(11102, 2), (11202, 2), (12402, 3), (11902, 2), (15002, 1), (13031, 1), (11505, 4)],
    50: [(11103, 1), (11203, 1), (12103, 1), (11703, 1), (15002, 2), (14002, 1), (11506, 1)],
}


def sign_in_days(book):
    for week, days in SIGN_IN_WEEKS.items():
        yield from (reward(1020000 + week + day, {item: count}) for day, (item, count) in enumerate(days, 1))


def bundle(book, worth, items):
    """As many of each item as an equal share of `worth` credits buys, and at least one."""
    prices = {item: book["items_Item"][item].item_baseprice for item in items}
    return {item: max(1, rounded(worth / len(items) / price, 2)) for item, price in prices.items()}


def graded_bundle(book, worth):
    """Speed-ups and resources worth about that many credits, in sizes that keep the counts small."""
    sizes = ((400, (12101, 11112, 11212)), (4000, (12102, 11102, 11202)), (float("inf"), (12103, 11104, 11204)))
    return bundle(book, worth, next(items for limit, items in sizes if worth < limit))


def vip_days(book):
    return (reward(gift.daily_reward, graded_bundle(book, gift.daily_value)) for gift in book["vip_vip_gift"].values())
