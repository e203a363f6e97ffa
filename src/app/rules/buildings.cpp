/*
 * Judges what a base may build or upgrade and at what cost, from its slots' levels and the
 * building tables. `BuildingLevels` condenses the slots into one highest level per type, and the
 * lock and prerequisite checks compare table requirements with it. `upgradeObstacle` combines
 * those checks with stock and items, and stops at the first failure.
 */
#include "app/rules/buildings.h"

#include <algorithm>

#include "app/rules/prices.h"
#include "protocol/ProtocolConst.h"
#include "protocol/records/SBuilding.h"

namespace brim::rules {
namespace {

// A row's id is its type times this plus its level, so type 3 at level 12 is row 3012.
constexpr int64_t kRowsPerType = 1000;

bool neverOpens(int slot) {
    return slot == buildingSlot::kPrison || slot == buildingSlot::kCloneCenter;
}

} // namespace

BuildingLevels::BuildingLevels(const proto::SBuilding& slots) {
    // Slot ids index `vItem` directly. The cast turns a negative id into a huge one, so one bounds
    // check rejects both ends.
    for (const SlotRow& slot : SlotRow::rows())
        if (const auto position = static_cast<size_t>(slot.id()); position < slots.vItem.size())
            note(slot.building_type(), slots.vItem[position].nLevel);
}

void BuildingLevels::note(int type, int level) {
    if (const auto index = static_cast<size_t>(type); index < _highest.size())
        _highest[index] = std::max(_highest[index], level);
}

int BuildingLevels::operator[](int type) const {
    const auto index = static_cast<size_t>(type);
    return index < _highest.size() ? _highest[index] : 0;
}

const LevelRow* levelRow(int type, int level) {
    return level >= 1 && level <= kTopBuildingLevel ? LevelRow::find(type * kRowsPerType + level) : nullptr;
}

const LevelRow* nextLevelRow(int type, int level) {
    return level < kTopBuildingLevel ? levelRow(type, level + 1) : nullptr;
}

bool standsWhileLocked(int slot) {
    return neverOpens(slot) || slot == buildingSlot::kArmory || slot == buildingSlot::kWorkshop;
}

bool isSlotUnlocked(const SlotRow& slot, const BuildingLevels& levels) {
    const int type = slot.unlock_requestbuilding();
    return !neverOpens(slot.id()) && (type <= 0 || levels[type] >= slot.unlock_requestbuilding_lv());
}

buildIngUpState slotState(const SlotRow& slot, int level, const BuildingLevels& levels) {
    using enum buildIngUpState;
    // A level above 0 wins over the lock, so a building that already stands is shown even when its
    // slot's requirement is unmet.
    if (level > 0)
        return builded;
    if (isSlotUnlocked(slot, levels))
        return canBuild;
    return standsWhileLocked(slot.id()) ? builded : canNotBuild;
}

bool isPrerequisiteMet(const LevelRow& target, const BuildingLevels& levels) {
    const int type = target.upgrade_requestbuilding();
    return type <= 0 || levels[type] >= target.upgrade_requestbuildinglv();
}

Resources buildCost(const LevelRow& target) {
    return {.antimatter = target.build_anticost(),
            .crystal = target.build_crystalcost(),
            .electricity = target.build_elecost(),
            .gas = target.build_gascost()};
}

double buildSeconds(const LevelRow& target, int nBldSpeed) {
    return secondsAtSpeed(target.building_time(), nBldSpeed);
}

// Each of the two types keeps its item count in a different column, and a count of 0 or less means
// that no items are needed.
std::optional<ItemCost> upgradeItems(const LevelRow& target) {
    if (target.building_type() == buildingType::kCannon && target.building_para3() > 0)
        return ItemCost{kCannonItem, target.building_para3()};
    if (target.building_type() == buildingType::kWarHall && target.building_para2() > 0)
        return ItemCost{kWarHallItem, target.building_para2()};
    return std::nullopt;
}

UpgradeObstacle upgradeObstacle(const SlotRow& slot, int level, int nState, const UpgradeMeans& means) {
    // An ordinary building that already has a level skips the lock check. Those that stand while
    // locked are checked at any level, so the prison and the clone center always answer `Locked`.
    const bool mustBeOpened = level <= 0 || standsWhileLocked(slot.id());
    if (mustBeOpened && !isSlotUnlocked(slot, means.levels))
        return UpgradeObstacle::Locked;
    if (nState != ProtocolConst::BUILIDSTATE_NULL)
        return UpgradeObstacle::Busy;
    // The row is also null when the table lacks it, which is answered as `TopLevel` too.
    const LevelRow* target = nextLevelRow(slot.building_type(), level);
    if (!target)
        return UpgradeObstacle::TopLevel;
    // A first level asks only for its slot.
    if (level > 0 && !isPrerequisiteMet(*target, means.levels))
        return UpgradeObstacle::Prerequisite;
    if (!means.stock.covers(buildCost(*target)))
        return UpgradeObstacle::Resources;
    const auto items = upgradeItems(*target);
    // `itemsHeld` matters only when the target row asks for items.
    return items && means.itemsHeld < items->count ? UpgradeObstacle::Items : UpgradeObstacle::None;
}

} // namespace brim::rules
