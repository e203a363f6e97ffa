"""The campaign: the aliens' ships, 16 chapters of 12 levels, and a boss on every fourth."""

from .curves import ANTIMATTER, CRYSTAL, ELECTRICITY, GAS, Curve, numbered, resources, rounded
from .ships import SHIP_JOBS, TIERS, unit_id

CHAPTERS, LEVELS_IN_CHAPTER, BOSS_EVERY = 16, 12, 4
LAST = CHAPTERS * LEVELS_IN_CHAPTER
ARMATURES = {1: "enemy_gun", 2: "enemy_tropedo", 3: "enemy_missile", 4: "enemy_laser"}
BACKDROPS = ("metal_border", "asteroid__border", "steel_border")
COMMANDERS = 10
# Of the player's ship of the same class and tier.
ALIEN_STRENGTH = 0.8
# Where the twelve levels lie across the chapter's path.
PATH = (320, 190, 300, 440, 320, 170, 260, 420, 480, 340, 190, 320)

# By the level's number in the whole campaign.
SHIPS = Curve({1: 10, 4: 60, 12: 300, 48: 2000, LAST: 20000}, digits=2)
BOSS_HULL = Curve({4: 4000000, 12: 16000000, 48: 110000000, LAST: 2000000000})
YIELD = Curve({1: 200, 12: 1500, 48: 6000, LAST: 36000})
EXP = Curve({1: 20, 12: 120, LAST: 4000})


def monster_id(job, tier):
    return job * 1000 + tier


def monsters(book):
    for job in SHIP_JOBS:
        for tier in range(1, len(TIERS) + 1):
            ship = book["ship_ship"][unit_id(job, tier)]
            yield {
                "id": monster_id(job, tier),
                "Name": f"monster_name_{job}",
                "Job": job,
                "Atk_value": round(ship.Atk * ALIEN_STRENGTH),
                "Pd": round(ship.Shield * ALIEN_STRENGTH),
                "Hp": round(ship.Hp * ALIEN_STRENGTH),
                "Animation": ARMATURES[job],
            }


def _all():
    for number in range(1, LAST + 1):
        chapter, level = divmod(number - 1, LEVELS_IN_CHAPTER)
        yield number, chapter + 1, level + 1


def _boss_id(chapter, level):
    return 90000 + chapter * 100 + level // BOSS_EVERY


def bosses(book):
    for number, chapter, level in _all():
        if level % BOSS_EVERY == 0:
            yield {"id": _boss_id(chapter, level), "Atk_value": BOSS_HULL(number, 1 / 90), "Pd": 2000 * chapter,
                   "Hp": BOSS_HULL(number)}


def _fleet(number):
    tier = 1 + (number - 1) * len(TIERS) // LAST
    slots = min(6, 2 + number // 4)
    # The first levels hold only the classes that a new base can answer.
    jobs = SHIP_JOBS[: 1 + number // 3]
    ships = SHIPS(number, 1 / slots)
    return {
        **numbered("Monster_type", [monster_id(jobs[(number + slot) % len(jobs)], tier) for slot in range(slots)]),
        **numbered("Monster_num", [ships] * slots),
        "level_cp": rounded(ships * slots * TIERS[tier - 1].power / 1000),
    }


def _boss(number, chapter, level):
    if number == 1:
        # A taste of what is to come: it flees at half its hull.
        return {"Bossid": 90000, "flee_hpratio": 5000}
    if level % BOSS_EVERY:
        return {}
    return {
        "Bossid": _boss_id(chapter, level),
        "flee_hpratio": {4: 5000, 8: 2500, 12: 0}[level],
        "lv_icon": "campaign_boss",
    }


def levels(book):
    for number, chapter, level in _all():
        is_boss = level % BOSS_EVERY == 0
        commander = (chapter - 1) % COMMANDERS + 1
        pay = resources(YIELD(number, 2 if is_boss else 1), level=2 * chapter)
        yield {
            "id": 110000 + chapter * 100 + level,
            "Moster_name": f"dungeon_commander_{commander}",
            "Moster_lv": 1 + number * 49 // LAST,
            "Monster_icon": f"SmallCampaignCommand{commander}#headicon_small",
            "xoffset": PATH[level - 1] if chapter % 2 else 640 - PATH[level - 1],
            "Starshow": int(is_boss),
            "Energy_cost": 10 if is_boss else 5,
            "NormalMayorExp": EXP(number, 2 if is_boss else 1),
            **numbered("DupDrop", (12102, 11101, 11201, 15001) if is_boss else (12101, 11108, 11208)),
            "_drop_crystal": pay[CRYSTAL],
            "_drop_elec": pay[ELECTRICITY],
            "_drop_gas": pay.get(GAS, 0),
            "_drop_antimatter": pay.get(ANTIMATTER, 0),
            "Des": f"dungeon_des_{level}",
            "Scene_bg": BACKDROPS[(chapter - 1) % len(BACKDROPS)],
            **_fleet(number),
            **_boss(number, chapter, level),
        }
