/*
 * Feeds what the player holds, such as resources, items and speeds, into the price rules, and puts
 * checks before the spending of credits and the opening of the speed-up view. Callers pass the
 * target or price; the held amounts are read from the managers at each call.
 */
#include "app/data/player/credits.h"

#include "app/config/text.h"
#include "app/config/ui/common.h"
#include "app/data/city/BuildingMgr.h"
#include "app/data/item/ItemMgr.h"
#include "app/data/player/PlayerinfoMgr.h"
#include "app/routes/ViewOpener.h"
#include "app/routes/city.h"
#include "app/routes/store.h"

namespace brim::utils {

Resources resourcesHeld() {
    return Resources::of(playerinfoMgr().playerData.stResouce);
}

double computeCostTime(const rules::LevelRow& target) {
    // Where the level asks for no items, the held count goes in as 0.
    const auto items = rules::upgradeItems(target);
    const int itemsHeld = items ? itemMgr().getItemCountByID(items->itemId) : 0;
    return rules::computeCostTime(target, playerinfoMgr().basic().nBldSpeed, resourcesHeld(), itemsHeld);
}

double computeTechCostTime(const table::technology_data& target) {
    return rules::computeTechCostTime(target, playerinfoMgr().basic().nResearchSpeedCorPara, resourcesHeld());
}

double computeItemNeedDiamond(int itemId, int needed) {
    return rules::computeItemNeedDiamond(itemId, needed, itemMgr().getItemCountByID(itemId));
}

// Compares and, on a shortage, offers the way to more credits. Nothing is deducted here, so a
// caller that gets true must do the spending.
bool costDiamond(double price) {
    const bool suffices = playerinfoMgr().basic().nRMB >= price;
    if (!suffices)
        UIMgr().showMessageBox(getText("notEnoughGold"), [] { UIMgr().pushView(route::EarnCreditLayer{}); });
    return suffices;
}

// spend runs before this returns, and not at all on a shortage, even if the player then gets more
// credits.
void costDiamond(double price, const Callback<void()>& spend) {
    if (costDiamond(price))
        spend();
}

void createAccerateView(paramsConfig::accerateEnum kind, int cdID) {
    const auto isHeld = [](int itemKind) { return !itemMgr().getItemListBytype(itemKind).empty(); };
    // One held item of any kind listed for this countdown is enough to open the view.
    if (std::ranges::any_of(paramsConfig::accerateType(kind), isHeld))
        UIMgr().pushView(route::AccerateView{kind, cdID});
    else
        UIMgr().showMessageBox(getText("noCDItem"));
}

bool canSeeGas() {
    return buildingMgr().getBuildingMaxLevelPos(buildingType::kCommandCenter) >= uiConfig::gasLimitLevel;
}

bool canSeeAni() {
    return buildingMgr().getBuildingMaxLevelPos(buildingType::kCommandCenter) >= uiConfig::aniLimitLevel;
}

} // namespace brim::utils
