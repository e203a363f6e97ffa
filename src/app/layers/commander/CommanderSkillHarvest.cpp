/*
 * Launches a batch of icons for each visible resource kind from one shared starting point. Each
 * icon runs its own chain: a random hop, a wait that grows with its number, a curved flight to the
 * counter and a landing that makes the counter pulse. Counters are found through shared handles
 * that may be empty. The landing of an icon with the highest number closes the layer.
 */
#include "app/config/ui/commander.h"
#include "app/config/ui/resources.h"
#include "app/config/ui/shops.h"
#include "app/data/player/credits.h"
#include "app/routes/SharedFields.h"
#include "app/routes/commander.h"
#include "app/ui/BasicLayer.h"
#include "platform/action/actions.h"
#include "platform/animation/Armature.h"
#include "platform/animation/Timeline.h"
#include "platform/base/Random.h"
#include "platform/layout/Layouts.h"
#include "platform/particle/ParticleSystem.h"

namespace brim {
namespace {

// Divides the hop's height to give its duration, so higher hops take longer: 175 takes half a
// second.
constexpr double kJumpSpeed = 350;
constexpr uiConfig::IntRange kJumpHeight{50, 300};
/// The flight's curve bends in just before the counter.
constexpr Vec2 kFirstBend{-20, -30};
constexpr Vec2 kSecondBend{-15, -15};

int drawIn(uiConfig::IntRange range) {
    return rng().between(range.low, range.high);
}

} // namespace

/// The harvest skill's show over the city or the map: ten of each resource jump out of a burst and fly to their
/// counters, which swell as they land. The resources themselves come as change items.
class CommanderSkillHarvest final : public BasicLayer {
public:
    void open(const route::CommanderSkillHarvest&) {
        layerOrder = 1000;
        swallowTouch = false;
        initUI("ui/Layer/commander_skill_harvest");
        setMaskOpacity(0);
        Node& burst = node("Particle_burst");
        burst.add<ParticleSystem>("ui/UI_particle/lvup_par.plist");
        // Has to come before the position is read, so that the icons start from where the burst
        // ends up after layout.
        doLayout(*this);
        _origin = burst.worldPosition();
        // Kinds 1 and 2 are always launched; 3 and 4 only if the player can see those resources.
        std::vector<int> kinds{1, 2};
        if (utils::canSeeGas())
            kinds.push_back(3);
        if (utils::canSeeAni())
            kinds.push_back(4);
        for (const int kind : kinds)
            for (int i = 1; i <= uiConfig::skillResAnimCount; ++i)
                launch(kind, i);
        Timeline::of(layout()).play("show");
    }

private:
    void launch(int kind, int number) {
        Node* counter = shared().resPos.contains(kind) ? shared().resPos.at(kind).get() : nullptr;
        Node& layer = node("Node_icons");
        auto& icon = layer.add<Armature>(std::string(uiConfig::res_anim_name));
        // Indexed by the kind itself, so the table needs an entry at every kind launched, up to 4.
        icon.play(uiConfig::res_play_anim_name[kind]);
        icon.setPosition(layer.toLocal(_origin));
        // The drawn distance is turned left or right at random, so the icons spread to both sides.
        const int dx = drawIn(uiConfig::wishingAwardItemJumpRangeX) * (rng().between(1, 2) == 2 ? -1 : 1);
        const int dy = drawIn(uiConfig::wishingAwardItemJumpRangeY);
        const int height = drawIn(kJumpHeight);
        // Without a counter the icon flies back to its starting point, so it still lands and its
        // chain still ends.
        const Vec2 target = counter ? layer.toLocal(counter->worldBox().center()) : icon.position();
        act::ActionList steps;
        steps.push_back(
            act::jumpBy(Seconds(height / kJumpSpeed), {static_cast<double>(dx), -static_cast<double>(dy)}, height, 1));
        // Icon 1 waits just the minimum, and each later one adds a step: with a step of 0.1, icon
        // 3 waits 0.2 longer. This makes a batch leave as a stream.
        steps.push_back(act::delay(uiConfig::wishingAwardItemMinDelayTime + uiConfig::res_delay_time * (number - 1)));
        // Both bends are set relative to the target: for a target of (300, 500) they lie at (280,
        // 470) and (285, 485).
        steps.push_back(act::bezierTo(uiConfig::berizer_time, {target + kFirstBend, target + kSecondBend, target},
                                      ease::circleInOut));
        steps.push_back(act::call(bind([this, &icon, kind, number] { land(icon, kind, number); })));
        icon.runAction(act::sequence(std::move(steps)));
    }

    // Looks the counter up afresh instead of keeping the pointer from launch, as it may have gone
    // during the flight.
    void land(Node& icon, int kind, int number) {
        icon.setVisible(false);
        if (shared().resPos.contains(kind))
            if (Node* counter = shared().resPos.at(kind).get()) {
                // Icons of one kind land in quick succession, so a running pulse is stopped and
                // the scale reset before the next begins.
                counter->stopAllActions();
                counter->setScale(1);
                counter->runAction(
                    act::sequence(act::scaleTo(uiConfig::res_icon_scaleTime, uiConfig::res_icon_scaleBig),
                                  act::scaleTo(uiConfig::res_icon_scaleTime, 1)));
            }
        if (number == uiConfig::skillResAnimCount)
            close();
    }

    // World position of the burst; launch converts it to the icon layer's coordinates.
    Vec2 _origin;
};
REGISTER_VIEW(CommanderSkillHarvest);

} // namespace brim
