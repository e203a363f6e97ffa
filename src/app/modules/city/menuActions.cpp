/*
 * Picks the buttons of a building's menu, places them in an arc, and carries out the one that was
 * tapped. The choice of buttons rests on the building's type and state and, for a mine, on whether
 * a boost is running or in stock. An action mostly opens a view by its route; collecting and using
 * a boost act at once. Actions without a case of their own are handed on to the speed-ups, which
 * work on a countdown's id.
 */
#include "app/modules/city/menuActions.h"

#include "app/config/buildingIds.h"
#include "app/config/text.h"
#include "app/data/city/BuildingMgr.h"
#include "app/data/item/ItemMgr.h"
#include "app/data/player/credits.h"
#include "app/modules/city/City.h"
#include "app/routes/ViewOpener.h"
#include "app/routes/buildings.h"
#include "app/routes/city.h"
#include "app/routes/common.h"
#include "app/routes/equip.h"
#include "app/routes/rewards.h"
#include "app/routes/store.h"
#include "app/routes/task.h"
#include "tables/items_Item.h"

namespace brim {
namespace {

using uiConfig::MenuAction;

// Asks before it spends: the item is bought and used after the player confirms and `costDiamond`
// accepts the price. If the table has no boost item for this type, nothing opens.
void buyBoost(const BuildingRecord& mine) {
    const auto* item = ItemMgr::getItemBytype(uiConfig::buildingSpeedTool[mine.bType]);
    if (!item)
        return;
    const int price = item->item_baseprice();
    // The price and the slot are copied, since the dialog calls back after this function has
    // returned and the reference to the record may no longer hold. The price charged is thus the
    // one shown.
    const auto boost = [price, slot = mine.npos] {
        if (utils::costDiamond(price))
            itemMgr().buyAndUseBuffItem(slot);
    };
    UIMgr().pushView(route::BuyConfirmCommonView{.message = getText("hud_boost_question", mine.buildName()),
                                                 .caption = getText("mapCityMenuButtonTemplate_item_acc"),
                                                 .price = static_cast<double>(price),
                                                 .callback = unowned(boost)});
}

// The action decides both the kind of speed-up and whose countdown it shortens: an upgrade uses
// the building's own, repairs the one in the repair record, and the others that of the slot's
// production.
void offerSpeedUps(const BuildingRecord& building, MenuAction action) {
    using enum paramsConfig::accerateEnum;
    const int production = buildingMgr().getProStateByPos(building.npos).nPdCDID;
    switch (action) {
    case MenuAction::SpeedUpBuilding:
        return utils::createAccerateView(build_speedup, building.netData().nCDID);
    case MenuAction::SpeedUpTraining:
        return utils::createAccerateView(training_Speedup, production);
    case MenuAction::SpeedUpDefenses:
        return utils::createAccerateView(Defence_Building_Speedup, production);
    case MenuAction::SpeedUpResearch:
        return utils::createAccerateView(tech_Research_Speedup, production);
    case MenuAction::SpeedUpForge:
        return utils::createAccerateView(forge_speedUp, production);
    case MenuAction::SpeedUpRescue:
        return utils::createAccerateView(teleport_speedUp, production);
    case MenuAction::SpeedUpRepair:
        // Without a repair record there is no countdown to shorten, and no view opens.
        if (const auto* repairs = buildingMgr().getRepairBuildingData(building.npos))
            utils::createAccerateView(repair_speedup, repairs->nRepCDID);
        return;
    default:
        return;
    }
}

} // namespace

// The boost lookups run for mines alone, as `isMine` is tested first; other types pass false for
// both flags.
std::span<const uiConfig::MenuButton> menuButtonsOf(const BuildingRecord& building) {
    const auto* menu = uiConfig::mapCityMenuArray(building.bType);
    if (!menu)
        return {};
    const bool isMine = buildingType::isMine(building.bType);
    return menu->buttons(building.netData().nState, isMine && boostCountdownId(building) > 0,
                         isMine && boostItemCount(building) > 0);
}

Vec2 menuButtonPlace(size_t index, size_t count) {
    static const std::vector<Vec2> kArcs[] = {
        {{0, -64}},
        {{-52, -60}, {52, -60}},
        {{-98, -38}, {0, -66}, {98, -38}},
        {{-130, 6}, {-50, -64}, {50, -64}, {130, 6}},
        {{-140, 68}, {-98, -38}, {0, -66}, {98, -38}, {140, 68}},
    };
    // The arc for n buttons is at index n - 1: button 1 of 3 takes the third arc and stands at (0,
    // -66). A count of 0 is treated as 1 and one above 5 as 5, while an index outside the chosen
    // arc throws.
    return kArcs[std::clamp<size_t>(count, 1, std::size(kArcs)) - 1].at(index);
}

// Reads the count of the first stack in the list; no stack gives 0.
int boostItemCount(const BuildingRecord& mine) {
    const auto stacks = itemMgr().getItemListBytype(uiConfig::buildingSpeedTool[mine.bType]);
    return stacks.empty() ? 0 : stacks.front()->nCnt;
}

// A slot without an output record gives 0 too, which `menuButtonsOf` reads as no running boost.
int boostCountdownId(const BuildingRecord& mine) {
    const auto* output = buildingMgr().getResBuildingData(mine.npos);
    return output ? output->nBoostCDID : 0;
}

// The record is read during the call only; the routes take the slot number, so an open view does
// not depend on this reference.
void runMenuAction(City& city, const BuildingRecord& building, MenuAction action, int cdID) {
    const int slot = building.npos;
    const auto open = [](auto route) { UIMgr().pushView(std::move(route)); };
    switch (action) {
        using enum MenuAction;
    case None:
    case RunningBoost:
        return;
    // A building without table data has no details to show, and the tap does nothing.
    case Details:
        if (building.buildingData())
            open(route::BuildingInfoMenuView{.slot = slot});
        return;
    case Upgrade:
        return open(route::BuildingUpgradeMenuView{.slot = slot});
    case BaseBuffs:
        return open(route::CityBuffLayer{});
    case BaseInfo:
        return open(route::CommandcenterBaseinfo{});
    case Collect:
        return city.harvest.greedRes(slot);
    // Uses a boost without a question or a charge here, unlike `BuyBoost`, which goes through the
    // confirmation first.
    case UseBoost:
        return itemMgr().buyAndUseBuffItem(slot);
    case BuyBoost:
        return buyBoost(building);
    case Train:
        return open(route::BuildTraining{.slot = slot});
    case BuildDefenses:
        return open(route::TrapProduceLayer{});
    case Repair:
        return open(route::BuildingRepairLayer{.slot = slot});
    case Research:
        return open(route::ResearchInstituteLayer{});
    case Forge:
        return open(route::EquipMain{});
    case Storage:
        return open(route::EquipStorageLayer{});
    case Workshop:
        return open(route::WorkShopLayer{});
    case Wall:
        return open(route::WallLayer{});
    case AirSupply:
        return open(route::WishingLayer{});
    case DailyTasks:
        return open(route::DailyTaskLayer{});
    case SignIn:
        return open(route::DailyRewardLayer{});
    case Rescue:
        return open(route::RescueStationLayer{});
    case MonthCard:
        return open(route::ProductMonthCardView{});
    // One dialog serves all three, because the countdown's id already tells what is to be
    // finished. With an id of 0 there is nothing to price and it stays closed.
    case FinishBuilding:
    case FinishProduction:
    case FinishRepair:
        if (cdID != 0)
            open(route::BuyConfirmCDCreditLayer{.cdID = cdID});
        return;
    // An action that the speed-ups do not know either is dropped there, so a new menu action
    // without a case does nothing.
    default:
        return offerSpeedUps(building, action);
    }
}

} // namespace brim
