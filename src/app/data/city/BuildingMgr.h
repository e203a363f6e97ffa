#pragma once

#include <map>
#include <optional>
#include <vector>

#include "app/data/ChangeItem.h"
#include "app/data/city/BuildingRecord.h"
#include "app/rules/unlocks.h"
#include "platform/base/Current.h"
#include "protocol/records/RepairItem.h"
#include "protocol/records/SBuInfo.h"

namespace brim {

/// The slots of the player's base: what stands on them, what can be built and upgraded, and which ships that unlocks.
/// Before the login it has no slots. A `BuildingRecord` lasts as long as the manager.
class BuildingMgr : public Current<BuildingMgr> {
public:
    /// The `unLockLevel` of a ship that no building unlocks.
    static constexpr int kUnreachableLevel = 40;

    /// Takes the slots of the player's record, as it is now.
    void init();
    /// Applies a building change. Answers the slot for a new level, and for a new store, production or repair
    /// countdown.
    std::optional<int> infoChange(const ChangeItem& change);

    // What follows from the levels and the stock. The dispatcher calls these, in this order, after a message.
    void refreshMaxLevel();
    void refreshbuildState();
    void checkBuildCanLvUp();

    /// By slot.
    const std::map<int, BuildingRecord>& buildingMap() const { return _buildingMap; }
    const BuildingRecord* getBuildingDataByPos(int slot) const;
    /// The highest building of a type; among equals, the one that was there first.
    const BuildingRecord* buildTypeMaxLevel(int type) const;
    /// Despite its name, that building's level.
    int getBuildingMaxLevelPos(int type) const;
    /// The slot of the second-highest.
    std::optional<int> getBuildingSecondMaxLevelPos(int type) const;
    /// The lowest slot of the type that is not built yet.
    std::optional<int> getNewBuildingPosByType(int type) const;
    rules::BuildingLevels levels() const;
    rules::UpgradeObstacle upgradeObstacle(const BuildingRecord& building) const;

    struct Prerequisite {
        bool met = true;
        /// -1 if the next level asks for no other building.
        int level = -1;
        const BuildingRecord* holder = nullptr;
    };
    Prerequisite levelUpBuilding(const BuildingRecord& building) const;

    // The entries of the player's record itself; null for a slot that has none.
    proto::ResBuItem* getResBuildingData(int slot) const;
    proto::ProductBuItem* getProBuildingData(int slot) const;
    proto::RepairBuItem* getRepairBuildingData(int slot) const;
    /// A copy, which is all zeros for a slot without production.
    proto::ProductBuItem getProStateByPos(int slot) const;
    proto::SWorkshopBu& workShopData() const;

    /// The most ships that one fleet may hold.
    int getEnemyCount() const;
    /// The ships that all repair stations hold together.
    int getRepairCount() const;

    struct ProduceBonus {
        int count = 0;
        /// Per mille.
        int speed = 0;
    };
    /// What all dock add-ons add to a batch.
    ProduceBonus getProduceCountAdd() const;

    bool isShipUnlocked(int shipId) const;
    int shipUnLockLevel(int shipId) const;

    /// Collects a finished batch, piece or material.
    void getProduceResult(int slot) const;
    void repairShip(std::vector<proto::RepairItem> ships, bool atOnce) const;
    void produceShip(int slot, int shipType, int count) const;

private:
    void changeLevel(const BuildingRecord& building, int level);
    int sumOver(int type, int (rules::LevelRow::*column)() const) const;

    std::map<int, BuildingRecord> _buildingMap;
    /// The slot of each type's highest building.
    std::map<int, int> _highestSlots;
    std::map<int, rules::ShipUnlock> _shipUnlocks;
};

inline BuildingMgr& buildingMgr() {
    return BuildingMgr::current();
}

} // namespace brim
