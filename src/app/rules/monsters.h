#pragma once

namespace brim::rules {

/// What the monster card's attack does, by the first check that holds.
enum class MonsterAttack {
    /// One of the player's own fleets is already on its way there.
    repeated,
    /// Every march slot is in use.
    noSlot,
    /// The monster is above the level that the player has opened.
    locked,
    /// Someone else's fleet is on its way there: the player is asked first.
    contested,
    go,
};

struct MonsterTarget {
    int level = 0;
    /// The highest level of monster that the player has killed.
    int maxKilled = 0;
    bool isOwnMarchThere = false;
    bool isAnyMarchThere = false;
    bool hasFreeSlot = true;
};

MonsterAttack monsterAttack(const MonsterTarget& target);

/// The energy that an attack on a roaming alien costs.
inline constexpr int kMonsterEnergy = 5;

/// The highest level that the player may attack: one above the highest killed.
inline int openMonsterLevel(int maxKilled) {
    return maxKilled + 1;
}

/// The `map_monster_type` of an event monster.
inline constexpr int kEventMonsterType = 3;

/// The hit points, per ten thousand of full, that a won attack takes from an event monster: a share of them, the
/// boost's factor / 1000 times more when boosted, and the damage bonus on it (per ten thousand) on top.
int eventMonsterDamage(int factor, bool isBoosted, int bonus);

/// The energy of the two attacks on an event monster of a level.
struct EventMonsterCost {
    int normal = 0;
    int boosted = 0;
    /// The boosted attack's damage, per mille of the normal one's.
    int factor = 0;
};

/// From the client parameters' lists by level; a level that they do not cover takes the nearest one they do.
EventMonsterCost eventMonsterCost(int level);

} // namespace brim::rules
