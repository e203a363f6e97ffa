/*
 * Starts movements on nodes and returns at once; the node's own actions and callbacks carry them
 * on. Some stop all of the node's actions first, so they can't be combined with others, while
 * breathe() and shakeShipHurt() leave unrelated actions running.
 */
#include "app/ui/effects.h"

#include "app/config/battleConfig.h"
#include "app/config/paramsConfig.h"
#include "app/data/player/PlayerinfoMgr.h"
#include "app/ui/Fireworks.h"
#include "app/util/numbers.h"
#include "platform/action/actions.h"

namespace brim::utils {

void shakeIcon(Node& node) {
    const auto swing = [](double degrees) {
        // Five frames at 60 a second. A swing is two strokes, so the three swings take half a
        // second before the pause.
        constexpr Seconds kStroke = 5.0s / 60;
        return act::sequence(act::rotateBy(kStroke, degrees), act::rotateBy(kStroke, -degrees));
    };
    node.stopAllActions();
    // Each swing is relative and ends where it began. Without a fixed start, a tilt left over from
    // a swing that was cut short would stay.
    node.setRotation(1);
    node.runAction(act::forever(act::sequence(swing(-10), swing(10), swing(-10), act::delay(5s))));
}

void doAlarmAction(Node& node) {
    node.stopAllActions();
    node.runAction(act::forever(act::sequence(act::fadeIn(0.5s), act::fadeOut(0.5s))));
}

void breathe(Node& node, const uiConfig::Pulse& pulse) {
    node.runAction(
        act::forever(act::sequence(act::fadeTo(pulse.fadeOut, pulse.lowOpacity, ease::out(pulse.fadeOutRate)),
                                   act::fadeTo(pulse.fadeIn, kOpaque, ease::in(pulse.fadeInRate)))));
}

void shakeShipHurt(Node& node, Callback<void()> callback) {
    using namespace battleConfig::actor_cfg;
    constexpr int kHurtAction = 255;
    // Stops an earlier shake by its tag and nothing else. The callback is the last step of that
    // sequence, so a shake that is cut short doesn't run it.
    node.stopAction(kHurtAction);
    node.runAction(
        act::sequence(act::shake(dt_hurtEffect, {off_hurtEffectX, off_hurtEffectY}), act::call(std::move(callback))),
        kHurtAction);
}

void doArrowAnim(Node& arrow, bool isOpen) {
    arrow.stopAllActions();
    arrow.runAction(act::rotateTo(0.1s, isOpen ? 0 : 90));
}

void upatePowerLabelAnimation(Text& label, int shown, int added) {
    // Rounded up and at least 1: an `added` of 250 gives steps of 3, and 30 gives steps of 1
    // rather than 0.3.
    const double step = std::max(std::ceil(added / 100.0), 1.0);
    // The figure is shared because the lambda can't change a plain captured copy, and it has to
    // last from frame to frame.
    const auto count = [&label, step, figure = std::make_shared<double>(shown)] {
        // Read again in each frame, so the count follows a power that changes meanwhile. The min
        // makes the figure land exactly on it, which the comparison that ends the count depends
        // on.
        const double power = playerinfoMgr().basic().nFP;
        *figure = std::min(*figure + step, power);
        label.setString(thousands(*figure));
        if (*figure == power)
            label.stopEveryFrame();
    };
    label.everyFrame(label.bind(count));
}

void addParticleCommanderCenter(Node& building) {
    constexpr double kSpread = 0.1;
    auto& show = building.addChild(make<Fireworks>(), 10);
    show.setPosition(building.size().center());
    for (const auto& firework : paramsConfig::fireWorksArray)
        show.after(firework.time, show.bind([&show, place = firework.position * kSpread] { show.burst(place); }));
    // Takes the last entry's time for the end of the show, so the array must not be empty and its
    // latest firework has to stand last.
    show.runAction(
        act::sequence(act::delay(paramsConfig::fireWorksArray.back().time + Fireworks::kBurstTime), act::removeSelf()));
}

} // namespace brim::utils
