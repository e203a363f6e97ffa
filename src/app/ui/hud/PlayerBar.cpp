/*
 * Shows the player's record and animates the way from the old figures to the new. The amounts,
 * power, experience and level last shown are kept as members, and each change is measured against
 * them. Entering sets them straight from the record with no animation; after that, events float
 * resource changes, fly comets in and start the counting. Leaving drops whatever is still moving,
 * which loses nothing because the next entry reads the record again. VIP state, badges and skill
 * points are simply polled.
 */
#include "app/ui/hud/PlayerBar.h"

#include "app/config/ui/commander.h"
#include "app/config/ui/resources.h"
#include "app/config/ui/rewards.h"
#include "app/data/commander/SkillMgr.h"
#include "app/data/countdown/CdMgr.h"
#include "app/data/guide/GuideManager.h"
#include "app/data/player/PlayerDataMgr.h"
#include "app/data/player/indicators.h"
#include "app/data/store/MonthCardMgr.h"
#include "app/routes/SharedFields.h"
#include "app/routes/ViewOpener.h"
#include "app/routes/city.h"
#include "app/routes/commander.h"
#include "app/routes/player.h"
#include "app/routes/store.h"
#include "app/routes/task.h"
#include "app/ui/components/Badge.h"
#include "app/ui/components/TopBar.h"
#include "app/ui/effects.h"
#include "app/ui/portraits.h"
#include "app/util/numbers.h"
#include "framework/Audio.h"
#include "platform/action/actions.h"
#include "platform/layout/Placement.h"
#include "platform/particle/ParticleSystem.h"
#include "platform/text/Fonts.h"
#include "platform/text/Label.h"

namespace brim {
namespace {

constexpr Color kLapsedVipTint{150, 150, 150};

const proto::LevelupItem& commanderLevel() {
    return playerinfoMgr().getLevelInfo(ProtocolConst::LEVEUP_TYPE_LEVEL);
}

// Running actions are stopped first, so that pulses in quick succession do not fight over the
// scale. The node ends at the scale of the last step.
void pulse(Node& node, std::span<const uiConfig::ScaleStep> steps) {
    act::ActionList scales;
    for (const auto& step : steps)
        scales.push_back(act::scaleTo(step.time, step.scale));
    node.stopAllActions();
    node.runAction(act::sequence(std::move(scales)));
}

ActionPtr fill(Bar& bar, Seconds duration, double from, double to) {
    return act::tween(duration, bar.bind([&bar, from, to](double t) { bar.setFraction(std::lerp(from, to, t)); }));
}

} // namespace

void PlayerBar::wire() {
    onTap("Panel_head", [] { UIMgr().pushView(route::CommanderLayer{}); });
    onTap("Panel_vip", [] { UIMgr().pushView(route::CommanderVipMainLayer{}); });
    onTap("Panel_credit", [] { UIMgr().pushView(route::EarnCreditLayer{}); });
}

// The shown values are set before the listeners are added, so the first event is compared with
// what is really on screen.
void PlayerBar::enter() {
    fillTopBar();
    freshPower();
    refreshHeadIcon();
    setResPos();

    Node& pointer = node("Image_sp");
    // Taken before the endless nudge starts, and put back on leaving. Otherwise an exit in
    // mid-nudge would make the next entry take a shifted place for the rest position.
    _pointerRest = pointer.position();
    // It points to the portrait, which stands where lines start.
    const Vec2 nudge(
        fonts().readsRightToLeft() ? -uiConfig::SkillPointArrowTipsMoveX : uiConfig::SkillPointArrowTipsMoveX, 0);
    pointer.runAction(act::forever(act::sequence(act::moveBy(uiConfig::SkillPointArrowTipsMoveTime, nudge),
                                                 act::moveBy(uiConfig::SkillPointArrowTipsMoveTime, -nudge))));

    _visit.listenToAny([this] { refreshAmounts(); }, event::UPDATE_RES, event::BUILDING_LEVEL_CHANGE);
    _visit.listenToAny([this] { freshPower(); }, event::COMMANDER_LEVELUP, event::REFRESH_POWER_REDUCE);
    _visit.listen(event::REFRESH_PLAYER_ICON, [this] { refreshHeadIcon(); });
    _visit.listen(event::ADD_POWER_EXP, [this](const std::vector<GainParticle>& gains) {
        for (const GainParticle& gain : gains)
            flyIn(gain);
    });
    // An event without a gain starts nothing here. The difference stays in `_power` and is made up
    // for by the next count or by freshPower().
    _visit.listen(event::REFRESH_POWER, [this](const std::optional<int>& gain) {
        // The new total comes later in the same message.
        if (gain)
            after(0s, [this, gain] { onPowerGain(*gain); });
    });
    // The harvest skill's resources fly to these counters, over the city and over the map alike.
    _visit.listen(event::GREED_ALL_RES, [] { UIMgr().pushView(route::CommanderSkillHarvest{}); });
    _visit.listen(event::TASK_FLY_ITEM, [this] {
        const auto& level = commanderLevel();
        onExperienceLanded(level.nLevel, level.nValue, level.nMax);
    });
}

// Stopped actions leave their nodes in mid-pulse, so the scales are set back to 1 by hand.
// Clearing the effects also removes comets in flight, and their landing steps with them.
void PlayerBar::leave() {
    for (const auto name : {"Panel_face", "Image_power", "power_num", "Image_expbar", "Image_sp"}) {
        node(name).stopAllActions();
        node(name).setScale(1);
    }
    node("Image_sp").setPosition(_pointerRest);
    node("Node_effects").removeAllChildren();
}

void PlayerBar::poll() {
    // VIP counts as active as long as its countdown can be found. The level is shown either way,
    // but greyed and tinted once the countdown is gone.
    const bool isVip = cdMgr().find(playerDataMgr().getVipData().nCDID) != nullptr;
    setText("vip_lv", std::to_string(playerDataMgr().getVipLevelData().nLevel));
    setShown("Image_activebg", isVip);
    setShown("Image_deactivebg", !isVip);
    node("Image_vip").setGrey(!isVip);
    node("Image_vip").setColor(isVip ? kWhite : kLapsedVipTint);
    get<Badge>("Badge_vip").setAlert(utils::isCanGetVIPDailyReward());
    get<Badge>("Badge_store").setAlert(monthCardMgr().isCanGetReward());

    const int points = skillMgr().getLeftSkillPoints();
    setShown("Image_sp", points > 0 && guideManager().GuideOver());
    setText("Text_points", fmt::format("+{}", points));
}

void PlayerBar::refreshHeadIcon() {
    utils::showHead(image("Image_head"), utils::myPortrait());
}

// Copies the record into `_amounts` first, so that refreshAmounts() finds no difference and
// nothing floats up on entry.
void PlayerBar::fillTopBar() {
    for (int type = 0; type < Resources::kTypes; ++type)
        _amounts[type] = playerinfoMgr().resource(type).nValue;
    refreshAmounts();
}

void PlayerBar::refreshAmounts() {
    auto& counters = get<TopBar>("Panel_property_bar");
    counters.refresh();
    for (int type = 0; type < Resources::kTypes; ++type) {
        const int amount = playerinfoMgr().resource(type).nValue;
        // The exchange hands back the amount shown before and stores the new one, so each change
        // floats once: 500 shown and 380 on record gives -120. Widening to 64 bits before
        // subtracting keeps two distant ints from overflowing.
        const int64_t change = int64_t{amount} - std::exchange(_amounts[type], amount);
        // A counter hidden until its resource unlocks still floats its changes, where it will stand.
        if (change != 0)
            floatChange(counters.figure(type), change);
    }
    const auto& basic = playerinfoMgr().basic();
    setText("num_gold", utils::thousands(basic.nRMB));
    bar("Image_stabar").setFraction(utils::share(basic.nTili, basic.nTiliMax));
}

void PlayerBar::floatChange(const Node& counter, int64_t change) {
    TextStyle style = text("Text_lv").style();
    style.size = uiConfig::fontSize;
    style.color = change > 0 ? uiConfig::fontColorPlus : uiConfig::fontColorSub;
    auto& label = node("Node_effects").add<Label>((change > 0 ? "+" : "-") + std::to_string(std::abs(change)), style);
    label.setName("Text_change");

    // A gain rises into its counter, and a loss sinks out of it.
    const Vec2 below(0, uiConfig::resBar_move_distance);
    // A gain starts at the offset and moves back by it, ending on the counter's centre. A loss
    // starts on the centre and moves away by the same offset.
    label.setWorldPosition(counter.worldBox().center() + (change > 0 ? below : Vec2()));
    label.runAction(act::moveBy(uiConfig::resBar_move_time, change > 0 ? -below : below));
    // Runs beside the move. The wait and the fade add up to the move's time, so the label removes
    // itself just as it arrives; the wait must therefore not be longer than the move.
    label.runAction(act::sequence(act::delay(uiConfig::resBar_alpha_wait_time),
                                  act::fadeOut(uiConfig::resBar_move_time - uiConfig::resBar_alpha_wait_time),
                                  act::removeSelf()));
}

// Jumps to the record without animation. The bar's fill and the number's count are stopped before
// the new values are set, since either could write an older value over them.
void PlayerBar::freshPower() {
    const auto& level = commanderLevel();
    _experience = level.nValue;
    bar("Image_expbar").stopAllActions();
    bar("Image_expbar").setFraction(utils::share(level.nValue, level.nMax));
    showLevel(level.nLevel);
    _power = playerinfoMgr().basic().nFP;
    text("power_num").stopEveryFrame();
    setText("power_num", utils::thousands(_power));
}

// Positions are only right after a layout, so it runs first. Resource icons go in under the keys
// from `itemMapRes`, the rest under the Target keys.
void PlayerBar::setResPos() {
    doLayout(*this);
    const auto& counters = get<TopBar>("Panel_property_bar");
    auto& targets = shared().resPos;
    for (int type = 0; type < Resources::kTypes; ++type)
        targets[uiConfig::itemMapRes[type]] = counters.icon(type);
    targets[Power] = node("Image_power");
    targets[Exp] = node("Panel_face");
    targets[Credit] = node("Image_gold");
    shared().HeadPos = node("Panel_face").worldBox().center();
}

void PlayerBar::flyIn(const GainParticle& gain) {
    const bool isPower = gain.type == GainParticle::Type::Power;
    Node& effects = node("Node_effects");
    auto& comet = effects.add<ParticleSystem>(gain.res);
    comet.setWorldPosition(gain.pos);

    // Runs as an action of the comet itself, so the reference holds for as long as this can be
    // called. The gain is copied because the event's list may be gone by the time of landing.
    const auto land = [this, &comet, gain, isPower] {
        comet.stop();
        comet.removeWhenDone();
        if (!isPower)
            return onExperienceLanded(gain.expLv, gain.expNow, gain.expMax);
        audio().playSound("sound/city_pow_expup_changenum.wav");
        pulsePower();
        countPowerUp(gain.num);
    };
    // The target is found in world coordinates and converted for the effects node, because the
    // move works in the coordinates of the comet's parent.
    const Vec2 target = node(isPower ? "power_num" : "Panel_face").worldBox().center();
    comet.runAction(
        act::sequence(act::moveTo(uiConfig::powerMoveTime, effects.toLocal(target)), act::call(bind(land))));
}

// The number grows, starts counting at its largest, then shrinks back to 1. A second gain that
// cuts this short before the count loses nothing, as `_power` has not moved yet.
void PlayerBar::onPowerGain(int gain) {
    pulsePower();
    const auto& [time, scale] = uiConfig::powerNumStartScale;
    Node& label = node("power_num");
    label.stopAllActions();
    label.runAction(act::sequence(act::scaleTo(time, scale), act::call(bind([this, gain] { countPowerUp(gain); })),
                                  act::scaleTo(time, 1)));
}

void PlayerBar::pulsePower() {
    pulse(node("Image_power"), uiConfig::powerScaleArray);
}

// The first count takes the whole difference. With 1000 shown, 1300 on record and comets of 100
// and 200, the first passes on max(100, 300) = 300, and the second finds 1300 already shown and
// does nothing.
void PlayerBar::countPowerUp(int gain) {
    const int power = playerinfoMgr().basic().nFP;
    // Rises that came without a gain of their own are made up for in the same time.
    if (const int shown = std::exchange(_power, power); shown != power)
        utils::upatePowerLabelAnimation(text("power_num"), shown, std::max(gain, power - shown));
}

void PlayerBar::onExperienceLanded(int level, int experience, int needed) {
    pulse(node("Panel_face"), uiConfig::expScaleArray);
    // Measured from the level on screen. News that is older than what is shown, or repeats it,
    // still pulses the portrait but leaves the bar alone, so it never runs backwards.
    const int levels = level - _level;
    if (levels < 0 || (levels == 0 && experience <= _experience))
        return;
    _experience = experience;

    // The catch-up takes the same time however many levels it crosses. Only the last of them are played.
    constexpr int kMostRounds = 10;
    const int rounds = std::min(levels, kMostRounds);
    const double rest = utils::share(experience, needed);
    // A full bar counts as one round and the rest as a fraction of one. When both are 0 the
    // duration is 0s, which avoids dividing by zero.
    const Seconds perRound = rounds + rest > 0 ? uiConfig::exp_bar_anim_time / (rounds + rest) : 0s;
    Bar& gauge = bar("Image_expbar");
    double from = gauge.fraction();
    act::ActionList steps;
    // From level 5 with the bar at 0.4 to level 7 with 30 of 100: fill 0.4 to 1, show 6, fill 0 to
    // 1, show 7, then fill 0 to 0.3. Fifteen levels, from 5 to 20, play ten rounds, and the first
    // level shown is 11.
    for (int left = rounds - 1; left >= 0; --left) {
        steps.push_back(fill(gauge, perRound, std::exchange(from, 0), 1));
        steps.push_back(act::call(bind([this, reached = level - left] { showLevel(reached); })));
    }
    steps.push_back(fill(gauge, perRound * rest, from, rest));
    gauge.stopAllActions();
    gauge.runAction(act::sequence(std::move(steps)));
}

// Keeps `_level` equal to the text, so a catch-up that is interrupted halfway goes on from the
// level it had reached.
void PlayerBar::showLevel(int level) {
    _level = level;
    setText("Text_lv", std::to_string(level));
}

REGISTER_COMPONENT(PlayerBar);

} // namespace brim
