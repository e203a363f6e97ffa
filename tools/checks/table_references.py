"""Follows every reference in the tables, and plays a new base up to its last level and its last technology."""
import sys
from pathlib import Path

sys.path.append(str(Path(__file__).resolve().parents[1]))

from tables.book import Book
from tables.sheet import is_empty

COMMAND_CENTER, ACADEMY, TOP_LEVEL = 6, 20, 30
DOCKS, DEFENSE_CENTER = (8, 9, 10, 11), 19
BAG_LIMIT, FIRST_MATERIAL = 100000, 500000
# Of the building that produces each.
BUILD_COSTS = {"build_crystalcost": 1, "build_elecost": 2, "build_gascost": 3, "build_anticost": 4}
RESEARCH_COSTS = {"Crys": 1, "Solar": 2, "Gas": 3, "Am": 4}
# A new base has crystal and electricity in stock.
STOCKED = {1, 2}
EARLY_LEVEL, MOST_EARLY_UPGRADES = 10, 25

PARALLEL_LISTS = {"reward_reward": ("dis", "num"), "drop_data": ("items", "num", "freq"),
                  "productid_data": ("Idis", "Inum")}
# What para_att names, by the kind of item.
ITEM_CONTENTS = {10: "drop_data", 11: "drop_data", 12: "reward_reward", 300: "baseskin_baseskin"}
# What X names, by the type of task.
TASK_SUBJECTS = {1: "building_data_building_index", 2: "building_data_building_index", 3: "ship_ship",
                 20: "dungeon_dungeon"}


def cells(book, wanted):
    """The place, the column and the value of every filled cell of the wanted columns; a list gives each element."""
    for name, sheet in book.sheets.items():
        for column in filter(wanted, sheet.columns):
            for key, row in book[name].items():
                cell = getattr(row, column.name)
                for value in cell if isinstance(cell, tuple) else () if is_empty(cell) else (cell,):
                    yield f"{name} {key}, {column.name}", column, value


def declared_references(book):
    for place, column, value in cells(book, lambda column: column.target not in (None, "picture")):
        if column.target != "loot":
            yield place, column.target, value
        elif value < BAG_LIMIT:
            yield place, "items_Item", value
        else:
            yield place, "equipment_material", value // 10 if 1 <= value % 10 <= 6 else value


def computed_references(book):
    """The keys that the game works out, and the columns whose meaning depends on the row."""
    for item in book["items_Item"].values():
        if item.item_paratype in ITEM_CONTENTS:
            yield f"item {item.id}", ITEM_CONTENTS[item.item_paratype], item.para_att
    for task in book["task_task"].values():
        if task.Type in TASK_SUBJECTS:
            yield f"task {task.id}", TASK_SUBJECTS[task.Type], task.X
    for index, data in (("technology_index", "technology_data"),
                        ("alliance_technology_index", "alliance_technology_data")):
        for row in book[index].values():
            yield from ((f"{index} {row.id}", data, row.id * 100 + level) for level in range(1, row.MaxLevel + 1))
    for box in book["dailymission_points"]:
        yield from ((f"point box {box}", "reward_reward", 100000 + box * 100 + level)
                    for level in range(1, TOP_LEVEL + 1))
    siege = [811000 + tier for tier in book["activity_Alien_Defense"]]
    siege += [first + rank for first in (812000, 813000) for rank in range(1, 11)]
    yield from (("the alien siege", "reward_reward", group) for group in siege)
    parameters = book["para_client_client"]
    for group in (parameters[110].Value, parameters[111].Value, *parameters[113].Vector):
        yield "sharing and invitations", "reward_reward", group
    for activity in book["activity_config_time_config"].values():
        for family in activity.event_monster_array:
            yield f"activity {activity.id}", "map_monster_map_monster", family * 10 + 1
    for monster in book["monster_monster"].values():
        yield f"monster {monster.id}", "actor_battle_skill", monster.Job * 100 + 1
    for level in book["vip_vip_score"]:
        yield f"VIP level {level}", "productid_data", f"vippack{level}"
    for building, unit in unlocked_units(book):
        yield f"building {building}", "ship_ship", unit


def unlocked_units(book):
    rows = book["building_data_building_data"].values()
    return [(row.id, row.building_para1) for row in rows
            if row.building_type in (*DOCKS, DEFENSE_CENTER) and row.building_para1 > 0]


def broken_references(book):
    for place, table, key in (*declared_references(book), *computed_references(book)):
        if key not in book[table]:
            yield f"{place}: {table} has no row {key}"


def broken_rules(book):
    for name, columns in PARALLEL_LISTS.items():
        yield from (f"{name} {key}: {', '.join(columns)} differ in length" for key, row in book[name].items()
                    if len({len(getattr(row, column)) for column in columns}) > 1)
    yield from (f"item {item} would be taken for a material" for item in book["items_Item"] if item >= BAG_LIMIT)
    yield from (f"material {row} would be taken for an item" for row in book["equipment_material"]
                if row * 10 < FIRST_MATERIAL)
    skills = book["commander_skill_index"]
    for skill in skills.values():
        if any(former >= skill.id or skills[former].skill_class != skill.skill_class
               for former in skill.skill_condition if former in skills):
            yield f"skill {skill.id}: a prerequisite must come before it in the same tree"
    unlocked = {unit for _, unit in unlocked_units(book)}
    yield from (f"nothing unlocks unit {unit.id}" for unit in book["ship_ship"].values()
                if unit.Job <= 8 and unit.id not in unlocked)
    yield from (f"building {row.id} names no prerequisite, so its upgrade arrow would never show"
                for row in book["building_data_building_data"].values() if is_empty(row.upgrade_requestbuilding))
    yield from (f"level {row.id}: a boss flees at a share of its hull from 0 to 10000, not {row.flee_hpratio}"
                for row in book["dungeon_dungeon"].values()
                if not is_empty(row.Bossid) and row.Bossid > 0 and not 0 <= row.flee_hpratio <= 10000)
    yield from boss_rules(book)


def boss_rules(book):
    # Only the parts take the player's hits, so together they must hold the whole hull, or a fight could never end.
    for boss in book["level_boss_monster"].values():
        shares = sum(max(getattr(boss, f"hp_ratio{part}"), 0) for part in range(1, 7))
        if shares != 10000:
            yield f"boss {boss.id}: its parts hold {shares} of ten thousand shares of its hull, not all of them"
        if not any(getattr(boss, f"skillid{number}") in book["actor_battle_skill"] for number in range(1, 4)):
            yield f"boss {boss.id} names no attack"


class Base:
    """A base with all the time in the world: it can pay in whatever it produces."""

    def __init__(self, book):
        self.slots = list(book["building_data_building_order"].values())
        self.rows = book["building_data_building_data"]
        self.levels = {slot.id: max(slot.build_startlv, 0) for slot in self.slots}

    def level_of(self, building):
        return max((self.levels[slot.id] for slot in self.slots if slot.building_type == building), default=0)

    def can_pay(self, row, costs):
        return all(producer in STOCKED or self.level_of(producer) or not getattr(row, column)
                   for column, producer in costs.items())

    def upgrade(self, slot):
        row = self.rows.get(slot.building_type * 1000 + self.levels[slot.id] + 1)
        is_open = self.level_of(slot.unlock_requestbuilding) >= slot.unlock_requestbuilding_lv
        if not (row and is_open and self.can_pay(row, BUILD_COSTS)
                and self.level_of(row.upgrade_requestbuilding) >= row.upgrade_requestbuildinglv):
            return False
        self.levels[slot.id] += 1
        return True

    def reach(self, building, level):
        """Upgrades only what stands in the way, and answers how many upgrades that took."""
        slot = next(slot for slot in self.slots if slot.building_type == building)
        upgrades = 0
        for next_level in range(self.levels[slot.id] + 1, level + 1):
            row = self.rows[building * 1000 + next_level]
            upgrades += self.reach(row.upgrade_requestbuilding, row.upgrade_requestbuildinglv) + 1
            self.levels[slot.id] = next_level
        return upgrades


def researchable(book, base):
    known = set()

    def is_open(technology):
        formers = {technology.former1, technology.former2, technology.former3, technology.former4} - {-1}
        levels = [row for key, row in book["technology_data"].items() if key // 100 == technology.id]
        return formers <= known and all(
            row.DependLvevl <= base.level_of(ACADEMY) and base.can_pay(row, RESEARCH_COSTS) for row in levels)

    while opened := {row.id for row in book["technology_index"].values() if row.id not in known and is_open(row)}:
        known |= opened
    return known


def dead_ends(book):
    base = Base(book)
    while any([base.upgrade(slot) for slot in base.slots]):
        pass
    types = book["building_data_building_index"]
    stuck = [f"slot {slot.id} is stuck at level {base.levels[slot.id]}" for slot in base.slots
             if base.levels[slot.id] < TOP_LEVEL and types[slot.building_type].unable_upgrade != 1]
    yield from stuck
    yield from (f"technology {key} is out of reach" for key in book["technology_index"].keys() - researchable(book, base))
    if not stuck and (upgrades := Base(book).reach(COMMAND_CENTER, EARLY_LEVEL)) > MOST_EARLY_UPGRADES:
        yield f"level {EARLY_LEVEL} of the command center takes {upgrades} upgrades"


def main():
    book = Book()
    problems = [*broken_references(book), *broken_rules(book), *dead_ends(book)]
    sys.exit("\n".join(problems) or 0)


if __name__ == "__main__":
    main()
