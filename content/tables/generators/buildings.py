"""Every level of every building. The crystal mine sets the pace, and the other types are multiples of it."""

from collections import namedtuple

from .curves import ANTIMATTER_LEVEL, GAS_LEVEL, LEVELS, Curve, numbered
from .ships import DEFENSE_CENTER, DOCKS, unlocks

CRYSTAL_MINE, SOLAR_PLANT, GAS_REFINERY, ANTIMATTER_COLLECTOR = 1, 2, 3, 4
COMMAND_CENTER, DEPOT, SUPPLY_CENTER, RADAR, ACADEMY, CLONE_CENTER, WALL = 6, 7, 12, 13, 20, 21, 22
NEVER_UPGRADED = (25, 26, 29)

TIME = Curve({1: 2, 2: 150, 3: 300, 4: 360, 7: 900, 10: 2700, 15: 14470, 16: 18810, 25: 100900, 30: 216000})
COST = Curve({1: 400, 2: 900, 3: 1400, 4: 1900, 5: 3000, 8: 12000, 10: 36000, 12: 110000, 15: 560000, 16: 780000,
              25: 9000000, 30: 24000000})
EXP = Curve({1: 50, 2: 16, 3: 32, 4: 60, 15: 896, 16: 1020, 25: 2496, 30: 3600})
POWER = Curve({1: 2, 2: 4, 3: 7, 4: 12, 10: 70, 15: 372, 16: 521, 25: 5949, 30: 18000})
# Of what a level costs in crystal and electricity together.
GAS_COST_SHARE, ANTIMATTER_COST_SHARE = 0.06, 0.015

OUTPUT = Curve({1: 240, 2: 486, 3: 744, 4: 1014, 10: 2890, 15: 4780, 16: 5200, 25: 9460, 30: 12200})
PROTECTED = Curve({1: 100000, 10: 250000, 20: 800000, 30: 2400000})
AIRDROP = Curve({1: 1200, 10: 3000, 20: 7500, 30: 15000})
FLEET_SIZE = Curve({1: 2000, 5: 5000, 10: 12000, 20: 42000, 30: 100000})
BATCH = Curve({1: 10, 2: 20, 10: 150, 20: 400, 30: 800}, digits=2)
DEFENSE_BATCH = Curve({1: 200, 10: 400, 30: 1000}, digits=2)
RADAR_LEVELS = (1, 3, 5, 7, 9, 11, 14, 17, 20, 23, 26, 30)


def grown(first, last):
    return Curve({1: first, 30: last})


def stepped(first, step):
    return lambda level: first + int(step * (level - 1))


def scaled(curve, factor):
    return lambda level: curve(level, factor)


def per_resource(curve):
    return [curve, curve, scaled(curve, 1 / 6), scaled(curve, 1 / 24)]


def unit_unlocked_by(building):
    return lambda level: unlocks(building).get(level, 0)


def nothing(level):
    return 0


# Multiples of COST in crystal and in electricity, of TIME (also for EXP and POWER), and building_para1 onward.
Design = namedtuple("Design", "crystal electricity effort figures")
DESIGNS = {
    CRYSTAL_MINE: Design(0, 1, 1, [OUTPUT]),  # Output an hour; a mine stores ten hours of it.
    SOLAR_PLANT: Design(1, 0, 1, [OUTPUT]),
    GAS_REFINERY: Design(0.6, 0.6, 1, [scaled(OUTPUT, 1 / 6)]),
    ANTIMATTER_COLLECTOR: Design(0.7, 0.7, 1, [scaled(OUTPUT, 1 / 24)]),
    5: Design(0.4, 0.5, 1, [grown(1000, 24000)]),  # Repair station: berths.
    COMMAND_CENTER: Design(1.2, 1.2, 2, [stepped(0, 5)]),  # March speed, per mille.
    DEPOT: Design(0.5, 0.5, 1, per_resource(PROTECTED)),
    # Docks and defense center: the unit that the level unlocks, and the size of a batch.
    **{dock: Design(0.6, 0.7, 1.4, [unit_unlocked_by(dock), BATCH]) for dock in DOCKS},
    SUPPLY_CENTER: Design(0.6, 0.6, 1.3, [FLEET_SIZE]),
    RADAR: Design(0.4, 0.6, 1, [lambda level: sum(step <= level for step in RADAR_LEVELS) * (level in RADAR_LEVELS)]),
    # Cannon: attack, fire rate per mille, and the Cannon Cores that the level uses up.
    14: Design(0.7, 0.5, 1.2, [grown(100, 18000), stepped(25, 15), lambda level: (level - 1) ** 2]),
    15: Design(0.5, 0.5, 1, [grown(10000, 1500000), stepped(300, -8)]),  # Trade center: cargo limit, tax per mille.
    # War hall: rally size, and the War Seals that the level uses up.
    16: Design(0.8, 0.8, 1.5, [scaled(FLEET_SIZE, 8), lambda level: 3 * (level - 1) ** 2]),
    17: Design(0.6, 0.6, 1.2, [stepped(1, 1 / 3), stepped(12, 2), stepped(100, 50)]),  # Prison: cells, hours, ransom.
    18: Design(0.4, 0.4, 1, [stepped(5, 1), stepped(60, 3), scaled(FLEET_SIZE, 4)]),  # Embassy: helps, seconds, ships.
    DEFENSE_CENTER: Design(0.6, 0.5, 1.2, [unit_unlocked_by(DEFENSE_CENTER), DEFENSE_BATCH]),
    ACADEMY: Design(0.8, 0.8, 1.6, []),
    CLONE_CENTER: Design(0.7, 0.7, 1.4, []),
    WALL: Design(0.7, 0.5, 1.3, [stepped(5000, 250), grown(1000, 30000)]),  # Defense, and room for facilities.
    23: Design(0.4, 0.4, 1, [*per_resource(AIRDROP), nothing, stepped(5, 0.5)]),  # Airdrop: one drop, free drops.
    24: Design(0.6, 0.6, 1.2, [stepped(10, 10)]),  # Armory: forging speed, per mille.
    27: Design(0.3, 0.4, 0.8, [stepped(5, 5), stepped(10, 5)]),  # Dock add-on: extra ships, speed per mille.
    30: Design(0.5, 0.6, 1.1, [stepped(10, 10)]),  # Workshop: speed, per mille.
}

# Up to level 10 the command center leans on two buildings that every base has; later also on those that a base needs.
EARLY_PILLARS = {2: WALL, 3: WALL, 4: DEPOT, 5: WALL, 6: DEPOT, 7: WALL, 8: DEPOT, 9: WALL, 10: DEPOT}
LATER_PILLARS = (WALL, ACADEMY, DEPOT, SUPPLY_CENTER, DOCKS[0])


def prerequisite(building, level):
    if building == COMMAND_CENTER:
        return EARLY_PILLARS.get(level, LATER_PILLARS[(level - 1) % len(LATER_PILLARS)]), max(level - 1, 1)
    if building == CRYSTAL_MINE and 4 <= level <= 15:
        return SOLAR_PLANT, level
    return COMMAND_CENTER, level


def description(building, level):
    if building in (*DOCKS, DEFENSE_CENTER) and level in unlocks(building):
        return f"ships_name_{unlocks(building)[level]}"
    if building == RADAR and level in RADAR_LEVELS:
        return f"building_data_radar_{RADAR_LEVELS.index(level) + 1}"
    if building == CLONE_CENTER:
        return "building_data_clone"
    return None


def level_row(building, level, design):
    required, required_level = prerequisite(building, level)
    weight = design.crystal + design.electricity
    # The two basic producers cost basic resources only, so a base can always work its way out of a shortage.
    needs_gas = level > GAS_LEVEL and building > GAS_REFINERY
    needs_antimatter = level > ANTIMATTER_LEVEL and building > ANTIMATTER_COLLECTOR
    return {
        "id": building * 1000 + level,
        "building_lv": level,
        "building_type": building,
        "building_time": TIME(level, design.effort if level > 1 else 1),
        "build_crystalcost": COST(level, design.crystal),
        "build_elecost": COST(level, design.electricity),
        "build_gascost": COST(level, weight * GAS_COST_SHARE) if needs_gas else 0,
        "build_anticost": COST(level, weight * ANTIMATTER_COST_SHARE) if needs_antimatter else 0,
        **numbered("building_para", [figure(level) for figure in design.figures]),
        "building_exp": EXP(level, design.effort),
        "building_power": POWER(level, design.effort**2),
        "upgrade_requestbuilding": required,
        "upgrade_requestbuildinglv": required_level,
        "building_des1": description(building, level),
    }


def levels(book):
    for building in book["building_data_building_index"]:
        if building in DESIGNS:
            yield from (level_row(building, level, DESIGNS[building]) for level in LEVELS)
        elif building in NEVER_UPGRADED:
            yield level_row(building, 1, Design(0, 0, 1, []))
