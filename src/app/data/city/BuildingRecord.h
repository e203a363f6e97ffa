#pragma once

#include <string>

#include "app/rules/buildings.h"
#include "protocol/records/BuildingItem.h"

namespace brim {

namespace table {
class building_data_building_index;
}

/// One slot of the base. What the server says of it, and the rows of its level, are looked up at each call.
class BuildingRecord {
public:
    explicit BuildingRecord(const rules::SlotRow& slot);

    const rules::SlotRow& posData;
    const table::building_data_building_index& indexData;
    /// The slot, and the type of its building.
    const int npos;
    const int bType;

    // Kept up to date by the manager.
    buildIngUpState nbuildState = buildIngUpState::canNotBuild;
    /// Whether a building that stands while it is locked has opened.
    bool isUnlock = false;
    /// Whether the upgrade arrow shows.
    bool canLevelUp = true;

    /// The entry of the player's record itself.
    proto::BuildingItem& netData() const;
    int level() const { return netData().nLevel; }
    /// Null at level 0.
    const rules::LevelRow* buildingData() const { return rules::levelRow(bType, level()); }
    /// Null at the top level.
    const rules::LevelRow* nextLvbuildingData() const { return rules::nextLevelRow(bType, level()); }

    std::string_view Node_mark() const { return posData.Node_mark(); }
    std::string buildName() const;
    std::string buildingInfo() const;
    /// The start of the names of its scaffold's movements.
    std::string_view buildinganim() const;
    /// Empty for most types.
    std::string_view icon() const;
};

} // namespace brim
