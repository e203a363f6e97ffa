/*
 * Finds what building levels unlock by probing the building table one level at a time. Both public
 * functions share the same row test; nextUnlock searches upwards and stops at the first hit, while
 * shipUnlocks walks all levels of the ship producers.
 */
#include "app/rules/unlocks.h"

#include <algorithm>
#include <array>

#include "app/config/buildingIds.h"
#include "tables/building_data_building_data.h"
#include "tables/ship_ship.h"

namespace brim::rules {
namespace {

using namespace buildingType;

constexpr std::array kShipProducers = {kInterceptorDock, kFrigateDock, kCruiserDock, kDestroyerDock, kDefenseCenter};
constexpr int kKeysPerType = 1000;

const table::building_data_building_data* findUnlockingRow(int type, int level) {
    // Type and level share one key: type 12 at level 7 is row 12007. Levels must therefore stay
    // below 1000.
    const auto* row = table::building_data_building_data::find(type * kKeysPerType + level);
    return row && row->building_para1() > 0 ? row : nullptr;
}

int shipOf(const table::building_data_building_data* row) {
    return row && table::ship_ship::find(row->building_para1()) ? row->building_para1() : 0;
}

} // namespace

std::optional<LevelUnlock> nextUnlock(int type, int level) {
    if (type != kRadar && !buildsShips(type))
        return std::nullopt;
    // The given level itself counts, and one below 1 starts the search at 1.
    for (level = std::max(level, 1); level <= kTopBuildingLevel; ++level) {
        const auto* row = findUnlockingRow(type, level);
        if (row && type == kRadar)
            return LevelUnlock{.unLockLevel = level, .unlockDes = row->building_des1()};
        if (const int ship = shipOf(row))
            return LevelUnlock{.unLockLevel = level, .unlockShip = ship};
    }
    return std::nullopt;
}

std::map<int, ShipUnlock> shipUnlocks() {
    std::map<int, ShipUnlock> unlocks;
    for (const int type : kShipProducers)
        for (int level = kTopBuildingLevel; level >= 1; --level)
            if (const int ship = shipOf(findUnlockingRow(type, level)))
                unlocks[ship] = {.unLockType = type, .unLockLevel = level};
    return unlocks;
}

} // namespace brim::rules
