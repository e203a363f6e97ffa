#include "app/modules/map/MapBattle.h"

#include "app/modules/map/WorldMap.h"
#include "app/modules/map/battleEffects.h"
#include "app/rules/mapBattle.h"
#include "framework/Audio.h"
#include "platform/action/actions.h"

// The fleet's part of its battle: its ships leave the formation for their places, then swoop or fire in bursts.
namespace brim::worldMap {
namespace {

using namespace mapConfig;
using namespace battle;

/// A beam is drawn this long at an X scale of 1.
constexpr double kBeamLength = 50;
constexpr double kBeamThin = 0.2;
constexpr double kStill = 0.001;

/// The bursts of a missile or laser ship.
const FireBurst& fireBurst(LineKind kind) {
    const FireBurst* burst = rules::getFireTime(kind).burst;
    return burst ? *burst : battleGunShipFireTime;
}

} // namespace

void MapBattle::startShip(LineBattle& battle, Model& model, int row, int column, bool isReplay) {
    const int slot = rules::battleSlot(model.kind, column);
    if (slot <= 0 || slot > static_cast<int>(battle.battlePosition.size()))
        return;
    Node& ship = *model.node;
    const Vec2 place = battle.battlePosition[slot - 1];
    if (isReplay) {
        ship.setPosition(place);
        return swoops(model.kind) ? attackRun(model, battle) : burstFire(model, battle);
    }
    if (swoops(model.kind)) {
        // Row by row and ship by ship they peel off for their places.
        const Seconds wait = battleRowMoveTimeDiff * (row - 1) + battleColMoveTimeDiff * column;
        ship.runAction(act::sequence(act::delay(wait), act::moveTo(battleMoveTime, place),
                                     act::call(ship.bind([this, &model, &battle] { attackRun(model, battle); }))));
        return;
    }
    ship.runAction(act::sequence(act::delay(battle2ndMoveWaitTime), act::call(ship.bind([this, &model, &battle, place] {
                                     burstFire(model, battle);
                                     model.node->runAction(act::moveTo(battle2ndMoveTime, place));
                                 }))));
}

void MapBattle::attackRun(Model& model, LineBattle& battle) {
    if (!std::exchange(battle.soundPlayed, true))
        audio().playSound("sound/map_battle.mp3");
    Node& ship = *model.node;
    const bool curve = std::exchange(battle.curveFlag, !battle.curveFlag);
    act::ActionList legs;
    for (const utils::BezierLeg& leg : utils::computeBeizer(ship.position(), battle.target, curve))
        legs.push_back(act::bezierBy(battleBerizerTime, {leg.c1, leg.c2, leg.endPos}));
    ship.runAction(act::forever(act::sequence(std::move(legs))));
    followTarget(model, battle);
    gunFire(model, battle);
}

void MapBattle::followTarget(Model& model, LineBattle& battle) {
    // Once a frame: the ship shows the side that faces the target, and a ship that fires in bursts keeps their time.
    Node& ship = *model.node;
    ship.everyFrame(ship.bind([this, &model, &battle](Seconds elapsed) {
        const Vec2 at = model.node->worldPosition();
        const Vec2 target = _objects.layers.lineReference.toWorld(battle.end);
        if (std::isfinite(at.x) && std::isfinite(at.y))
            showHeading(model, headingTo(at, target));
        if (model.shotsLeft > 0)
            burstStep(model, battle, elapsed);
    }));
}

void MapBattle::gunFire(Model& model, LineBattle& battle) {
    act::ActionList rhythm;
    for (const Seconds wait : rules::getFireTime(model.kind).rhythm) {
        rhythm.push_back(act::delay(wait));
        rhythm.push_back(act::call(model.node->bind([this, &model, &battle] { fireBullet(model, battle); })));
    }
    model.node->runAction(act::forever(act::sequence(std::move(rhythm))));
}

void MapBattle::burstFire(Model& model, LineBattle& battle) {
    // Timed by the ship's heading step, which stops with the rest of its fight, so that a burst makes no actions.
    const FireBurst& burst = fireBurst(model.kind);
    model.shotsLeft = std::max(1, burst.maxcounter);
    model.fireIn = rng().between(burst.pause.low, burst.pause.high) + burst.delayFire.count();
    followTarget(model, battle);
}

void MapBattle::burstStep(Model& model, LineBattle& battle, Seconds elapsed) {
    model.fireIn -= elapsed.count();
    if (model.fireIn > 0)
        return;
    // A pause of whole seconds, then the burst's shots one wait apart; a long frame fires one shot.
    const FireBurst& burst = fireBurst(model.kind);
    if (--model.shotsLeft > 0) {
        model.fireIn += burst.delayFire.count();
    } else {
        model.shotsLeft = std::max(1, burst.maxcounter);
        model.fireIn += rng().between(burst.pause.low, burst.pause.high) + burst.delayFire.count();
    }
    model.fireIn = std::max(model.fireIn, 0.0);
    fireBullet(model, battle);
}

void MapBattle::fireBullet(Model& model, LineBattle& battle) {
    Node& ship = *model.node;
    const Vec2 from = onLayer(ship);
    const Vec2 aim = battle.end;
    const Vec2 impact = aim + scatter();
    EffectSet& set = *model.effects;
    const std::weak_ptr<EffectSet> weak = model.effects;

    if (model.kind == laserLine) {
        Armature& beam = takeEffect(set, kLaserBeam, from);
        const Handle<Node> shooter(ship);
        const auto place = [this, shooter, impact](Node& node) {
            if (const Node* source = shooter.get()) {
                const Vec2 at = onLayer(*source);
                node.setPosition(at);
                node.setRotation(headingTo(at, impact));
                node.setScaleX(distanceOf(at, impact) / kBeamLength);
            }
        };
        place(beam);
        beam.setScaleY(kBeamThin);
        beam.everyFrame(beam.bind([place, &beam](Seconds) { place(beam); }));
        beam.runAction(act::sequence(act::tween(laser_sacle_end, beam.bind([&beam](double t) {
                                         beam.setScaleY(kBeamThin + (1 - kBeamThin) * t);
                                     })),
                                     act::call(beam.bind([this, weak, impact] {
                                         if (const auto owner = weak.lock())
                                             playOnce(takeEffect(*owner, kHit, impact), kHit, weak);
                                     }))));
        beam.runAction(
            act::sequence(act::delay(laser_continue_time),
                          act::tween(laser_sacle_start, beam.bind([&beam](double t) { beam.setScaleY(1 - t); })),
                          act::call(beam.bind([weak, &beam] {
                              // Thin beams must not leave the pool: the next ship taken from it would be flat.
                              beam.setScaleY(1);
                              if (const auto owner = weak.lock())
                                  dropEffect(owner.get(), &beam);
                          }))));
        return;
    }

    const bool isMissile = model.kind == missileLine;
    const std::string_view movement = model.kind == tropedoLine ? kTorpedo : isMissile ? kMissile : kGunShot;
    const Seconds speed = model.kind == tropedoLine ? trope_move_speed
                          : isMissile               ? missle_move_speed
                                                    : bullet_move_speed;
    Armature& shot = takeEffect(set, movement, from);
    shot.setRotation(headingTo(from, aim));
    const Seconds flight = speed * distanceOf(from, aim);
    const auto land = shot.bind([this, weak, &shot] {
        shot.stopAllActions();
        shot.stopEveryFrame();
        playOnce(shot, kHit, weak);
    });
    if (isMissile) {
        const utils::BezierLeg leg = utils::computeBeizerMissle(from, aim, rng().between(1, 100) > 50);
        shot.runAction(act::sequence(act::bezierBy(flight, {leg.c1, leg.c2, leg.endPos}), act::call(land)));
        // It turns along its way, but not for a move too small to tell a direction by.
        shot.everyFrame(shot.bind([&shot, last = from](Seconds) mutable {
            const Vec2 now = shot.position();
            if (std::abs(now.x - last.x) > kStill && std::abs(now.y - last.y) > kStill) {
                shot.setRotation(headingTo(last, now));
                last = now;
            }
        }));
        return;
    }
    shot.runAction(act::sequence(act::moveTo(flight, impact), act::call(land)));
}

} // namespace brim::worldMap
