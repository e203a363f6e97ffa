#include "app/rules/unlocks.h"

#include <algorithm>
#include <array>

#include "tables/building_data_building_data.h"
#include "tables/ship_ship.h"

namespace brim::rules {
namespace {

constexpr std::array kShipProducers = {8, 9, 10, 11, 19};
constexpr int kRadar = 13;
constexpr int kTopLevel = 30;
constexpr int kKeysPerType = 1000;

const table::building_data_building_data* findUnlockingRow(int type, int level) {
    const auto* row = table::building_data_building_data::find(type * kKeysPerType + level);
    return row && row->building_para1() > 0 ? row : nullptr;
}

int shipOf(const table::building_data_building_data* row) {
    return row && table::ship_ship::find(row->building_para1()) ? row->building_para1() : 0;
}

} // namespace

std::optional<LevelUnlock> nextUnlock(int buildingType, int level) {
    if (buildingType != kRadar && std::ranges::count(kShipProducers, buildingType) == 0)
        return std::nullopt;
    for (level = std::max(level, 1); level <= kTopLevel; ++level) {
        const auto* row = findUnlockingRow(buildingType, level);
        if (row && buildingType == kRadar)
            return LevelUnlock{.unLockLevel = level, .unlockDes = row->building_des1()};
        if (const int ship = shipOf(row))
            return LevelUnlock{.unLockLevel = level, .unlockShip = ship};
    }
    return std::nullopt;
}

std::map<int, ShipUnlock> shipUnlocks() {
    std::map<int, ShipUnlock> unlocks;
    for (const int type : kShipProducers)
        for (int level = kTopLevel; level >= 1; --level)
            if (const int ship = shipOf(findUnlockingRow(type, level)))
                unlocks[ship] = {.unLockType = type, .unLockLevel = level};
    return unlocks;
}

} // namespace brim::rules
