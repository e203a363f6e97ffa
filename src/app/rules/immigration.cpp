/*
 * Decides whether an account may move by item, and works out an immigrant's permits and resource
 * caps from the command centre's level. checkImmigration compares those demands with what the
 * player holds.
 */
#include "app/rules/immigration.h"

#include <algorithm>

namespace brim::rules {

bool canToolMove(int commandCenterLevel, int64_t accountAgeSeconds, int highestLevel, int minutes) {
    // A level equal to the highest still passes, but an age equal to the limit does not. The
    // minutes are widened before they are multiplied, so the seconds cannot overflow an int.
    return commandCenterLevel <= highestLevel && accountAgeSeconds < int64_t{minutes} * 60;
}

ImmigrationCost immigrationCost(int commandCenterLevel) {
    const int level = std::max(1, commandCenterLevel);
    constexpr int kLevelsPerPermit = 5;
    constexpr std::array<int, kResourceKinds> kCapPerLevel{200'000, 1'000'000, 1'000'000, 500'000};
    // One permit for every five levels begun: level 5 needs 1, level 6 needs 2.
    ImmigrationCost cost{.permits = (level + kLevelsPerPermit - 1) / kLevelsPerPermit};
    for (size_t type = 0; type < cost.caps.size(); ++type)
        cost.caps[type] = kCapPerLevel[type] * level;
    return cost;
}

std::optional<int> capOf(std::span<const int> caps, int type) {
    if (type < 0 || static_cast<size_t>(type) >= caps.size())
        return std::nullopt;
    return caps[static_cast<size_t>(type)];
}

ImmigrationCheck checkImmigration(int owned, int needed, std::span<const int> caps,
                                  std::span<const int64_t> stockByType) {
    ImmigrationCheck check{.hasPermits = owned >= needed};
    for (int type = 0; type < kResourceKinds; ++type) {
        const std::optional<int> cap = capOf(caps, type);
        // A type missing from either the caps or the stock is skipped and cannot set the flag.
        if (cap && static_cast<size_t>(type) < stockByType.size() && stockByType[static_cast<size_t>(type)] > *cap)
            check.isOverCap = true;
    }
    return check;
}

} // namespace brim::rules
