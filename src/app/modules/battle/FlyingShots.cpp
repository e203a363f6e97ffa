/*
 * Flies the pictures of shots from muzzle to end and recycles their nodes. A launch claims a slot
 * in the shared list and a hidden carrier, puts the pooled effect inside it and stores the path;
 * one callback on the layer then moves every busy slot each frame. Landing only marks the slot,
 * and the same callback counts its rest down and then returns carrier, picture and trail. Slots
 * are found by shot id and reused in place. Call reserve first to have the carriers ready, and
 * start to make anything move.
 */
#include "app/modules/battle/FlyingShots.h"

#include <cmath>

#include "app/config/GlobalVar.h"
#include "app/modules/battle/battleUtil.h"
#include "app/ui/PoolManager.h"
#include "app/util/battleMath.h"
#include "platform/animation/Armature.h"
#include "platform/particle/ParticleSystem.h"
#include "platform/scene/ColorLayer.h"

namespace brim::battle {
namespace {

using namespace battleConfig;

/// A flown shot lingers this long before it is put away.
constexpr Seconds kShotRest = 0.5s;
/// Carriers for the largest volleys of both sides at once.
constexpr size_t kCarriers = 4 * 2 * kSlots;

/// A curve drawn as a line: straight pieces between points that lie at even steps along it.
constexpr int kCurvePieces = 24;
constexpr double kCurveWidth = 2;
const Color kCurveColor{255, 230, 60, 200};

/// The curve of a shot drawn from its start, as the debugging setting asks.
void drawCurve(Node& line, const act::Bezier& curve) {
    // The curve is measured from the shot's start, so the points begin at zero and the caller
    // places the line node at that start.
    line.setName("Node_shotCurve");
    Vec2 from{};
    for (int piece = 1; piece <= kCurvePieces; ++piece) {
        const Vec2 to = act::pointOn({}, curve, static_cast<double>(piece) / kCurvePieces);
        auto& stroke = line.add<ColorLayer>(kCurveColor, Size{std::hypot(to.x - from.x, to.y - from.y), kCurveWidth});
        // Anchored at the middle of its left edge, a stroke turns about `from` and reaches `to`: a
        // step of (3, 4) gives a stroke 5 long.
        stroke.setAnchor({0, 0.5});
        stroke.setPosition(from);
        stroke.setRotation(battleMath::getJiaodu(from, to));
        from = to;
    }
}

} // namespace

FlyingShots::FlyingShots(Node& layer, Random& looks) : _layer(layer), _looks(looks) {}

// Only tops the free carriers up to the full count, so carriers already there are kept.
void FlyingShots::reserve() {
    _flying.reserve(kCarriers);
    _freeCarriers.reserve(kCarriers);
    while (_freeCarriers.size() < kCarriers) {
        Node& carrier = _layer.add<Node>();
        carrier.setVisible(false);
        _freeCarriers.emplace_back(carrier);
    }
}

void FlyingShots::start() {
    _layer.everyFrame(bind([this](Seconds elapsed) { flyAll(elapsed); }));
}

// The returned reference is good only until the next launch, which may grow the list and move its
// slots.
FlyingShots::Flying& FlyingShots::launch(const Shot& shot, const baseSkillData& skill, bool fromEnemy, Vec2 muzzle,
                                         Vec2 lift, Vec2 hurtPos, Vec2 end) {
    auto slot = std::ranges::find(_flying, -1, &Flying::shot);
    if (slot == _flying.end())
        slot = _flying.insert(_flying.end(), Flying{});
    Flying& flying = *slot;
    // Overwrites the whole slot, so no elapsed time, landing mark or trail of an earlier shot is
    // carried over.
    flying = Flying{.shot = shot.id};
    if (_freeCarriers.empty())
        _freeCarriers.emplace_back(_layer.add<Node>());
    // Those of a scene that has gone are forgotten.
    while (!_freeCarriers.back() && _freeCarriers.size() > 1)
        _freeCarriers.pop_back();
    // The loop above leaves the last entry even if its node is gone, so that back() stays valid; a
    // dead one is replaced here.
    if (!_freeCarriers.back())
        _freeCarriers.back() = _layer.add<Node>();
    Node& carrier = *_freeCarriers.back();
    _freeCarriers.pop_back();
    carrier.setVisible(true);
    carrier.setPosition(_layer.toLocal(muzzle));
    // Enemy shots are mirrored through the carrier, which is why the picture's angles are worked
    // out with `fromEnemy`.
    carrier.setScaleX(fromEnemy ? -1 : 1);
    flying.carrier = carrier;
    // There may be no armature for the effect. The shot then flies as a bare carrier, and for that
    // reason every later use of the image is checked.
    if (auto armature = battleUtil::getArmByEffArray(skill._attackEffect)) {
        armature->setScale(1);
        armature->setPosition({});
        flying.image = carrier.addChild(armature);
    }
    // The picture starts where the movement has lifted the muzzle, and comes back onto the line as it flies.
    flying.lift = lift;
    if (flying.image)
        flying.image->setPosition({0, lift.y});
    // Stays in the screen coordinates it came in, as land() hands it back; start and end are
    // converted to the layer's.
    flying.hurtPos = hurtPos;
    flying.start = carrier.position();
    flying.end = _layer.toLocal(end);
    flying.previous = flying.start;
    flying.flight = shot.flight;
    flying.isEnemy = fromEnemy;
    return flying;
}

void FlyingShots::keyFrameAttackBullet(const Shot& shot, const baseSkillData& skill, bool fromEnemy, Vec2 muzzle,
                                       Vec2 lift, Vec2 hurtPos, Vec2 end) {
    Flying& flying = launch(shot, skill, fromEnemy, muzzle, lift, hurtPos, end);
    if (flying.image)
        flying.image->setRotation(battleMath::getJiaodu(muzzle, end, fromEnemy));
    // The move of one frame at 60 frames a second, used once the shot has missed: 300 units in
    // 0.5s is 30 frames, so 10 a frame. The minimum of one frame keeps a zero flight from dividing
    // by zero.
    const double frames = std::max(shot.flight.count() * 60, 1.0);
    flying.velocity = (flying.end - flying.start) / frames;
}

void FlyingShots::keyFrameAttackMissle(const Shot& shot, const baseSkillData& skill, bool fromEnemy, Vec2 muzzle,
                                       Vec2 lift, Vec2 hurtPos, Vec2 end) {
    Flying& flying = launch(shot, skill, fromEnemy, muzzle, lift, hurtPos, end);
    flying.isCurved = true;
    flying.isMissile = shot.path == actor_bull_path::lineWithMissile;
    // The first shot of a volley resets its attacker's side, so each volley opens the same way
    // whatever the last one ended on.
    if (shot.number == 0)
        _leftFlags[shot.attacker] = true;
    bool& left = _leftFlags[shot.attacker];
    // The side goes into the computation and comes back from it for the attacker's next curved
    // shot. The curve is relative to the start, which fly() adds again.
    utils::BezierLeg curve;
    if (flying.isMissile)
        std::tie(curve, left) = battleMath::computeBeizerMissle(flying.start, flying.end, left, _looks);
    else
        std::tie(curve, left) = battleMath::computeBeizer(flying.start, flying.end, left, fromEnemy, _looks);
    flying.curve = {curve.c1, curve.c2, curve.endPos};
    if (const GlobalVar* settings = GlobalVar::findCurrent(); settings && settings->skill_missle_line_see) {
        Node& line = _layer.add<Node>();
        line.setPosition(flying.start);
        drawCurve(line, flying.curve);
        flying.curveLine = line;
    }
    // A missile leaves at a fixed angle, half a turn further for an enemy, and may be turned later
    // in flight. A torpedo gets a random angle and keeps it.
    const double turn = flying.isMissile
                            ? (fromEnemy ? 180 + actor_cfg::Missle_Begin_Angle : actor_cfg::Missle_Begin_Angle)
                            : _looks.between(1, 360);
    if (flying.image)
        flying.image->setRotation(turn);
}

// Answers null both for an unknown shot and for one whose carrier has gone with its scene.
FlyingShots::Flying* FlyingShots::find(int shot) {
    const auto found = std::ranges::find(_flying, shot, &Flying::shot);
    return found == _flying.end() || !found->carrier ? nullptr : &*found;
}

void FlyingShots::flyAll(Seconds elapsed) {
    for (Flying& flying : _flying)
        if (flying.shot >= 0)
            fly(flying, elapsed);
}

void FlyingShots::fly(Flying& flying, Seconds elapsed) {
    // The carrier went with its layer, so there is nothing left to move and the slot is freed.
    if (!flying.carrier) {
        flying.shot = -1;
        return;
    }
    Node& carrier = *flying.carrier;
    if (flying.hasLanded) {
        // This step is per frame, not scaled by the time elapsed: at 10 a frame and 60 frames a
        // second, the rest of 0.5s carries a miss about 300 units on.
        if (flying.hasMissed)
            carrier.setPosition(carrier.position() + flying.velocity);
        flying.rest -= elapsed;
        if (flying.rest <= 0s)
            putAway(flying);
        return;
    }
    // As a tween would: the end is reached within a billionth of a second of the flight.
    flying.elapsed += elapsed;
    // A flight of zero gives 1 here without reaching the division.
    const double t = flying.elapsed + Seconds(1e-9) >= flying.flight ? 1 : flying.elapsed / flying.flight;
    // A lift of 40 still shows as 30 a quarter of the way along, and as 0 at the end.
    if (flying.image && flying.lift.y != 0)
        flying.image->setPosition({0, flying.lift.y * (1 - t)});
    if (!flying.isCurved) {
        carrier.setPosition(lerp(flying.start, flying.end, t));
        return;
    }
    // Eased in, a curved shot starts slowly and gathers speed, unlike the even pace of a straight
    // one.
    carrier.setPosition(flying.start + act::pointOn({}, flying.curve, ease::sineIn(t)));
    // The trail waits for its start time and is a child of the layer, not of the carrier, so it
    // has to be moved after the picture below.
    if (!flying.trail && flying.elapsed >= actor_cfg::Missle_Fire_Start) {
        constexpr std::string_view kMissileTrail = "battle/ship/self_missile_bullettrail";
        constexpr std::string_view kTorpedoTrail = "battle/ship/tropedo_bullettrail";
        auto particles = poolManager().particles(flying.isMissile ? kMissileTrail : kTorpedoTrail);
        particles->setZ(10);
        flying.trail = _layer.addChild(particles);
    }
    const Node& image = flying.image ? *flying.image : carrier;
    if (flying.trail)
        flying.trail->setPosition(_layer.toLocal(image.worldPosition()) + Vec2(0, flying.isEnemy ? 30 : 0));
    const Vec2 now = carrier.position(), previous = flying.previous;
    // A frame with no real move on both axes is skipped. Otherwise a shot waiting at its end would
    // get a velocity of zero, and a miss would hang there instead of flying on.
    if (std::abs(now.x - previous.x) > 0.001 && std::abs(now.y - previous.y) > 0.001) {
        flying.velocity = now - previous;
        if (flying.isMissile && flying.image) {
            const double heading = battleMath::getJiaodu(previous, now, flying.isEnemy);
            const double low = flying.isEnemy ? 70 : 250, high = flying.isEnemy ? 120 : 300;
            // The missile keeps its launch angle until its heading enters the window, then follows
            // the heading for good: for an own shot 240 changes nothing, 260 starts the turning,
            // and 310 is still followed.
            flying.isTurning = flying.isTurning || (heading > low && heading < high);
            if (flying.isTurning)
                flying.image->setRotation(heading);
        }
    }
    flying.previous = now;
}

// The picture is made visible and upright again before it is pooled, because landing may have
// hidden it and flight turned it. The slot is cleared last, once its handles have been used, and
// is not erased, since flyAll is walking the list.
void FlyingShots::putAway(Flying& flying) {
    if (flying.curveLine)
        flying.curveLine->removeFromParent();
    if (flying.trail)
        poolManager().intoPool(*flying.trail);
    if (flying.image) {
        flying.image->setVisible(true);
        flying.image->setRotation(0);
        poolManager().intoPool(*flying.image);
    }
    if (flying.carrier) {
        flying.carrier->setVisible(false);
        _freeCarriers.push_back(flying.carrier);
    }
    flying = Flying{};
}

std::optional<Vec2> FlyingShots::land(const Shot& shot, bool missed) {
    Flying* flying = find(shot.id);
    if (!flying) {
        // A slot whose carrier is gone is still cleared, so that its id does not keep it busy.
        if (const auto gone = std::ranges::find(_flying, shot.id, &Flying::shot); gone != _flying.end())
            *gone = Flying{};
        return std::nullopt;
    }
    // A missed shot flies on past its target, its trail left burning where it was; one that hits is hidden and its
    // trail dies down. Both rest a while before they are put away.
    if (flying->trail && !missed)
        if (auto* particles = dynamic_cast<ParticleSystem*>(flying->trail.get()))
            particles->stop();
    // From here fly() stops following the path and counts down the rest.
    flying->hasLanded = true;
    flying->hasMissed = missed;
    flying->rest = kShotRest;
    if (!missed && flying->image)
        flying->image->setVisible(false);
    return flying->hurtPos;
}

} // namespace brim::battle
