/*
 * Gives the landmarks of the map their taps and runs its idle loops. The constructor ties each
 * landmark to its action once. The loops start and stop in pairs: enter and exit handle the
 * shaking node and the merchant's bubble, runLayerAction and stopLayerAction the drifting layers
 * and the two sparks. They repeat without end, so a second start without the stop between would
 * put two loops on one node.
 */
#include "app/modules/city/Scenery.h"

#include "app/config/guide/guideConfig.h"
#include "app/config/text.h"
#include "app/config/ui/city.h"
#include "app/data/city/BuildingMgr.h"
#include "app/data/guide/GuideManager.h"
#include "app/data/player/PlayerDataMgr.h"
#include "app/modules/city/City.h"
#include "app/modules/city/work.h"
#include "app/routes/ViewOpener.h"
#include "app/routes/benefit.h"
#include "app/routes/buildings.h"
#include "app/routes/city.h"
#include "app/routes/pve.h"
#include "app/routes/rewards.h"
#include "app/routes/store.h"
#include "app/util/parameters.h"
#include "platform/action/actions.h"
#include "platform/animation/Timeline.h"
#include "platform/base/Bridge.h"
#include "platform/layout/Layouts.h"

namespace brim {
namespace {

using namespace uiConfig;

constexpr int kMerchantLevelParameter = 9;
constexpr int kOverHeadButtons = 10;
constexpr double kFirstArrowOpacity = 120;
constexpr double kDimSpark = 76;

constexpr double kWiggleAngle = 10;
constexpr Seconds kWiggleStep{5.0 / 60};
constexpr Seconds kWiggleRest = 5s;

// Asked at each tap, but for the bubble just on enter. A merchant that opens during a visit can
// thus be visited before the bubble shows.
bool isMerchantOpen() {
    return buildingMgr().getBuildingMaxLevelPos(buildingType::kCommandCenter) >=
           utils::getParaValue(kMerchantLevelParameter);
}

void visitMerchant() {
    if (isMerchantOpen())
        UIMgr().pushView(route::SmShopLayer{});
    else
        UIMgr().pushView(route::MerchantLock{});
}

void visitStargate() {
    guideManager().endGuideManager(guideConfig::clickBuildingEnd(GuideStep::kStarGate));
    UIMgr().pushView(route::ChapterSelectLayer{});
}

void readNoticeBoard() {
    // On desktop, or where the host doesn't offer the call, the tap does nothing.
    if (!bridge().isDesktop() && bridge().offers(HostCall::ShowHelpDeskFaq))
        bridge().call(HostCall::ShowHelpDeskFaq, Json::object({{"name", playerinfoMgr().basic().strName},
                                                               {"id", std::to_string(playerDataMgr().getPID())}}));
}

// Three swings of two steps each take 6 * 5/60 = 0.5 s, and with the rest the loop lasts 5.5 s.
// Each swing ends at angle 0, so the node rests upright.
ActionPtr wiggle() {
    const auto swing = [](double angle) {
        return act::sequence(act::rotateTo(kWiggleStep, angle), act::rotateTo(kWiggleStep, 0));
    };
    return act::forever(
        act::sequence(swing(-kWiggleAngle), swing(kWiggleAngle), swing(-kWiggleAngle), act::delay(kWiggleRest)));
}

// Fade and flight are two loops with the same leg time, which keeps them in step: the spark is
// brightest at first and dimmest at second. It leaves start once and then goes back and forth
// between the other two.
void flySpark(Node& spark, Vec2 start, Vec2 first, Vec2 second) {
    constexpr Seconds kLeg = Image_fieldeff_FadeTime;
    spark.setPosition(start);
    spark.setOpacity(kDimSpark);
    spark.runAction(act::forever(act::sequence(act::fadeIn(kLeg), act::fadeTo(kLeg, kDimSpark))));
    spark.runAction(act::forever(act::sequence(act::moveTo(kLeg, first), act::moveTo(kLeg, second))));
}

} // namespace

Scenery::Scenery(City& city)
    : CityComponent(city),
      _merchantBubble(city.map.resStatusLayer.addChild(loadLayout("ui/Node/city_build_hint_bubble"), kOverHeadButtons)),
      _firstSpark(city.map.root.get("Image_fieldeff")), _secondSpark(city.map.root.get("Image_fieldeff_0")) {
    onTap("ProjectNode_stargate", [] { visitStargate(); });
    onTap("FileNode_deco_centerbbs", [] { readNoticeBoard(); });
    onTap("ProjectNode_shop", [] { visitMerchant(); });
    onTap("ProjectNode_dock", bind([this] { visitSupplyDock(); }));
    onTap("ProjectNode_activity", [] { UIMgr().pushView(route::ActivityCenterLayer{}); });
    // The cargo ship is a building too, and this replaces its routing as one.
    onTap("ProjectNode_cargoship", [] { UIMgr().pushView(route::ProductMonthCardView{}); });
    city.map.root.get<Widget>("Panel_fleetdetails").setOnClick([] { UIMgr().pushView(route::FleetInfoLayer{}); });

    // The bubble hangs in another layer than the shop, so the copied position fits as long as both
    // parents share their coordinates.
    _merchantBubble.setPosition(city.map.root.get("ProjectNode_shop").position());
    _merchantBubble.get<Widget>("Panel_hintbubble").setOnClick([] { visitMerchant(); });
}

// The tap belongs to the Panel_select inside the landmark, not to the landmark's own node.
void Scenery::onTap(std::string_view landmark, Callback<void()> action) {
    city.map.root.get(landmark).get<Widget>("Panel_select").setOnClick(std::move(action));
}

void Scenery::visitSupplyDock() {
    // Exactly 0 seconds left counts as ready. Without deliveries the notice shows, whatever the
    // time says.
    if (hasDeliveries() && secondsToDelivery() <= 0) {
        UIMgr().pushView(route::DailyRewardConfirmLayer{});
        // Beneath the notice of the other branch, an open building menu stays as it is.
        city.closeMenu();
    } else {
        UIMgr().pushView(route::NoticeLayer{.str = getText("LockDailyRewad"), .type1 = NoticeKind::buildTips});
    }
}

void Scenery::enter() {
    city.map.shakeNode.runAction(wiggle());
    _merchantBubble.setVisible(isMerchantOpen());
    if (isMerchantOpen())
        displayHintBubble();
}

void Scenery::exit() {
    city.map.shakeNode.stopAllActions();
    _merchantBubble.stopAllActions();
}

void Scenery::displayHintBubble() {
    const auto play = [this](std::string_view clip) {
        return act::call(bind([this, clip] { Timeline::of(_merchantBubble).play(clip); }));
    };
    // Starting a clip takes no time in the sequence, so each delay runs from the start of its clip
    // and has to cover the clip's length as well.
    _merchantBubble.runAction(act::forever(
        act::sequence(play("fadein"), act::delay(smFadeOutDelay), play("fadeout"), act::delay(smFadeJianGeDelay))));
}

void Scenery::runLayerAction() {
    Node &arrows = city.map.lvUpLayer, &ships = city.map.moveShipLayer;
    // stopLayerAction leaves the nodes hidden and wherever their loops had taken them. The moves
    // of the two layers are relative, so without the reset to zero they would go on from there.
    for (Node* node : {&arrows, &ships, &_firstSpark, &_secondSpark}) {
        node->setVisible(true);
        node->setPosition({});
    }
    // Dims the first rise alone: the fadeIn at the end of the loop brings full opacity, with which
    // each later rise starts.
    arrows.setOpacity(kFirstArrowOpacity);
    // The layer jumps back while it is faded out, so the jump is not seen, and the fadeIn of 0 s
    // then shows it at once.
    arrows.runAction(act::forever(
        act::sequence(act::spawn(act::moveBy(lvUpLayer_time, {0, lvUpLayer_move_y}), act::fadeOut(lvUpLayer_time)),
                      act::delay(lvUpLayer_wait_time), act::place({}), act::fadeIn(0s))));
    // The second move undoes the first, so the layer doesn't wander off over many loops.
    ships.runAction(act::forever(
        act::sequence(act::moveBy(ship_Idle_Time, ship_Idle_Range), act::moveBy(ship_Idle_Time, -ship_Idle_Range))));
    flySpark(_firstSpark, Image_fieldeff_pos, Image_fieldeff_move_pos1, Image_fieldeff_move_pos2);
    flySpark(_secondSpark, Image_fieldeff0_pos, Image_fieldeff0_move_pos1, Image_fieldeff0_move_pos2);
}

void Scenery::stopLayerAction() {
    for (Node* node : {&city.map.lvUpLayer, &city.map.moveShipLayer, &_firstSpark, &_secondSpark}) {
        node->stopAllActions();
        node->setVisible(false);
    }
}

} // namespace brim
