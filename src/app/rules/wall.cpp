/*
 * Derives the wall's state from the server's record and the given time, with the repair interval,
 * repair step and price read from the parameter table.
 */
#include "app/rules/wall.h"

#include "app/util/parameters.h"

namespace brim::rules {
namespace {

enum Parameter { kRepairInterval = 1, kFireFightingPrice = 2, kRepairStep = 3 };

} // namespace

WallStatus wallStatus(const proto::CWallStatusInfo& wall, double now) {
    const bool isDamaged = wall.nMaxDefValue > 0 && wall.nDefValue < wall.nMaxDefValue;
    // With an interval of 60, a repair at 100 and now at 130, 30 seconds remain. Both times must
    // share one clock and unit.
    const double cooldown = std::max(utils::getParaValue(kRepairInterval) - (now - wall.nPreRepairTimes), 0.0);
    // Negative defence counts as 0, and the cast keeps the division from dropping the fraction.
    return {.fraction = isDamaged ? std::max(wall.nDefValue, 0) / static_cast<double>(wall.nMaxDefValue) : 1,
            .isDamaged = isDamaged,
            .isBurning = wall.nCDID > 0,
            .cooldown = cooldown,
            .canRepair = isDamaged && cooldown == 0};
}

int wallRepairStep() {
    return utils::getParaValue(kRepairStep);
}

int fireFightingPrice() {
    return utils::getParaValue(kFireFightingPrice);
}

} // namespace brim::rules
