#include "app/ui/Fireworks.h"

#include <algorithm>

#include "app/config/paramsConfig.h"
#include "platform/animation/Armature.h"
#include "platform/particle/ParticleSystem.h"

namespace brim {
namespace {

constexpr std::string_view kBloom = "reward_par";
/// Marks a rocket made ahead that has not burst yet.
constexpr int kUnlit = 1;

/// The most rockets alight at once while `celebrate` goes round: each burst with those let off up to a burst's time
/// before it, the next round's first ones among them.
constexpr size_t rocketsOfARound() {
    const auto& round = paramsConfig::fireWorksArray;
    const auto timeOf = [&](size_t burst) {
        return burst < round.size() ? round[burst].time : round.back().time + round[burst - round.size()].time;
    };
    size_t most = 0;
    for (size_t burst = 0; burst < 2 * round.size(); ++burst) {
        size_t alight = 0;
        for (size_t earlier = 0; earlier <= burst; ++earlier)
            alight += timeOf(burst) - timeOf(earlier) <= Fireworks::kBurstTime;
        most = std::max(most, alight);
    }
    return most;
}

double strayBy(double most) {
    return rng().between(-static_cast<int>(most), static_cast<int>(most));
}

Node& makeRocket(Node& fireworks) {
    Node& rocket = fireworks.add();
    rocket.add<Armature>("city_res_collect").setName("bloom");
    rocket.add<ParticleSystem>("anim/task_reward_par.plist").setName("stars");
    return rocket;
}

/// The seeds of a rocket's sparks, drawn from the game's numbers in the order in which a rocket made at its first
/// burst draws them.
void drawSeeds(Node& rocket) {
    rocket.get<ParticleSystem>("stars").reseed();
    for (const auto& bone : rocket.get<Armature>("bloom").bones())
        if (ParticleSystem* sparks = bone->particles())
            sparks->reseed();
}

} // namespace

Fireworks::Fireworks() {
    // Making a rocket draws its sparks' seeds from the game's numbers, and its first bloom makes the bones. The numbers
    // are given back, and drawn again at the rocket's first burst, where a rocket made then would draw them: the
    // bursts fall as they always have.
    const Random drawn = rng();
    for (size_t made = 0; made < rocketsOfARound(); ++made) {
        Node& rocket = makeRocket(*this);
        auto& bloom = rocket.get<Armature>("bloom").play(kBloom);
        for (const auto& bone : bloom.bones())
            if (ParticleSystem* sparks = bone->particles())
                sparks->stop();
        rocket.get<ParticleSystem>("stars").stop();
        rocket.setVisible(false);
        rocket.setTag(kUnlit);
    }
    rng() = drawn;
}

void Fireworks::burst(Vec2 place) {
    Node& rocket = takeRocket();
    const bool isFirst = rocket.tag() == kUnlit;
    if (isFirst) {
        // It stands, and counts its time, as a rocket made now would: after the others.
        rocket.setTag(0);
        const Ref<Node> kept = refOf(rocket);
        rocket.removeFromParent();
        addChild(kept);
    }
    rocket.setPosition(place);
    rocket.setVisible(true);
    rocket.get<Armature>("bloom").play(kBloom);
    if (isFirst)
        drawSeeds(rocket);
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

/// A hidden one is free: one let off before, in the order of their first bursts, as rockets made at theirs stood; else
/// one made ahead.
Node& Fireworks::takeRocket() {
    Node* unlit = nullptr;
    for (const Ref<Node>& rocket : childSpan()) {
        if (rocket->isVisible())
            continue;
        if (rocket->tag() != kUnlit)
            return *rocket;
        unlit = unlit ? unlit : rocket.get();
    }
    return unlit ? *unlit : makeRocket(*this);
}

} // namespace brim
