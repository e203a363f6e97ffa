/*
 * Keeps a record for each mine, shows its bubble and boost, and turns touches into harvests.
 * `refreshMine` fills the record from the managers' data at entry and whenever a mine changes.
 * `greedRes` sends the request, then flies icons and empties the record without waiting; the
 * answer itself only brings up the rising number. Touches, `greedAllRes` and the public queries
 * all work from `_mines`, where a null `fill` means that no countdown is known.
 */
#include "app/modules/city/Harvest.h"

#include "app/config/ui/resources.h"
#include "app/data/city/BuildingMgr.h"
#include "app/data/countdown/CdMgr.h"
#include "app/data/guide/GuideManager.h"
#include "app/data/guide/GuideNetData.h"
#include "app/modules/city/City.h"
#include "app/routes/SharedFields.h"
#include "app/routes/city.h"
#include "app/routes/guide.h"
#include "app/routes/task.h"
#include "app/ui/WidgetsOf.h"
#include "app/util/flight.h"
#include "framework/Audio.h"
#include "platform/action/actions.h"
#include "platform/base/containers.h"
#include "protocol/ProtocolConst.h"
#include "protocol/city.h"

namespace brim {
namespace {

using namespace uiConfig;

/// By building type.
constexpr auto kBubbleIcons =
    listFrom(1, {"icon_crystal.png", "icon_electricity.png", "icon_gas.png", "icon_antimatter.png"});
constexpr int kCreditsKind = 7;
/// Task rewards with higher ids are no resources, and fly by themselves.
constexpr int kLastResourceReward = 100;
/// From a mine's point: where a stroke collects its bubble, and where its boost's particles rise.
constexpr Rect kStrokeBox{-75, 78, 150, 150};
constexpr Vec2 kBoostOffset{-1, -16};

// Icons land in quick succession, so a pulse may cut into the last one. Going back to scale 1
// first keeps the counter from staying swollen.
void pulse(Node& counter, double size) {
    counter.stopAllActions();
    counter.setScale(1);
    counter.runAction(act::sequence(act::scaleTo(res_icon_scaleTime, size), act::scaleTo(res_icon_scaleTime, 1.0)));
}

} // namespace

bool Harvest::isReady(int slot) const {
    const Mine* mine = findValue(_mines, slot);
    return mine && mine->bubble;
}

std::shared_ptr<Countdown> Harvest::fillOf(int slot) const {
    const Mine* mine = findValue(_mines, slot);
    return mine ? mine->fill : nullptr;
}

void Harvest::enter() {
    // Records left from before give their pooled nodes back here, ready to be taken again below.
    _mines.clear();
    for (const auto& [slot, building] : city.buildings.all())
        if (building.state() != ProtocolConst::BUILIDSTATE_UPING)
            refreshMine(slot);

    visit.listen(event::RES_BUILDING_CHANGE, [this](int slot) { refreshMine(slot); });
    visit.listen(event::BUILDING_STATE_CHANGE, [this](int slot) {
        // One that was being upgraded at entry.
        if (!_mines.contains(slot))
            refreshMine(slot);
    });
    visit.listen<proto::SCHavestResResp>([this](const auto& answer) { showAmount(answer.nPos, answer.nResValue); });
    visit.listen(event::ADD_TASK_REWARD, [this](const TaskRewardShown& reward) {
        if (reward.itemID <= kLastResourceReward)
            getItem(reward.scrPos, reward.itemID, reward.count);
    });
}

void Harvest::update(Seconds) {
    for (const auto& [slot, mine] : _mines)
        if (mine.bubble)
            mine.bubblePanel->setRotation(city.map.shakeNode.rotation());
}

// Brings one mine up to date. A slot without a building or without output data gets no record, so
// it is also safe from the loops over `_mines`.
void Harvest::refreshMine(int slot) {
    BuildingWidget* building = city.buildings.find(slot);
    const proto::ResBuItem* output = buildingMgr().getResBuildingData(slot);
    if (!building || !output)
        return;
    Mine& mine = _mines[slot];
    mine.fill = cdMgr().find(output->nPdCDID);
    // A full store, or one without a countdown, leaves the building at rest.
    building->setWorking(mine.fill && mine.fill->fraction() < 1);
    if (mine.fill && isWorthABubble(*mine.fill))
        showBubble(mine, *building);
    else
        mine.bubble.reset();
    showBoost(mine, *building, cdMgr().find(output->nBoostCDID) != nullptr);
    // Comes last, so that listeners who ask `isReady` or `fillOf` get the new state.
    fillChanged.emit(slot);
}

void Harvest::showBubble(Mine& mine, const BuildingWidget& building) {
    // A bubble that already shows is kept and only filled anew.
    if (!mine.bubble)
        mine.bubble =
            city.pools.getLayout("ui/Node/city_build_res_status", city.map.resStatusLayer, building.templatePos);
    mine.bubble->setName(fmt::format("Bubble_{}", building.slot));

    const WidgetsOf bubble(*mine.bubble);
    bubble.setImage("Image_resicon", kBubbleIcons[building.record.bType]);
    // A store half full gives half of `kOpaque`. The value stands until the next refresh, as
    // `update` does not touch it.
    bubble.node("Image_bg_alpha").setOpacity(mine.fill->fraction() * kOpaque);
    bubble.setShown("Image_bg_full", mine.fill->fraction() >= 1);

    Widget& panel = bubble.widget("Panel_resstatus");
    mine.bubblePanel = panel;
    // The finger harvests as it comes down, and its movement goes on to `stroke`, so one sweep can
    // gather several mines. The harvest drops this bubble from within its own handler; the node
    // outlives that because the pool still holds it.
    panel.setOnTouch(bind([this, slot = building.slot](TouchPhase phase, const Touch& touch) {
        if (phase == TouchPhase::Began)
            popBubble(slot);
        else if (phase == TouchPhase::Moved)
            stroke(touch);
    }));
}

void Harvest::showBoost(Mine& mine, const BuildingWidget& building, bool isBoosted) {
    if (auto* aura = building.node.find<Armature>("building_ani_buff")) {
        aura->setVisible(isBoosted);
        isBoosted ? aura->resumePlaying() : aura->pauseAtFrame(0);
    }
    // Running particles are left alone, since each loan from `getPar` starts them from the
    // beginning.
    if (!isBoosted)
        mine.boostParticles.reset();
    else if (!mine.boostParticles)
        mine.boostParticles = city.pools.getPar("ui/UI_anim/city_res_producebuff.plist", city.map.BuildingTopLayer,
                                                building.templatePos + kBoostOffset);
}

void Harvest::stroke(const Touch& touch) {
    // The camera gives up the finger, so that a stroke does not drag the map too.
    city.camera.letGo();
    // Bubbles are placed in this layer's points, so the finger has to be brought there first. For
    // a bubble at (400, 300), a finger at (420, 400) differs by (20, 100), which lies in
    // `kStrokeBox`. One movement pops one bubble at most.
    const Vec2 finger = city.map.resStatusLayer.toLocal(touch.position);
    for (const auto& [slot, mine] : _mines)
        if (mine.bubble && kStrokeBox.contains(finger - mine.bubble->position()))
            return popBubble(slot);
}

// The slot must hold a building. Callers pass a key of `_mines` or the slot for which the bubble
// was made.
void Harvest::popBubble(int slot) {
    city.pools.playOnce("city_res_collect_bgeff", city.map.resStatusLayer,
                        city.buildings.find(slot)->templatePos + Vec2(res_icon_dispear_x, res_icon_dispear_y));
    greedRes(slot);
}

// The loop can harvest as it goes because `greedRes` empties fields of a record but neither adds
// nor removes one.
void Harvest::greedAllRes() {
    for (const auto& [slot, mine] : _mines)
        if (mine.fill)
            popBubble(slot);
}

void Harvest::greedRes(int slot) {
    networkManager().send2Socket(proto::CSHavestResReq{.nPos = slot});
    audio().playSound("sound/city_collectres.mp3");

    const proto::ResBuItem* output = buildingMgr().getResBuildingData(slot);
    // Only a mine with a countdown flies icons. The harvest drops that countdown, so a second call
    // before the next refresh sends its request but shows nothing.
    if (Mine* mine = findValue(_mines, slot); mine && mine->fill && output) {
        const BuildingWidget& building = *city.buildings.find(slot);
        // The estimate reads `fill` and must come before the reset. The start is turned from map
        // points into screen points because the icons fly on a layer fixed to the screen.
        flyIcons(city.camera.toScreen(building.templatePos + res_icon_start_offset), building.record.bType,
                 estimatedHarvest(output->nResMax, *mine->fill));
        mine->fill.reset();
        mine->bubble.reset();
        fillChanged.emit(slot);
    }

    if (guideManager().isUndergoindGuide(guideViewConst::back2CityGuide))
        guideNetData().feed(
            {GuideMessage::SCCDData1Havest, GuideMessage::SCHavestResResp, GuideMessage::SCPlayerInfoChangeHavest});
    eventMgr().sendMessage(event::GUIDE_END, guideConfig::greedItemEnd);
}

void Harvest::getItem(Vec2 screenPoint, int rewardId, int count) {
    flyIcons(screenPoint, itemMapRes[rewardId], count);
}

// Does nothing for a kind that has no counter on show or no animation.
void Harvest::flyIcons(Vec2 screenPoint, int kind, int64_t amount) {
    const Handle<Node>* target = findValue(shared().resPos, kind);
    if (!target || !*target || !res_play_anim_name.contains(kind))
        return;
    Node& counter = **target;
    const double swell = kind == kCreditsKind ? res_credit_icon_scaleBig : res_icon_scaleBig;

    for (int index = 0; index < flyingIconCount(amount); ++index) {
        const auto way = utils::computeRes(screenPoint, counter.worldBox().center(), index % 2 == 0);
        auto icon = city.pools.getAnim(res_play_anim_name[kind], city.map.UIResLayer, screenPoint);
        // The pool hands the node over visible. It has to hide until its own delay is over: icon 0
        // starts at once, icon 3 after three times `res_delay_time`.
        icon->setVisible(false);
        city.pools.launch(std::move(icon),
                          act::sequence(act::delay(index * res_delay_time), act::show(),
                                        act::bezierBy(berizer_time, {way.c1, way.c2, way.endPos}, ease::circleInOut),
                                        act::call(counter.bind([&counter, swell] { pulse(counter, swell); }))));
    }
}

void Harvest::showAmount(int slot, int amount) {
    const BuildingWidget* building = city.buildings.find(slot);
    if (!building || !res_move_Font.contains(building->record.bType))
        return;
    // The fade ends together with the rise: were the move 1 second and the wait 0.4, the fade
    // would take the remaining 0.6.
    city.pools.launch(
        city.pools.getBmpText(fmt::format("+{}", amount), res_move_Font[building->record.bType], city.map.addNumLayer,
                              building->templatePos),
        act::spawn(act::moveBy(res_move_time, {0, res_move_distance}),
                   act::sequence(act::delay(res_alpha_wait_time), act::fadeOut(res_move_time - res_alpha_wait_time))));
}

} // namespace brim
