/*
 * Drives the two builder buttons from the player's build positions and their countdowns. On
 * `tick`, `updateBuildTool` picks a look for each button and hands it to `show`, which restarts
 * animations only when the look changes but renews the time and the clock with each call. `show`
 * also stores the slot being built on, and the click handlers use it to decide where to go. `rest`
 * forgets the look, so the next `tick` with a visible HUD sets the animations going again.
 */
#include "app/modules/city/Builders.h"

#include "app/config/text.h"
#include "app/config/ui/city.h"
#include "app/data/countdown/CdMgr.h"
#include "app/data/player/PlayerinfoMgr.h"
#include "app/data/player/indicators.h"
#include "app/modules/city/City.h"
#include "app/routes/ViewOpener.h"
#include "app/routes/store.h"
#include "app/util/times.h"
#include "framework/Audio.h"
#include "platform/action/actions.h"
#include "platform/base/Random.h"
#include "platform/particle/ParticleSystem.h"
#include "platform/scene/RadialProgress.h"

namespace brim {
namespace {

constexpr double kIconScale = 0.85;
constexpr Seconds kDialTurnTime = 3s;
constexpr Seconds kRentalRefresh = 0.1s;
constexpr int kBuildingSounds = 5;

// Serves both as the id of the rental's countdown and as the sign of a rental: 0 means that there
// is none.
int rentalId() {
    return playerinfoMgr().basic().stBuildPos2.nBaseCD;
}

// `factor` is relative to the resting scale: at rest 0.85 and factor 1.2 it grows to 1.02 and
// comes back to 0.85. Ending at `rest` lets it repeat without a jump.
ActionPtr swell(Seconds time, double rest, double factor) {
    return act::sequence(act::scaleTo(time, rest * factor), act::scaleTo(time, rest));
}

void playBuildingSound() {
    const auto& basic = playerinfoMgr().basic();
    if (basic.stBuildPos1.nFunCD != 0 || basic.stBuildPos2.nFunCD != 0)
        audio().playSound(fmt::format("sound/city_building_sfx{}.wav", rng().between(1, kBuildingSounds)));
}

} // namespace

void BuilderButton::show(Look look, const Countdown* work) {
    // After `rest`, or before the first call, `_look` is empty and differs from any look, so
    // `take` runs.
    if (look != _look)
        take(look);
    // Renewed even when the look stays the same, as the builder may have moved on to another
    // building.
    buildPos = work ? std::optional(work->position()) : std::nullopt;
    if (work) {
        setText("text_count", utils::durationText(work->nLeftTime));
        root.get<RadialProgress>("Clock").setPercent(work->fraction() * 100);
    }
}

// The scales are put back by hand, because a swell stopped halfway would leave its node enlarged.
void BuilderButton::rest() {
    _look.reset();
    for (const auto name : {"action_build_icon", "Image_bg", "Text_free"})
        node(name).stopAllActions();
    node("action_build_icon").setScale(kIconScale);
    node("Text_free").setScale(1);
    for (const auto name : {"Particle_idle", "Particle_buyhint", "Particle_free"}) {
        root.get<ParticleSystem>(name).stop();
        setShown(name, false);
    }
}

void BuilderButton::take(Look look) {
    using namespace uiConfig;
    // Must come before `_look` is set, since it clears it. It also ends the animations and
    // particles of the look before.
    rest();
    _look = look;
    const bool isBusy = look == Look::Working || look == Look::Free;
    setShown("text_count", isBusy);
    setShown("Text_idle", !isBusy);
    setText("Text_idle", getText(look == Look::ForHire ? "hud_builder_hire" : "hud_builder_idle"));
    setShown("Clock", look == Look::Working);
    setShown("Image_bg", look == Look::Idle || look == Look::Working);
    setShown("Image_freebg", look == Look::Free);
    setShown("action_build_icon", look != Look::Free);
    node("action_build_icon").setGrey(look == Look::ForHire);

    const auto emit = [this](std::string_view name) {
        root.get<ParticleSystem>(name).restart();
        setShown(name, true);
    };
    switch (look) {
    case Look::Idle:
        return emit("Particle_idle");
    case Look::ForHire:
        return emit("Particle_buyhint");
    case Look::Working:
        node("Image_bg").runAction(act::forever(act::rotateBy(kDialTurnTime, -360)));
        return node("action_build_icon")
            .runAction(act::forever(act::sequence(act::delay(robot_scale_Wait_Time),
                                                  swell(robot_scale_Time, kIconScale, robot_scale_size))));
    case Look::Free:
        node("Text_free").runAction(act::forever(swell(free_scale_Time, 1, free_scale_size)));
        return emit("Particle_free");
    }
}

void BuilderButton::displayLeftTime() {
    Node& panel = node("Panel_timelimit");
    const Callback<void()> refresh = panel.bind([&panel] {
        panel.setVisible(rentalId() != 0);
        // Rounded up, so that the last part of a second still reads as one second and not as none.
        if (const auto rental = cdMgr().find(rentalId()))
            WidgetsOf(panel).setText("Time_end", utils::durationText(std::ceil(rental->nLeftTime)));
    });
    const Callback<void()> hide = panel.bind([&panel] {
        panel.setVisible(false);
        panel.stopAllActions();
    });
    // Also stops the actions of an earlier call, so a second tap starts afresh instead of running
    // two fades at once. It must precede `refresh`, which makes the panel visible again.
    hide();
    refresh();
    panel.setOpacity(0);
    // Runs beside the fade and has no end of its own; the `hide` that closes the fade stops it. If
    // the rental ends meanwhile, the next refresh hides the panel.
    panel.runAction(act::forever(act::sequence(act::delay(kRentalRefresh), act::call(refresh))));
    panel.runAction(act::sequence(act::fadeIn(uiConfig::secondBuildFadeinTime),
                                  act::delay(uiConfig::secondBuildWaitTimeTime),
                                  act::fadeOut(uiConfig::secondBuildFadeinTime), act::call(hide)));
}

Builders::Builders(City& city)
    : CityComponent(city), _first(city.hud.get<Widget>("Panel_progress_bar")),
      _second(city.hud.get<Widget>("Panel_progress_bar_extra")) {
    _first.root.setOnClick(bind([this] {
        if (_first.buildPos)
            goToWork(*_first.buildPos);
    }));
    // Work under way comes first, then a running rental, and the offer to rent is left for when
    // there is neither.
    _second.root.setOnClick(bind([this] {
        if (_second.buildPos)
            goToWork(*_second.buildPos);
        else if (rentalId() != 0)
            _second.displayLeftTime();
        else
            UIMgr().pushView(route::BuyRobotTimeView{});
    }));
    city.screen.every(uiConfig::buildingSoundTime, [] { playBuildingSound(); });
}

void Builders::enter() {
    if (rentalId() != 0)
        _second.displayLeftTime();
}

void Builders::tick() {
    const auto& basic = playerinfoMgr().basic();
    updateBuildTool(_first, basic.stBuildPos1.nFunCD, true);
    // `canUse` matters only without a countdown: work that is still running shows as such even
    // when the rental is over.
    updateBuildTool(_second, basic.stBuildPos2.nFunCD, rentalId() != 0);
    _second.root.setVisible(utils::isNoHaveSecondRobot());
}

void Builders::stopLayerAction() {
    _first.rest();
    _second.rest();
}

void Builders::updateBuildTool(BuilderButton& builder, int cdID, bool canUse) {
    using enum BuilderButton::Look;
    // Under a hidden HUD the buttons keep their last look and slot.
    if (!city.hud.isVisible())
        return;
    const auto work = cdMgr().find(cdID);
    if (!work)
        return builder.show(canUse ? Idle : ForHire, nullptr);
    const BuildingWidget* site = city.buildings.find(work->position());
    // A countdown whose building is not found counts as plain work, since there is nothing to
    // finish for free.
    builder.show(site && site->canFreeSpeed ? Free : Working, work.get());
}

void Builders::goToWork(int slot) {
    // Whether the finish is free is read inside the callback and not at the tap, as it may change
    // during the scroll.
    city.scrollTo(slot, bind([this, slot] {
                      if (BuildingWidget* site = city.buildings.find(slot); site->canFreeSpeed)
                          city.actions.speedBuilding(*site);
                  }));
}

} // namespace brim
