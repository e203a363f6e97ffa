/*
 * Binds a base slot to its fixed table rows once, and looks up its changing state in the player's
 * record at each call, so no level is cached here.
 */
#include "app/data/city/BuildingRecord.h"

#include "app/config/ui/city.h"
#include "app/data/player/PlayerinfoMgr.h"
#include "tables/building_data_building_index.h"

namespace brim {

BuildingRecord::BuildingRecord(const rules::SlotRow& slot)
    : posData(slot), indexData(table::building_data_building_index::get(slot.building_type())), npos(slot.id()),
      bType(slot.building_type()) {}

// The slot id doubles as the index into `vItem`; `at` throws if the record has no such entry.
proto::BuildingItem& BuildingRecord::netData() const {
    return playerinfoMgr().playerData.stBuilding.vItem.at(static_cast<size_t>(npos));
}

std::string BuildingRecord::buildName() const {
    return indexData.building_name();
}

std::string BuildingRecord::buildingInfo() const {
    return indexData.building_Info();
}

std::string_view BuildingRecord::buildinganim() const {
    return indexData.building_anim();
}

std::string_view BuildingRecord::icon() const {
    return uiConfig::IconMap[bType];
}

} // namespace brim
