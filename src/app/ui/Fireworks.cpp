#include "app/ui/Fireworks.h"

#include "app/config/paramsConfig.h"
#include "platform/animation/Armature.h"
#include "platform/particle/ParticleSystem.h"

namespace brim {
namespace {

double strayBy(double most) {
    return rng().between(-static_cast<int>(most), static_cast<int>(most));
}

} // namespace

void Fireworks::burst(Vec2 place) {
    Node& rocket = takeRocket();
    rocket.setPosition(place);
    rocket.setVisible(true);
    rocket.get<Armature>("bloom").play("reward_par");
    rocket.get<ParticleSystem>("stars").restart();
    after(kBurstTime, [&rocket] {
        rocket.get<ParticleSystem>("stars").stop();
        rocket.setVisible(false);
    });
}

void Fireworks::celebrate() {
    for (const auto& firework : paramsConfig::fireWorksArray)
        after(firework.time, [this, &firework] {
            burst(firework.position + Vec2(strayBy(firework.jitter.width), strayBy(firework.jitter.height)));
            if (&firework == &paramsConfig::fireWorksArray.back())
                celebrate();
        });
}

/// A hidden one is free.
Node& Fireworks::takeRocket() {
    for (const Ref<Node>& rocket : childSpan())
        if (!rocket->isVisible())
            return *rocket;
    Node& rocket = add();
    rocket.add<Armature>("city_res_collect").setName("bloom");
    rocket.add<ParticleSystem>("anim/task_reward_par.plist").setName("stars");
    return rocket;
}

} // namespace brim
