/*
 * Reads from the game's records what a building is busy with, and turns it into a countdown, a
 * product id, a label and an icon. `isProducing` is the shared test behind them, and it treats the
 * workshop apart, since its milling is kept in its own record and not in the slot's production
 * state. Nothing is cached, so an answer holds for the moment of the call. Idle buildings and ids
 * that the tables lack give null, 0 or an empty text.
 */
#include "app/modules/city/work.h"

#include "app/config/text.h"
#include "app/config/ui/city.h"
#include "app/data/city/BuildingMgr.h"
#include "app/data/countdown/CdMgr.h"
#include "app/data/equip/EquipMgr.h"
#include "app/data/player/PlayerinfoMgr.h"
#include "platform/base/containers.h"
#include "protocol/ProtocolConst.h"
#include "tables/equipment_equip.h"
#include "tables/equipment_material.h"
#include "tables/ship_ship.h"
#include "tables/technology_index.h"

namespace brim {
namespace {

using namespace ProtocolConst;

/// A research is its technology's row times this, plus the level.
constexpr int kResearchFactor = 100;
constexpr int kFirstLevelWithDeliveries = 2;

/// The workshop mills whatever its state says, unless that is an upgrade.
bool isProducing(const BuildingRecord& building) {
    const int state = building.netData().nState;
    // The upgrade state is ruled out here because the workshop's timer then belongs to the
    // upgrade, even if materials are still in the mill.
    return state == BUILIDSTATE_PROD ||
           (building.npos == buildingSlot::kWorkshop && state != BUILIDSTATE_UPING && equipMgr().isProducingMaterial());
}

} // namespace

// An upgrade is looked at first, then production, then repairs. The result may be null for a busy
// building as well, when `find` has no countdown under the id, so callers must check it.
std::shared_ptr<Countdown> countdownOf(const BuildingRecord& building) {
    const int state = building.netData().nState;
    if (state == BUILIDSTATE_UPING)
        return cdMgr().find(building.netData().nCDID);
    if (isProducing(building))
        return cdMgr().find(building.npos == buildingSlot::kWorkshop
                                ? buildingMgr().workShopData().nWorkCD
                                : buildingMgr().getProStateByPos(building.npos).nPdCDID);
    // Repairs count for a building that is fully built and has a repair record; otherwise there is
    // no timer.
    if (state == BUILIDSTATE_REPAIR && building.nbuildState == buildIngUpState::builded)
        if (const auto* repairs = buildingMgr().getRepairBuildingData(building.npos))
            return cdMgr().find(repairs->nRepCDID);
    return nullptr;
}

int productOf(const BuildingRecord& building) {
    if (!isProducing(building))
        return 0;
    if (building.npos != buildingSlot::kWorkshop)
        return buildingMgr().getProStateByPos(building.npos).nPdExlID;
    const proto::SWorkshopBu& workshop = buildingMgr().workShopData();
    // The workshop's list can hold several items; the one being milled is the one whose countdown
    // id equals the workshop's current one. If none matches, the product is 0.
    const auto* milled = findBy(workshop.vItems, &proto::WorkshopBuItem::nWorkCD, workshop.nWorkCD);
    return milled ? milled->nItemID : 0;
}

// The slot decides which table the product id belongs to, so the same number means different
// things in different buildings.
std::string productLabel(const BuildingRecord& building) {
    if (!isProducing(building))
        return {};
    const int product = productOf(building);
    switch (building.npos) {
    case buildingSlot::kTeleportStation:
        return getText("rescueOutSideText");
    case buildingSlot::kAcademy: {
        // Splits the id that `productOf` returned: 1203 is row 12 at level 3. This holds while
        // levels stay below 100.
        const auto* technology = table::technology_index::find(product / kResearchFactor);
        return technology ? getText("common_name_level", technology->Name(), product % kResearchFactor) : "";
    }
    case buildingSlot::kArmory: {
        const auto* piece = table::equipment_equip::find(rules::rowIdOf(product));
        return piece ? std::string(piece->equip_name()) : "";
    }
    case buildingSlot::kWorkshop: {
        const auto* material = table::equipment_material::find(rules::rowIdOf(product));
        return material ? std::string(material->name()) : "";
    }
    // The remaining slots are taken to build ships, and the label ends with the size of the batch.
    default: {
        const auto* ship = table::ship_ship::find(product);
        return ship ? fmt::format("{} {}", ship->ship_name(), buildingMgr().getProStateByPos(building.npos).nPdNum)
                    : "";
    }
    }
}

// Repairs share one icon whatever the type. Otherwise the type picks it, from one list while
// producing and another for the rest, and an empty entry falls back to a common icon.
std::string_view timerIcon(const BuildingRecord& building) {
    if (building.netData().nState == BUILIDSTATE_REPAIR)
        return "bulup_xtb06.png";
    const std::string_view icon = isProducing(building) ? uiConfig::mainCityLayerProduceCDBarIcon[building.bType]
                                                        : uiConfig::mainCityLayerCDBarIcon[building.bType];
    return icon.empty() ? "bulup_xtb03.png" : icon;
}

std::string materialIcon(int itemId) {
    const auto* material = table::equipment_material::find(rules::rowIdOf(itemId));
    return material ? fmt::format("{}.png", material->icon_name()) : "";
}

std::string equipmentIcon(int itemId) {
    const auto* piece = table::equipment_equip::find(rules::rowIdOf(itemId));
    return piece ? fmt::format("{}.png", piece->icon_name()) : "";
}

bool hasDeliveries() {
    // Compared by the highest command center: at level 1 there are no deliveries, from level 2 on
    // there are.
    return buildingMgr().getBuildingMaxLevelPos(buildingType::kCommandCenter) >= kFirstLevelWithDeliveries;
}

double secondsToDelivery() {
    // Measured against `gameTime()`, so it falls by itself between updates of the player's data
    // and goes below 0 once the time has passed.
    return playerinfoMgr().playerData.stOnlineRI.nNextTime - gameTime();
}

} // namespace brim
