/*
 * Turns the records' countdowns into bars and offers at each tick. For each building follow()
 * settles the countdown and the offers on the widget, and refreshBar() then draws what follow()
 * left there, so their order matters. The delivery's bar depends on no building and comes last.
 */
#include "app/modules/city/BuildingTimers.h"

#include "app/data/equip/EquipMgr.h"
#include "app/data/guide/GuideManager.h"
#include "app/data/player/PlayerDataMgr.h"
#include "app/modules/city/City.h"
#include "app/modules/city/work.h"
#include "app/routes/SharedFields.h"
#include "app/routes/guide.h"
#include "app/ui/WidgetsOf.h"

namespace brim {
namespace {

using namespace ProtocolConst;

// Needs the new cddata but the previous tick's askCDID: comparing the two tells workOffer()
// whether help was already on offer for this same countdown. follow() must therefore overwrite
// askCDID only afterwards. The upgrade is tested first, so an academy being upgraded gets the
// upgrade's offer.
Offer offerFor(const BuildingWidget& building) {
    if (!building.cddata)
        return Offer::None;
    const Standing player{.nFreeBuildTime = playerinfoMgr().basic().nFreeBuildTime,
                          .isInAlliance = playerDataMgr().isHaveUnion(),
                          .isPastGuidedUpgrades = guideManager().GuideOverFree()};
    if (building.state() == BUILIDSTATE_UPING)
        return upgradeOffer(*building.cddata, building.record.level(), player);
    if (building.state() == BUILIDSTATE_REPAIR || building.slot == buildingSlot::kAcademy)
        return workOffer(*building.cddata, building.askCDID == building.cddata->_id, player);
    return Offer::None;
}

} // namespace

void BuildingTimers::tick() {
    for (auto& [slot, building] : city.buildings.all()) {
        follow(building);
        refreshBar(building);
    }
    refreshDelivery();
}

void BuildingTimers::follow(BuildingWidget& building) {
    const auto countdown = countdownOf(building.record);
    const bool isFull = countdown && countdown->fraction() >= 1;
    // While the countdown is missing, the early return leaves the earlier cddata and offers as
    // they were.
    if (building.state() == BUILIDSTATE_PROD) {
        // The countdown of a new batch may be a message behind its state.
        if (!countdown)
            return;
        const bool isWorkshop = building.slot == buildingSlot::kWorkshop;
        // The workshop's batch ends when equipMgr() says so, other batches when their countdown is
        // full.
        if (isWorkshop ? !equipMgr().isProducingMaterial() : isFull) {
            // Leaving BUILIDSTATE_PROD keeps the next tick out of this branch, so the guide hears
            // of a batch's end once.
            building.record.netData().nState = Build_State_Produce_Over;
            if (!isWorkshop)
                eventMgr().sendMessage(event::GUIDE_END, guideConfig::WaitTrainingEnd);
        }
    }
    // A full countdown counts as none: at a fraction of 0.4 the bar stays, at 1 it goes.
    building.cddata = isFull ? nullptr : countdown;

    const Offer offer = offerFor(building);
    building.canFreeSpeed = offer == Offer::FreeFinish;
    // Reading cddata here is sound because offerFor() answers None without one.
    building.askCDID = offer == Offer::AllianceHelp ? building.cddata->_id : 0;
}

void BuildingTimers::refreshBar(const BuildingWidget& building) {
    Timer& timer = _timers[building.slot];
    if (!building.cddata) {
        // The bar still exists only on the tick when the countdown ends, so that moment closes the
        // menu, while one opened later on the idle building stays.
        if (timer.bar && city.isMenuOpenOn(building.slot))
            city.closeMenu();
        return timer.bar.reset();
    }

    // A bar is rebuilt when either half changes: from (12, 3) to (12, 4) the countdown is the
    // same, but the icon and the label are not.
    const std::pair subject(building.cddata->_id, productOf(building.record));
    if (!timer.bar || timer.subject != subject) {
        timer.subject = subject;
        timer.bar.emplace(
            city.pools.getLayout("ui/Node/city_build_progressbar", city.map.cdLayer, building.templatePos));
        timer.bar->layout().setName(fmt::format("Timer_{}", building.slot));
        const WidgetsOf widgets(timer.bar->layout());
        const std::string label = productLabel(building.record);
        widgets.setImage("Image_icon", timerIcon(building.record));
        widgets.setText("Text_product", label);
        widgets.setShown("Panel_des", !label.empty());
    }
    timer.bar->show(building.cddata->fraction(), static_cast<int>(building.cddata->nLeftTime));
    // The building's own menu stands where its bar would.
    const bool isUnderMenu = city.isMenuOpenOn(building.slot);
    timer.bar->layout().setVisible(!isUnderMenu &&
                                   (building.slot != buildingSlot::kWorkshop || !shared().intoWorkShop));
}

void BuildingTimers::refreshDelivery() {
    if (!hasDeliveries() || secondsToDelivery() <= 0)
        return _delivery.reset();
    if (!_delivery)
        _delivery.emplace(city.pools.getLayout("ui/Node/city_build_onlinereward", city.map.cdLayer,
                                               city.map.root.get("ProjectNode_dock").position()));
    // Rounded up, so that 0.2 seconds reads as 1 and the bar never shows 0 before it goes.
    _delivery->show(0, static_cast<int>(std::ceil(secondsToDelivery())));
}

} // namespace brim
