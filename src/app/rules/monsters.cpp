/*
 * Decides how an attack on a monster proceeds, and works out the energy and damage for event
 * monsters. eventMonsterCost reads two parameter rows through byLevel, and its factor is in the
 * per-mille unit that eventMonsterDamage expects.
 */
#include "app/rules/monsters.h"

#include <algorithm>
#include <cmath>

#include "app/util/parameters.h"

namespace brim::rules {
namespace {

// Rows of the client parameters, by the event monster's level.
constexpr int kEventEnergy = 123;
constexpr int kEventBoost = 124;

int byLevel(int row, int level) {
    const auto values = utils::getParaVector(row);
    if (values.empty())
        return 0;
    // Level 1 reads the first value. The clamp needs at least one value, hence the check for an
    // empty row before it.
    const auto index = static_cast<size_t>(std::clamp(level, 1, static_cast<int>(values.size())) - 1);
    return static_cast<int>(std::lround(values[index]));
}

} // namespace

MonsterAttack monsterAttack(const MonsterTarget& target) {
    if (target.isOwnMarchThere)
        return MonsterAttack::repeated;
    if (!target.hasFreeSlot)
        return MonsterAttack::noSlot;
    if (openMonsterLevel(target.maxKilled) < target.level)
        return MonsterAttack::locked;
    if (target.isAnyMarchThere)
        return MonsterAttack::contested;
    return MonsterAttack::go;
}

EventMonsterCost eventMonsterCost(int level) {
    const int normal = byLevel(kEventEnergy, level);
    const int factor = byLevel(kEventBoost, level);
    return {.normal = normal, .boosted = normal * factor / 1000, .factor = factor};
}

int eventMonsterDamage(int factor, bool isBoosted, int bonus) {
    constexpr int64_t kNormalShare = 1500;
    // A factor of 2000 doubles 1500 to 3000, and a bonus of 1000 then makes it 3300. A negative
    // bonus counts as 0, and the result stops at 10000.
    const int64_t boosted = isBoosted ? kNormalShare * factor / 1000 : kNormalShare;
    return static_cast<int>(std::min<int64_t>(boosted * (10000 + std::max(0, bonus)) / 10000, 10000));
}

} // namespace brim::rules
