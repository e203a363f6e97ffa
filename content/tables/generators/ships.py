"""Ships, defense facilities and cannons. The interceptor sets each tier's scale, and the others are multiples of it."""

from collections import namedtuple

from .curves import rounded

DOCKS, DEFENSE_CENTER = (8, 9, 10, 11), 19
SHIP_JOBS, DEFENSE_JOBS, CANNON_JOB = (1, 2, 3, 4), (5, 6, 7, 8), 9

# Power, costs and repair time in the table's own fractions; `level` is the dock's that unlocks the tier.
Tier = namedtuple("Tier", "level power seconds crystal electricity gas antimatter repair load")
TIERS = [
    Tier(1, 1000, 17, 21600, 32400, 0, 0, 11399, 9),
    Tier(4, 1400, 24, 33600, 50400, 0, 0, 15800, 9),
    Tier(7, 1900, 32, 0, 119000, 0, 0, 21000, 10),
    Tier(10, 2500, 42, 58000, 87000, 5000, 0, 28000, 10),
    Tier(13, 3200, 54, 74000, 111000, 9000, 0, 36000, 11),
    Tier(16, 4000, 67, 0, 226000, 14000, 0, 45000, 11),
    Tier(19, 4900, 82, 105000, 158000, 20000, 2500, 55000, 12),
    Tier(22, 5900, 99, 120000, 181000, 27000, 4500, 66000, 12),
    Tier(26, 7000, 118, 0, 340000, 34000, 6800, 78600, 13),
    Tier(30, 8200, 138, 154000, 230000, 43000, 9600, 92000, 14),
]
# The defense center unlocks the four facilities of a tier one level after the other, from these levels on.
DEFENSE_LEVELS = (1, 8, 15, 22, 27)
DEFENSE_COST_SHARE = 0.6

# Electricity an hour that a ship in service draws, as a share of its power; defences draw none.
UPKEEP_SHARE = 0.05

# Attack, shield and hull are multiples of the power.
Build = namedtuple("Build", "attack shield hull speed load range picture armature")
BUILDS = {
    1: Build(2, 8, 20, 8, 0, 6, "Interceptor_shipbig_Ship", "self_gun"),
    2: Build(2.6, 6, 17, 11, -2, 8, "Frigate_shipbig_Ship", "self_tropedo"),
    3: Build(2.2, 7, 19, 7, 1, 12, "Cruiser_shipbig_Ship", "self_missile"),
    4: Build(1.8, 9, 22, 5, 8, 16, "Destroyer_shipbig_Ship", "self_laser"),
    5: Build(3.2, 2, 10, 0, None, 2, "defense_mine", None),
    6: Build(2.8, 4, 12, 0, None, 8, "defense_torpedo", None),
    7: Build(2.6, 5, 13, 0, None, 12, "defense_missile", None),
    8: Build(2.4, 6, 14, 0, None, 16, "defense_laser", None),
    9: Build(4, 8, 30, 0, None, 20, "defense_cannon", None),
}
# Frigates and destroyers pay in crystal what the other two pay in electricity.
MIRRORED_JOBS = (2, 4, 6, 8)


def unit_id(job, tier):
    return 90000000 + 10 * (tier - 1) + job


def unlocks(building):
    """Maps levels of a dock or of the defense center to the units that they unlock."""
    if building in DOCKS:
        return {scale.level: unit_id(DOCKS.index(building) + 1, tier) for tier, scale in enumerate(TIERS, 1)}
    return {first + offset: unit_id(job, tier)
            for tier, first in enumerate(DEFENSE_LEVELS, 1) for offset, job in enumerate(DEFENSE_JOBS)}


def unit_row(job, tier, scale, cost_share=1):
    build = BUILDS[job]
    basic = (scale.electricity, scale.crystal) if job in MIRRORED_JOBS else (scale.crystal, scale.electricity)
    row = {
        "id": unit_id(job, tier),
        "Job": job,
        "ship_tier": tier,
        "building_time": round(scale.seconds * cost_share),
        "repair_time": scale.repair,
        "Atk": round(scale.power * build.attack),
        "Shield": round(scale.power * build.shield),
        "Hp": round(scale.power * build.hull),
        "MoveSpeed": build.speed,
        "ResWeight": 0 if build.load is None else scale.load + build.load,
        "Range": build.range,
        "Pow": scale.power,
        "upkeep": round(scale.power * UPKEEP_SHARE) if job in SHIP_JOBS else 0,
        "img_resource": f"{build.picture}{tier}",
    }
    for resource, cost in zip(("crystal", "elec", "gas", "am"), (*basic, scale.gas, scale.antimatter)):
        row[f"{resource}_cost"] = rounded(cost * cost_share)
        row[f"{resource}_recost"] = rounded(cost * cost_share) // 2
    if build.armature:
        row |= {"attackskillid": 10000 + 100 * job, "Animation": f"{build.armature}{tier}"}
    return row


def units(book):
    for job in SHIP_JOBS:
        yield from (unit_row(job, tier, scale) for tier, scale in enumerate(TIERS, 1))
    for job in DEFENSE_JOBS:
        for tier in range(1, len(DEFENSE_LEVELS) + 1):
            yield unit_row(job, tier, TIERS[2 * tier - 2], DEFENSE_COST_SHARE)
    yield from (unit_row(CANNON_JOB, tier, TIERS[4 * tier], cost_share=0) for tier in (1, 2))
