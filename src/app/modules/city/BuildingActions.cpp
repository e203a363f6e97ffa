/*
 * Carries out what a tap on a building calls for. `onTap` has `factsOf` gather the building's
 * state from the data managers into one plain value, lets `routeTap` choose an action from it, and
 * then opens a view, sends a request or passes the work to another part of the city. Finishing,
 * asking for help and collecting change the local records straight away, without waiting for the
 * server's answer, so the next tap is judged by the new state.
 */
#include "app/modules/city/BuildingActions.h"

#include "app/config/guide/guideConfig.h"
#include "app/config/text.h"
#include "app/config/ui/notices.h"
#include "app/config/ui/ships.h"
#include "app/data/city/BuildingMgr.h"
#include "app/data/countdown/CdMgr.h"
#include "app/data/equip/EquipMgr.h"
#include "app/data/player/PlayerDataMgr.h"
#include "app/data/task/TaskMgr.h"
#include "app/modules/city/City.h"
#include "app/modules/city/MapNavMgr.h"
#include "app/routes/ViewOpener.h"
#include "app/routes/buildings.h"
#include "app/routes/city.h"
#include "app/routes/guide.h"
#include "framework/Audio.h"
#include "protocol/alliance.h"
#include "protocol/city.h"

namespace brim {
namespace {

using namespace buildingSlot;

// A building type without a menu has job 0, on which `collect` does nothing.
int jobOf(const BuildingWidget& building) {
    const auto* menu = uiConfig::mapCityMenuArray(building.record.bType);
    return menu ? menu->job : 0;
}

bool hasSomethingWaiting(int slot) {
    switch (slot) {
    case kEmbassy:
        return playerinfoMgr().basic().nNeedGangHelp > 0;
    case kAirSupply:
        return playerDataMgr().isWishingFreeUseUp();
    case kBar:
        return taskMgr().isHaveDailyReward();
    case kTeleportStation:
        return playerDataMgr().isHaveRescueAward();
    case kWorkshop:
        return equipMgr().isHaveWorkMaterial();
    default:
        return false;
    }
}

void open(auto route) {
    UIMgr().pushView(route);
}

void tellGuideOfTap(int slot) {
    eventMgr().sendMessage(event::GUIDE_END, guideConfig::clickBuildingEnd(slot));
}

// Takes the id by value, which lets callers pass the building's own `askCDID`: the first line
// clears that field, yet the lookup still uses the old id.
void markHelpAsked(BuildingWidget& building, int countdownId) {
    building.askCDID = 0;
    if (const auto countdown = cdMgr().find(countdownId))
        countdown->nAskedHelp = 0;
}

} // namespace

BuildingActions::BuildingActions(City& city) : CityComponent(city) {
    // Captures the building's address, so the entries of `city.buildings` must stay where they are
    // as long as the panels can be clicked.
    for (auto& [slot, building] : city.buildings.all())
        building.clickPanel.setOnClick(bind([this, tapped = &building] { onTap(*tapped); }));
}

BuildingFacts BuildingActions::factsOf(const BuildingWidget& building) const {
    // The teleport station takes its lock from the player's data; the other slots ask the building
    // itself.
    return {
        .slot = building.slot,
        .state = building.state(),
        .job = jobOf(building),
        .isBuilt = building.isBuilt(),
        .canBeBuilt = building.record.nbuildState == buildIngUpState::canBuild,
        .isLocked = building.slot == kTeleportStation ? !playerDataMgr().isTelePortUnlock() : building.isLocked(),
        .hasSomethingWaiting = hasSomethingWaiting(building.slot),
        .canFreeSpeed = building.canFreeSpeed,
        .canAskHelp = building.askCDID != 0,
        .showsBubble = city.harvest.isReady(building.slot),
    };
}

void BuildingActions::onTap(BuildingWidget& building) {
    // Comes before the choice of action, so the pointing finger goes away whatever the tap leads
    // to.
    city.finger.releaseFinger();
    city.finger.noNeedFinger = false;

    switch (routeTap(factsOf(building))) {
    case TapAction::ComingSoon:
        return open(route::MerchantLock{route::MerchantLock::ComingSoon});
    case TapAction::Build:
        audio().playSound("sound/city_selectbuilding.wav");
        tellGuideOfTap(building.slot);
        return open(route::BuildingUpgradeMenuView{building.slot});
    case TapAction::Collect:
        return collect(building);
    case TapAction::FinishFree:
        return speedBuilding(building);
    case TapAction::Wish:
        city.closeMenu();
        return open(route::WishingLayer{});
    case TapAction::Rescue:
        city.closeMenu();
        return open(route::RescueStationLayer{});
    case TapAction::ArmoryLocked:
        return open(route::ArmoryLockLayer{});
    case TapAction::WorkshopLocked:
        return open(route::WorkShopLockView{});
    case TapAction::TeleportLocked:
        return open(route::TelePortLockLayer{});
    case TapAction::Harvest:
        return city.harvest.greedRes(building.slot);
    case TapAction::Menu:
        return openMenu(building);
    }
}

void BuildingActions::openMenu(BuildingWidget& building) {
    // The camera moves only if `popMenu` returns a reach, but the guide hears of the tap either
    // way.
    if (const auto reach = city.popMenu(building))
        city.camera.scrollForMenu(building.templatePos, *reach);
    tellGuideOfTap(building.slot);
}

// Called for a tap on the building and, once the city has scrolled there, for one on a builder's
// button.
void BuildingActions::speedBuilding(BuildingWidget& building) {
    if (const auto upgrade = cdMgr().find(building.record.netData().nCDID)) {
        // The time left is sent in whole seconds, rounded up: 12.3 goes out as 13.
        networkManager().send2Socket(proto::CSUseGoldspeedToolReq{
            .nCDID = upgrade->_id, .nLeftTime = static_cast<int>(std::ceil(upgrade->nLeftTime))});
        // Sets the time done to the whole time, so the countdown stands as finished here at once.
        upgrade->nCurFinTime = upgrade->nAllTime;
    }
    // Cleared even when no countdown was found, so `factsOf` no longer reports a free finish or a
    // help request for this building.
    building.canFreeSpeed = false;
    building.askCDID = 0;
}

void BuildingActions::AskHelpBuilding(BuildingWidget& building) {
    // If the countdown has ended meanwhile, nothing is sent and no toast appears, but the marks
    // below are still cleared.
    if (cdMgr().find(building.askCDID)) {
        networkManager().send2Socket(proto::CSGangCDAddHelpReq{.nCDID = building.askCDID});
        UIMgr().toast(getText("askUnionHelp"));
    }
    markHelpAsked(building, building.askCDID);

    // The repair stations work as one, so one request covers them all.
    if (buildingMgr().getRepairBuildingData(building.slot))
        for (auto& [slot, station] : city.buildings.all())
            if (const auto* repairs = buildingMgr().getRepairBuildingData(slot))
                markHelpAsked(station, repairs->nRepCDID);
}

void BuildingActions::collect(BuildingWidget& building) {
    const int job = jobOf(building);
    if (job == 0)
        return;
    // The notice opens before the batch is collected and gets the slot, not the batch.
    if (buildingType::buildsShips(building.record.bType))
        open(route::NoticeLayerShip{uiConfig::noticePos(uiConfig::NoticePos::Low, city.screen.size()), building.slot});
    // This must stay ahead of `getProduceResult`: `launchShips` reads the kind and number of the
    // ships from the batch still held for the slot. The test also ensures that the job has a sound
    // to look up.
    if (uiConfig::armySound.contains(job))
        launchShips(building.slot, job);
    // The workshop may have gone on to its next material, which only the server knows.
    if (building.slot != kWorkshop)
        building.record.netData().nState = ProtocolConst::BUILIDSTATE_NULL;
    buildingMgr().getProduceResult(building.slot);
    city.closeMenu();
}

// Expects a job that has an entry in `armySound`, which `collect` has checked.
void BuildingActions::launchShips(int slot, int job) {
    const proto::ProductBuItem batch = buildingMgr().getProStateByPos(slot);
    audio().playSound(uiConfig::armySound[job]);
    // Without a `mapNavMgr` no ships are produced on the map, and the effect plays at the layer's
    // origin.
    const Vec2 appears = city.mapNavMgr ? city.mapNavMgr->prduceShip(job, batch.nPdExlID, batch.nPdNum) : Vec2();
    city.pools.playOnce("shipready_eff", city.map.LvLayer, appears);
}

} // namespace brim
