/*
 * Plays the target's shots as a chain of delayed steps: fireStep prepares the shield and the
 * battle fire, launches a bullet through monsterfireBullet and schedules itself again on the
 * target's sprite. What must last from step to step, such as the shot count and the shield's
 * handle, lives in LineBattle. Delayed calls look up their line, target or nodes afresh, because
 * these may be gone by the time the calls run.
 */
#include "app/modules/map/MapBattle.h"

#include "app/data/player/PlayerinfoMgr.h"
#include "app/modules/map/WorldMap.h"
#include "app/modules/map/battleEffects.h"
#include "framework/Audio.h"
#include "platform/action/actions.h"
#include "platform/particle/ParticleSystem.h"

// The target's part of a battle: its fire at the lead, whose shield flares, the fire on it and the engage hint.
namespace brim::worldMap {
namespace {

using namespace mapConfig;
using namespace battle;

constexpr std::string_view kBattleFire = "map/png/map_battle_eff";
constexpr int kBattleFireOrder = 10;

} // namespace

void MapBattle::fireStep(int lineId, std::weak_ptr<LineBattle> weak) {
    const auto battle = weak.lock();
    LineEntry* entry = lineOf(lineId, battle);
    // A replay's last second can end before the first step: the target would count a fleet that fights it no more.
    if (!entry || battle->isOver)
        return;
    MapEntry* target = _objects.battleTarget(entry->nPos3);
    Model* first = lead(*entry);
    // Made on the first step that finds both sides, then kept hidden until a bullet lands.
    if (target && first && !battle->shipDefence) {
        Armature& shield = takeEffect(*first->effects, kShield, battle->leadAim);
        shield.setVisible(false);
        battle->shipDefence = Handle<Armature>(shield);
        audio().playSound("sound/self_gun/attack_cast.wav");
    }
    if (!target || !first)
        return;
    // The flag makes a battle count once for its target, however many steps follow: an empty
    // counter becomes 1, and 2 becomes 3.
    if (!std::exchange(battle->isCounted, true))
        target->fireCounter = target->fireCounter ? *target->fireCounter + 1 : 1;
    // Stands after the counting, so a battle with no target shots is still counted and has its
    // shield, but fires nothing.
    if (battle->shotsFired >= battle->targetShots)
        return;
    // Tests whether a value is present, not whether it is true: an empty heroBomb becomes false,
    // and a set one stays.
    if (!battle->heroBomb)
        battle->heroBomb = false;
    ++battle->shotsFired;
    monsterfireBullet(*entry, *battle, battle->shotsFired == battle->targetShots);
    // With targetShots at 3, the third step fires the last bullet and a fourth ends at the check
    // above. A target without a sprite has nothing to run the delay, so its chain stops after one
    // shot.
    if (target->sprite)
        target->sprite->runAction(act::sequence(act::delay(monsterattackJiange),
                                                act::call(bind([this, lineId, weak] { fireStep(lineId, weak); }))),
                                  kTargetFireTag);
    if (!target->battleEffect && battle->shotsFired == 1) {
        Ref<ParticleSystem> fire = poolManager().particles(kBattleFire);
        _objects.layers.battle.addChild(fire, kBattleFireOrder);
        fire->setPosition(battle->end);
        fire->setPositionType(ParticlePosition::Relative);
        target->effects.emplace_back().set(*fire);
        target->battleEffect = Handle<Node>(*fire);
    }
}

void MapBattle::engageHint(int lineId, std::weak_ptr<LineBattle> weak) {
    const auto battle = weak.lock();
    LineEntry* entry = lineOf(lineId, battle);
    if (!entry || battle->isOver)
        return;
    MapEntry* target = _objects.battleTarget(entry->nPos3);
    // One hint at a time for a target, even when several lines reach it.
    if (!target || target->shipChijing)
        return;
    Armature& hint =
        worldMap::takeEffect(target->effects.emplace_back(), kShip, kEngageHint, _objects.layers.battle, battle->end);
    target->shipChijing = Handle<Node>(hint);
    const int tile = entry->nPos3;
    hint.play(kEngageHint, Repeat::Once).onComplete(_objects.bind([this, tile, node = Handle<Node>(hint)] {
        MapEntry* owner = _objects.battleTarget(tile);
        if (!owner || !node)
            return;
        // Cleared only if it still names this hint, so a newer one isn't forgotten.
        if (owner->shipChijing.get() == node.get())
            owner->shipChijing = {};
        dropEffect(&owner->effects, node.get());
    }));
    if (isGuideLine(lineId) || playerinfoMgr().findTrapByLineID(lineId) != -1)
        audio().playSound("sound/map_alarm.mp3");
}

void MapBattle::monsterfireBullet(LineEntry& entry, LineBattle& battle, bool isLast) {
    Model* first = lead(entry);
    if (!first)
        return;
    const Vec2 from = battle.end;
    const double heading = headingTo(from, battle.leadAim);
    Armature& shot = takeEffect(*first->effects, kTargetShot, from);
    shot.setRotation(heading);
    const std::weak_ptr<EffectSet> weak = first->effects;
    // Only the last bullet can kill, and only with heroBomb set to true.
    const bool kills = battle.heroBomb.value_or(false) && isLast;
    const Handle<Node> leader(*first->node);
    const Handle<Armature> shield = battle.shipDefence;
    // bullet_move_speed is time per unit of distance, so twice the distance takes twice as long.
    // The scatter shifts the landing point, but not the heading or the flight time.
    shot.runAction(act::sequence(
        act::moveTo(bullet_move_speed * distanceOf(from, battle.leadAim), battle.leadAim + scatter()),
        act::call(shot.bind([this, &shot, weak, kills, leader, shield, heading] {
            shot.stopAllActions();
            if (kills) {
                playOnce(shot, kDead, weak);
                audio().playSound("sound/self_gun/dead.wav");
                if (Node* ship = leader.get())
                    ship->runAction(act::fadeOut(kFadeAway, ease::circleOut));
                return;
            }
            playOnce(shot, kHit, weak);
            audio().playSound("sound/self_gun/attack_hit.wav");
            if (Armature* guard = shield.get()) {
                guard->setVisible(true);
                // Turns the shield back towards the shooter: a bullet heading 30 gives 210.
                guard->setRotation(180 + heading);
                guard->play(kShield, Repeat::Once).onComplete(guard->bind([guard] { guard->setVisible(false); }));
            }
        }))));
}

} // namespace brim::worldMap
