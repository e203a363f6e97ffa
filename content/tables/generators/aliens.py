"""The aliens of the world map, and what they drop."""

from .campaign import monster_id
from .curves import CRYSTAL, ELECTRICITY, LEVELS, Curve, numbered, rounded
from .ships import SHIP_JOBS, TIERS

ROAMING, SIEGE, EVENT = 1, 2, 3
SPECIES = 10
SIEGE_WAVES, EVENT_LEVELS = 25, 5
# Family of event monsters: its number in names and pictures, and the equipment set whose materials it drops.
EVENT_FAMILIES = {3000: (1, 112), 3001: (2, 111), 3002: (3, 113)}

SHIPS = Curve({1: 20, 5: 600, 10: 3500, 20: 22000, 30: 80000}, digits=2)
SIEGE_POINTS = Curve({1: 2000, SIEGE_WAVES: 60000}, digits=2)
LOOT = Curve({1: 4200, 25: 54000, 30: 66000})


def _species(level):
    return (level - 1) % SPECIES + 1


def _tier(level):
    return (level + 2) // 3


def _portraits(name):
    return {"map_monster_bighead": f"headicon_big_{name}#headicon_big",
            "map_monster_smallhead": f"Small{name}#headicon_small"}


def _looks(level):
    species = _species(level)
    return {
        "map_monstername": f"map_monster_name_{species}",
        "map_monster_dialogue": f"map_monster_dialogue_{species}",
        "map_monsterappearance": f"#starmap_alien{species}.png",
        **_portraits(f"Command{species}"),
    }


def _fleet(level):
    return {**numbered("map_monster", [monster_id(job, _tier(level)) for job in SHIP_JOBS]),
            "map_monsterNum": SHIPS(level)}


def _loot(level):
    crates = (11108, 11208) if level < 6 else (11112, 11212) if level < 16 else (11101, 11201)
    return numbered("map_monster_drop", (*crates, 12101 if level < 16 else 12102, 15001))


def _roaming(level):
    return {"id": 10000 + level, "map_monster_type": ROAMING, "map_monsterlv": level,
            "map_monsteraward": 210100 + level, **_looks(level), **_fleet(level), **_loot(level)}


def _siege(wave):
    return {"id": 20000 + wave, "map_monster_type": SIEGE, "map_monsterlv": wave,
            "map_monsteraward": SIEGE_POINTS(wave), **_looks(wave), **_fleet(wave),
            "map_monstername": f"map_monster_siege_{wave}"}


def _event(book, family, level):
    number, set_id = EVENT_FAMILIES[family]
    quality = (level + 1) // 2
    materials = [row * 10 + quality for row in book["equipment_material"] if row // 10 == 5000 + set_id]
    return {
        "id": family * 10 + level,
        "map_monster_type": EVENT,
        "map_monsterlv": level,
        "map_eventmonsteraward": 210100 + 6 * level,
        "map_monstername": f"map_eventmonster_name_{number}",
        "map_monster_dialogue": f"map_eventmonster_dialogue_{number}",
        "map_monsterappearance": f"#starmap_eventmonster{number}.png",
        **_portraits(f"EventMonster{number}"),
        **_fleet(6 * level),
        **numbered("map_monster_drop", (*materials, 20001, 12102)),
    }


def monsters(book):
    yield from map(_roaming, LEVELS)
    yield from map(_siege, range(1, SIEGE_WAVES + 1))
    yield from (_event(book, family, level) for family in EVENT_FAMILIES for level in range(1, EVENT_LEVELS + 1))


def appearances(book):
    for level in LEVELS:
        power = rounded(SHIPS(level) * TIERS[_tier(level) - 1].power / 1000)
        yield {"id": 10000 + level, "map_monster_power": power, **_looks(level), **_loot(level)}


def drops(book):
    for level in LEVELS:
        yield {"id": 210100 + level, "items": (CRYSTAL, ELECTRICITY) * 2, "freq": (1, 1, 1, 1),
               "num": [round(LOOT(level) * share) for share in (0.4, 0.6, 0.65, 0.65)]}
