#pragma once

#include <array>
#include <optional>

#include "app/config/buildingIds.h"
#include "app/rules/Resources.h"
#include "tables/building_data_building_data.h"
#include "tables/building_data_building_order.h"

namespace brim {

namespace proto {
struct SBuilding;
}

/// What a slot shows: nothing yet, a site, or a building.
enum class buildIngUpState { canNotBuild = 1, canBuild, builded };

/// What it takes to build and to upgrade.
namespace rules {

using SlotRow = table::building_data_building_order;
using LevelRow = table::building_data_building_data;

/// The highest level that a base has of each building type.
class BuildingLevels {
public:
    BuildingLevels() = default;
    explicit BuildingLevels(const proto::SBuilding& slots);

    void note(int type, int level);
    /// 0 for a type that the base lacks.
    int operator[](int type) const;

private:
    std::array<int, buildingType::kWorkshop + 1> _highest{};
};

/// Null at level 0, and for a level or a type that the table lacks.
const LevelRow* levelRow(int type, int level);
/// The row that an upgrade from this level leads to; null at the top.
const LevelRow* nextLevelRow(int type, int level);

/// Which of its three looks a building has: it grows at levels 10 and 20.
constexpr int buildingStage(int level) {
    return level < 10 ? 1 : level < 20 ? 2 : 3;
}

/// The prison, the clone center, the armory and the workshop stand in the base while they are still locked.
bool standsWhileLocked(int slot);
/// Whether the base has come far enough to use the slot. The prison and the clone center never open.
bool isSlotUnlocked(const SlotRow& slot, const BuildingLevels& levels);
buildIngUpState slotState(const SlotRow& slot, int level, const BuildingLevels& levels);

// These take the row of the level that is to be reached.

/// Also true when the row names no other building.
bool isPrerequisiteMet(const LevelRow& target, const BuildingLevels& levels);
Resources buildCost(const LevelRow& target);
/// `nBldSpeed` is per mille. The result is not rounded.
double buildSeconds(const LevelRow& target, int nBldSpeed);

struct ItemCost {
    int itemId;
    int count;
};

/// The special item that cannons and the war hall consume.
std::optional<ItemCost> upgradeItems(const LevelRow& target);

enum class UpgradeObstacle { None, Locked, Busy, TopLevel, Prerequisite, Resources, Items };

struct UpgradeMeans {
    BuildingLevels levels;
    Resources stock;
    /// How many the player holds of the next level's `upgradeItems`.
    int itemsHeld = 0;
};

/// The first thing, in the order of the enumeration, that keeps a slot from its next level. Builders are not
/// considered.
UpgradeObstacle upgradeObstacle(const SlotRow& slot, int level, int nState, const UpgradeMeans& means);

} // namespace rules
} // namespace brim
