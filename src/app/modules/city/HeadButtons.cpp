/*
 * Chooses the button over each building and carries out its press. `tick` works out the kind for
 * every slot and passes it to `put`, which rebuilds a place only when its kind or item has
 * changed. A finger coming down runs `press` and then `tick`, so the buttons follow the new state
 * at once. `_places` owns the pooled nodes: overwriting or clearing a place takes its button off
 * the map.
 */
#include "app/modules/city/HeadButtons.h"

#include "app/config/guide/guideConfig.h"
#include "app/config/text.h"
#include "app/config/ui/armory.h"
#include "app/data/city/BuildingMgr.h"
#include "app/data/player/PlayerinfoMgr.h"
#include "app/modules/city/City.h"
#include "app/modules/city/work.h"
#include "app/routes/SharedFields.h"
#include "app/routes/ViewOpener.h"
#include "app/routes/buildings.h"
#include "app/routes/guide.h"
#include "app/routes/rewards.h"
#include "app/routes/task.h"
#include "app/rules/equipment.h"
#include "app/ui/WidgetsOf.h"
#include "platform/animation/Timeline.h"
#include "protocol/ProtocolConst.h"
#include "protocol/alliance.h"

namespace brim {
namespace {

using namespace buildingSlot;

// Bubbles share the layer and keep the pool's z of 0, so 1 puts a button before them and -10 puts
// its sparks behind both.
constexpr int kOverBubbles = 1;
constexpr int kBehindButtons = -10;

constexpr auto kLayouts = mapOf<std::string_view, HeadButton>({
    {HeadButton::free, "ui/Node/city_build_freebutton"},
    {HeadButton::canHelp, "ui/Node/city_build_alliancehelp_button"},
    {HeadButton::produce, "ui/Node/city_build_collectfleet_button"},
    {HeadButton::forge, "ui/Node/city_build_collectequip_button"},
    {HeadButton::workShop, "ui/Node/city_build_workshop_button"},
    {HeadButton::wish, "ui/Node/city_build_airsupply_button"},
    {HeadButton::rescue, "ui/Node/city_build_teleport_button"},
    {HeadButton::dailyTask, "ui/Node/city_build_dailyquest_button"},
    {HeadButton::dailyReward, "ui/Node/city_build_onlinerewards_button"},
    {HeadButton::canHelpAll, "ui/Node/city_build_alliancehelpall_button"},
});

// The item is part of what `put` compares, so a newly finished material changes the picture though
// the kind stays the same. Kinds that show no item give 0.
int itemShownBy(HeadButton kind) {
    if (kind == HeadButton::forge)
        return buildingMgr().getProStateByPos(kArmory).nPdExlID;
    const auto& finished = buildingMgr().workShopData().vDoneItems;
    return kind == HeadButton::workShop && !finished.empty() ? finished.back().nItemID : 0;
}

void fill(WidgetsOf button, HeadButton kind, int slot, int itemId) {
    if (kind == HeadButton::produce) {
        // Both pictures are set each time, because a reused layout still shows what its last slot
        // needed.
        button.setShown("Image_trap", slot == kDefenseCenter);
        button.setShown("Image_fleet", slot != kDefenseCenter);
    } else if (kind == HeadButton::forge) {
        button.setImage("Image_icon", equipmentIcon(itemId));
        button.setImage("Image_colorbg", uiConfig::matertialLevelColor[rules::qualityOf(itemId)]);
    } else if (kind == HeadButton::workShop) {
        button.setImage("Image_icon", materialIcon(itemId));
    }
}

void helpAllAllies() {
    networkManager().send2Socket(proto::CSGangCDDoHelpReq{.nCDID = 0});
    UIMgr().toast(getText("unionCDHelpALLText"));
    // The local count drops with the request, without waiting for an answer.
    playerinfoMgr().basic().nNeedGangHelp = 0;
}

} // namespace

HeadButtons::HeadButtons(City& city)
    : CityComponent(city), _dockPosition(city.map.root.get("ProjectNode_dock").position()) {}

void HeadButtons::tick() {
    for (const auto& [slot, building] : city.buildings.all()) {
        const bool isInTheWay = slot == kWorkshop && shared().intoWorkShop;
        // A slot with nothing to offer is still passed on, as `none`, since that is what removes a
        // button left from an earlier tick.
        put(slot, isInTheWay ? HeadButton::none : headButtonOf(city.actions.factsOf(building)), building.templatePos);
    }
    // The dock is handled apart from the buildings, with its position read once from the layout.
    put(kRewardDock, hasDeliveries() && secondsToDelivery() <= 0 ? HeadButton::dailyReward : HeadButton::none,
        _dockPosition);
}

void HeadButtons::update(Seconds) {
    for (const auto& [slot, place] : _places)
        if (place.button && place.kind != HeadButton::free)
            place.panel->setRotation(city.map.shakeNode.rotation());
}

void HeadButtons::put(int slot, HeadButton kind, Vec2 position) {
    // A new slot starts as `none` with item 0, so a building without a button already leaves at
    // the comparison.
    Place& place = _places[slot];
    const int itemId = itemShownBy(kind);
    // Leaving an unchanged button alone keeps its animation running; rebuilding it would start
    // that over at every tick.
    if (place.kind == kind && place.itemId == itemId)
        return;
    // The old button and sparks go back to the pool before new ones are taken, so the same node
    // may serve again, as when only the item has changed.
    place = {.kind = kind, .itemId = itemId};
    if (kind == HeadButton::none)
        return;

    place.button = city.pools.getLayout(kLayouts[kind], city.map.resStatusLayer, position);
    place.button->setName(fmt::format("HeadButton_{}", slot));
    place.button->setZ(kOverBubbles);
    fill(*place.button, kind, slot, itemId);
    if (kind != HeadButton::rescue)
        Timeline::of(*place.button).play("ani");

    Widget& panel = place.button->get<Widget>("Panel_freebutton");
    place.panel = panel;
    // Slot and kind are copied, so the handler does not depend on the place, which the `tick` at
    // its end may overwrite. Setting it also replaces the one that a reused layout has from its
    // last slot.
    panel.setOnTouch(bind([this, slot, kind](TouchPhase phase, const Touch&) {
        if (phase == TouchPhase::Moved)
            city.camera.letGo();
        if (phase != TouchPhase::Began)
            return;
        press(slot, kind);
        // A second finger must not find the button still there.
        tick();
    }));

    if (kind == HeadButton::free) {
        // The layout's root is a point at `position`, so the panel's centre is added to it: (300,
        // 200) and a centre of (0, 60) put the sparks at (300, 260).
        place.sparks = city.pools.getPar("battle/plist/ui_par_freebuild_button.plist", city.map.resStatusLayer,
                                         position + panel.boundingBox().center());
        place.sparks->setZ(kBehindButtons);
    }
}

void HeadButtons::press(int slot, HeadButton kind) {
    // This kind and the next need no building and must be dealt with before the lookup, as the
    // dock's slot comes from outside the loop over buildings.
    if (kind == HeadButton::dailyReward) {
        UIMgr().pushView(route::DailyRewardConfirmLayer{});
        return city.closeMenu();
    }
    if (kind == HeadButton::canHelpAll)
        return helpAllAllies();

    BuildingWidget& building = *city.buildings.find(slot);
    if (kind == HeadButton::free) {
        eventMgr().sendMessage(event::GUIDE_END, guideConfig::clickFree);
        city.actions.speedBuilding(building);
    } else if (kind == HeadButton::canHelp) {
        city.actions.AskHelpBuilding(building);
    } else if (kind == HeadButton::produce || kind == HeadButton::forge || kind == HeadButton::workShop) {
        city.actions.collect(building);
    } else if (building.state() == ProtocolConst::BUILIDSTATE_GAIN) {
        buildingMgr().getProduceResult(slot);
    } else if (kind == HeadButton::wish) {
        UIMgr().pushView(route::WishingLayer{});
        city.closeMenu();
    } else if (kind == HeadButton::rescue) {
        UIMgr().pushView(route::RescueStationLayer{});
    } else {
        // Of the kinds in `kLayouts`, only `dailyTask` is left here.
        UIMgr().pushView(route::DailyTaskLayer{});
    }
}

} // namespace brim
