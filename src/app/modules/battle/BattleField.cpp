/*
 * Turns the events of a fight into pictures and sound. The fight calls the "on" methods with its
 * actors; each finds the actor's Stack by id, the record of its node, armature, bar, marker and
 * beams, and plays the matching movement. Ships are made in drawActor2Screen, bosses and their
 * parts in onBossEnter, and one of these has to come before any other event for that actor.
 * Delayed callbacks look the stack up again by id. Positions pass between layers as world
 * coordinates, and most effects are borrowed from the shared pool and given back when they end.
 */
#include "app/modules/battle/BattleField.h"

#include <cmath>

#include "app/modules/battle/FightResources.h"
#include "app/modules/battle/HitFigures.h"
#include "app/modules/battle/battle_shader.h"
#include "app/ui/PoolManager.h"
#include "app/ui/ResLoaderMgr.h"
#include "app/ui/effects.h"
#include "app/util/AnalyticsManager.h"
#include "app/util/battleMath.h"
#include "platform/action/actions.h"
#include "platform/animation/Bone.h"
#include "platform/base/Log.h"
#include "platform/particle/ParticleSystem.h"
#include "tables/ship_ship.h"

namespace brim::battle {
namespace {

using namespace battleConfig;

constexpr int kShakeTag = 4242;
constexpr int kEffectZ = 108;
/// The name of each class in the tier badges' pictures.
constexpr auto kClassNames = listFrom(1, {"interceptor", "frigate", "cruiser", "destroyer"});

constexpr Ease cubicOut() {
    return ease::cubicOut;
}

} // namespace

BattleField::BattleField(const FieldLayers& layers, FieldHost& host, Size screen, Random& looks)
    : _layers(layers), _host(host), _screen(screen), _looks(looks), _shots(layers.effectFrontGround, looks) {
    // These two strings are reused for each movement and cast sound, so names that fit the
    // reserved space need no new allocation during the fight.
    _movement.reserve(64);
    _castSound.reserve(64);
    // The hurt flash is the same for all actors, so it is built once and applied in stratHurtEff.
    _flash = battle_shader::rgba_actor(actor_cfg::whiteScale_hurtEffect, actor_cfg::whiteScale_hurtEffect,
                                       actor_cfg::whiteScale_hurtEffect, 1);
}

BattleField::~BattleField() {
    resLoadMgr().releaseCacheByTag(kResourceTag);
}

Node* BattleField::nodeOf(int actor) const {
    const auto found = _stacks.find(actor);
    return found == _stacks.end() ? nullptr : found->second.node.get();
}

// The place where an actor rests, without its drift. Bosses and parts bring their own path,
// shifted for the screen; ships and aliens get theirs from their side and slot.
Vec2 BattleField::placeOf(const baseShip& actor) const {
    if (actor.kind == baseShip::Kind::boss || actor.kind == baseShip::Kind::part)
        return actor.path.place + bossShift(_screen);
    return (actor.isEnemy() ? enemyShipPath(actor.slot(), _screen) : ownShipPath(actor.slot(), _screen)).place;
}

// A world position to aim at. For a part it is a random spot around its bone, measured from the
// boss's node so that it follows the boss as it moves, and so two calls give different points.
// Without a boss node the part's resting place is used.
Vec2 BattleField::getHurtPos(const baseShip& actor) const {
    if (actor.kind != baseShip::Kind::part)
        return onScreen(placeOf(actor));
    const Vec2 jitter(_looks.between(hurtRandomPartX.low, hurtRandomPartX.high),
                      _looks.between(hurtRandomPartY.low, hurtRandomPartY.high));
    if (const Node* boss = nodeOf(actor.parent))
        return boss->toWorld(bossBoneAt(actor.bone) + jitter);
    return onScreen(placeOf(actor) + jitter);
}

// The actor must already have a stack: at throws for an id that was never drawn.
BattleField::Stack& BattleField::stackOf(const baseShip& actor) {
    return _stacks.at(actor.id);
}

// Builds all that one actor shows. The ship's picture, the marker under it and the label with its
// bar hang on different layers, so that each keeps its depth among all ships; only the frame
// callback at the end holds them together.
BattleField::Stack& BattleField::makeStack(const baseShip& actor, Vec2 at) {
    Stack& stack = _stacks[actor.id];
    stack.resName = actor.data._resName;
    stack.isEnemy = actor.isEnemy();
    stack.isBoss = actor.kind == baseShip::Kind::boss;
    auto& node = _layers.actorLayer.add<Node>();
    node.setName(fmt::format("{}_{}", actor.isEnemy() ? "Actor_enemy" : "Actor_own", stack.isBoss ? 0 : actor.slot()));
    node.setPosition(at);
    stack.node = node;
    auto& arm = node.add<Armature>(stack.resName);
    stack.arm = arm;
    auto& effects = node.add<Node>();
    effects.setZ(kEffectZ);
    stack.effNode = effects;

    // The marker is borrowed from the pool and stays hidden until showSelect plays it.
    auto select = poolManager().armature(kCommonEffect);
    select->setVisible(false);
    select->setPosition(at);
    stack.select = _layers.effectBackGround.addChild(select);

    // A boss has no bar or count of its own; its hull is reported to the host by onBossHull.
    if (!stack.isBoss) {
        auto& ui = _layers.actorUI.add<Node>();
        ui.setPosition(at);
        ui.setVisible(false);
        stack.uiNode = ui;
        const bool enemy = actor.isEnemy();
        // The bar hides a while after each change; the count and the tier stay.
        auto& barHolder = ui.add<Node>();
        auto& bar = barHolder.add<battleUtil::gb_loadingBar>(
            enemy ? "battle_hpbarbg_enemy.png" : "battle_hpbarbg_self.png",
            enemy ? "battle_hpbar_enemy.png" : "battle_hpbar_self.png", "battle_hpbar_change.png", enemy);
        bar.setVisible(false);
        stack.bar = bar;
        auto& count = ui.add<battleUtil::gb_count>(actor.data._count, enemy);
        count.setVisible(false);
        stack.count = count;
        // Only the player's own ships look up a badge. One without a table row, or with a job that
        // has no class name, simply goes without.
        if (const auto* row = enemy ? nullptr : table::ship_ship::find(actor.data._id))
            if (const auto* armature = kClassNames.find(row->Job())) {
                auto& badge = count.add<Sprite>(fmt::format("battle_tier_{}{}.png", *armature, row->ship_tier()));
                badge.setPosition(-18, 0);
            }
    }
    // The ship drifts about its place, and its label, bar and marker follow it.
    node.everyFrame(bind([this, id = actor.id](Seconds elapsed) {
        // Looked up by id in each frame instead of holding the reference made above. The label and
        // marker are moved last, so they take the position that drift has just set.
        Stack& followed = _stacks.at(id);
        if (followed.drift)
            drift(followed, elapsed);
        if (followed.bob && followed.arm)
            bob(followed, elapsed);
        updateUIPos(followed);
    }));
    return stack;
}

void BattleField::updateUIPos(Stack& stack) {
    if (stack.uiNode)
        stack.uiNode->setPosition(stack.node->position());
    if (stack.select)
        stack.select->setPosition(stack.node->position());
}

void BattleField::drawActor2Screen(const formationMgr& fight) {
    // Set first, because the callbacks and most events read the fight through this pointer.
    _fight = &fight;
    loadSounds(fight);
    warmPools(fight);
    _shots.reserve();
    readyHitFigures();
    readySounds(fight);
    _shots.start();
    for (const baseShip& actor : fight.actors()) {
        // Bosses and their parts are left out here; onBossEnter makes their stacks when they
        // arrive.
        if (actor.kind != baseShip::Kind::ship && actor.kind != baseShip::Kind::alien)
            continue;
        const ShipPath path =
            actor.isEnemy() ? enemyShipPath(actor.slot(), _screen) : ownShipPath(actor.slot(), _screen);
        Stack& stack = makeStack(actor, path.init);
        setAnim(stack, "_move");
    }
}

// Switches the ship's movement by suffix. A movement the armature does not have is logged and
// leaves the current one running, and asking for the one already playing does nothing unless reset
// is set, as an attack does to play the same movement twice in a row.
void BattleField::setAnim(Stack& stack, std::string_view suffix, bool reset) {
    if (!stack.arm)
        return;
    std::string& movement = _movement;
    movement.assign(stack.resName).append(suffix);
    if (!stack.arm->hasMovement(movement)) {
        logInfo("anim error: {}", movement);
        return;
    }
    if (stack.anim == suffix && !reset)
        return;
    stack.anim = suffix;
    // Bobbing and shaking both leave the picture off its origin, so it is put back before the new
    // movement starts.
    stack.bob.reset();
    stack.arm->setPosition({});
    // A ship that dies stops shaking and fading where it is.
    if (suffix == "_dead")
        stack.arm->stopAllActions();
    // A handler from the last movement must not fire for this one. For the same reason a caller
    // that wants its own handler, as onDeath does, has to set it after this call.
    stack.arm->onComplete(nullptr);
    stack.arm->play(movement);
    if (suffix == "_idle")
        stack.bob = Seconds{};
    battle_shader::setDefault(*stack.arm);
}

void BattleField::startDrift(Stack& stack, Vec2 place) {
    // Both ends are where the ship stands now, so the first stretch holds it still, and there is
    // no jump before drift picks a real target.
    stack.drift = Drift{.place = place, .from = stack.node->position(), .to = stack.node->position()};
}

void BattleField::drift(Stack& stack, Seconds elapsed) {
    // Worked out each frame, so that a ship at rest costs no new actions.
    Drift& drift = *stack.drift;
    drift.elapsed += elapsed;
    if (drift.elapsed >= drift.time) {
        drift.from = drift.to;
        // Each target is chosen around the fixed place, not around the last target, so the ship
        // never wanders further from it than the offsets allow.
        drift.to = drift.place + Vec2(_looks.between(MoveRandomXOffset.low, MoveRandomXOffset.high),
                                      _looks.between(MoveRandomYOffset.low, MoveRandomYOffset.high));
        drift.time = _looks.between(MoveRandomTimeOffset.low, MoveRandomTimeOffset.high) * 1s;
        drift.elapsed = 0s;
    }
    stack.node->setPosition(lerp(drift.from, drift.to, drift.elapsed / drift.time));
}

void BattleField::bob(Stack& stack, Seconds elapsed) {
    // Up by the range and back, again and again, added to whatever else moves the picture, as a shake does.
    const auto offset = [](Seconds time) {
        // The phase runs from 0 to 2 and folds back at 1: after half of Idle_Time the offset is
        // half the range, after the whole of it the full range, after one and a half the half
        // again.
        const double phase = std::fmod(time / Idle_Time, 2.0);
        return Idle_Range * (phase < 1 ? phase : 2 - phase);
    };
    const Vec2 before = offset(*stack.bob);
    *stack.bob += elapsed;
    // Only the change since the last frame is added, which leaves a shake that is running on the
    // same picture intact.
    stack.arm->setPosition(stack.arm->position() + offset(*stack.bob) - before);
}

// Hiding takes away the label with the bar and count, and stops the bar's fading. Showing writes
// the living count and the hull's percentage.
void BattleField::refreshBarHP(Stack& stack, const baseShip& actor, bool show) {
    if (!stack.bar || !stack.count)
        return;
    stack.uiNode->setVisible(show);
    if (!show) {
        if (Node* holder = stack.bar->parent())
            holder->stopAllActions();
        return;
    }
    if (!actor.isAlive())
        return;
    stack.count->setNum(actor.data.livingCount(), true);
    // Rounded down, so 999 of 1000 reads 99 and a full bar means an unhurt ship.
    stack.bar->setPercent(std::floor(actor.data._hp / actor.data._maxhp * 100), true);
}

void BattleField::onFlyIn(const baseShip& actor, Seconds wait, Seconds flight) {
    Stack& stack = stackOf(actor);
    const Vec2 place = placeOf(actor);
    Node& node = *stack.node;
    const auto arrive = [this, id = actor.id, place] {
        Stack& arrived = _stacks.at(id);
        // Read again on arrival, because the ship may have been destroyed while it waited or flew;
        // then its label stays hidden.
        const baseShip& now = _fight->actor(id);
        setAnim(arrived, "_idle");
        refreshBarHP(arrived, now, now.isAlive());
        if (now.isAlive()) {
            arrived.bar->fadein();
            arrived.count->fadein();
        }
        // Started only after the flight, since drift sets the node's position in each frame and
        // would fight the move.
        startDrift(arrived, place);
    };
    // The arrival sound is timed to start endPlayTIme before the flight ends. A flight shorter
    // than that plays it at once, as the delay is held at zero.
    node.runAction(act::sequence(act::delay(wait),
                                 act::spawn(act::moveTo(flight, place, cubicOut()),
                                            act::sequence(act::delay(std::max(flight - endPlayTIme, Seconds{})),
                                                          act::call(bind([] { playSFX("sound/ig_intobattle.wav"); })))),
                                 act::call(bind(arrive))),
                   moveActionTag);
}

void BattleField::onBossEnter(const baseShip& actor, Seconds flight, Seconds growth) {
    Stack& stack = makeStack(actor, actor.path.init + bossShift(_screen));
    Node& node = *stack.node;
    node.setScale(initBossPlayerOrginScale);
    setAnim(stack, "_move");
    stack.arm->setOpacity(0);
    stack.arm->runAction(act::fadeIn(actor_cfg::boss_start_Fade_time, cubicOut()));
    for (const int part : actor.parts) {
        if (part < 0)
            continue;
        const baseShip& piece = _fight->actor(part);
        // A part gets a stack without an armature, bar or marker, only a node on the boss at its
        // bone, so it travels and grows with the boss. The parent id lets a hit on the part flash
        // the boss.
        Stack& partStack = _stacks[part];
        partStack.isPart = true;
        partStack.isEnemy = true;
        partStack.parent = actor.id;
        auto& holder = node.add<Node>();
        holder.setName(fmt::format("Part_{}", piece.slot()));
        holder.setPosition(bossBoneAt(piece.bone));
        holder.setZ(10);
        partStack.node = holder;
        auto& effects = holder.add<Node>();
        effects.setZ(kEffectZ);
        partStack.effNode = effects;
    }
    _host.displayBossHPBar(actor_cfg::boss_Hp_bar_Fill_time);
    playSFX("sound/ig_intobattle.wav");
    node.runAction(
        act::spawn(act::moveTo(flight, placeOf(actor), cubicOut()),
                   act::sequence(act::scaleTo(growth, 1.0, cubicOut()), act::call(bind([this, id = actor.id] {
                                     Stack& boss = _stacks.at(id);
                                     setAnim(boss, "_idle");
                                     onBossHull(_fight->actor(id));
                                     startDrift(boss, placeOf(_fight->actor(id)));
                                 })))),
        moveActionTag);
}

// Without a skill the actor is only marked as the one whose turn it is. The marker stays until
// onTurnEnd.
void BattleField::onAttack(const baseShip& actor, const baseSkillData* skill) {
    Stack& stack = stackOf(actor);
    showSelect(stack, true);
    if (!skill)
        return;
    playAnimAndDir(_layers.effectFrontGround, skill->_skillEffect, stack.node->worldPosition(), false);
    playAttAnim(stack, actor, *skill);
}

void BattleField::playAttAnim(Stack& stack, const baseShip& actor, const baseSkillData& skill) {
    setAnim(stack, skill._anim, true);
    playSFX(castSound(actor.data, skill, _castSound));
}

void BattleField::onAttackEnded(const baseShip& actor) {
    Stack& stack = stackOf(actor);
    // A destroyed ship is left alone, because going back to idle would cut off its death movement
    // and clear the handler that leads to wreck.
    if (actor.isAlive() || actor.kind == baseShip::Kind::boss)
        setAnim(stack, "_idle");
}

void BattleField::onTurnEnd(const baseShip& actor) {
    showSelect(stackOf(actor), false);
}

void BattleField::showSelect(Stack& stack, bool shown) {
    // Parts have no marker, so nothing happens for them.
    if (!stack.select)
        return;
    stack.select->setVisible(shown);
    if (shown)
        stack.select->play("atk_hint");
    else
        stack.select->stop();
}

void BattleField::onAttackSound(const baseShip&, const baseSkillData& skill) {
    playSFX(skill._Skill_atk_sfx);
}

// Plays a one-off effect at a world position in the holder and returns null when there is no
// armature for it. The armature goes back to the pool as soon as it completes, so the result is
// for immediate use and must not be kept.
Armature* BattleField::playAnimAndDir(Node& holder, const std::optional<Effect>& effect, Vec2 at, bool mirrored) {
    auto armature = battleUtil::getArmByEffArray(effect);
    if (!armature)
        return nullptr;
    armature->setPosition(holder.toLocal(at));
    // Both directions are written out, since an armature from the pool may have been mirrored by
    // its last use.
    armature->setScale({mirrored ? -1.0 : 1.0, 1.0});
    armature->setZ(2);
    Armature& shown = holder.addChild(armature);
    shown.onComplete(bind([&shown] { poolManager().intoPool(shown); }));
    return &shown;
}

void BattleField::onShot(const Shot& shot, const baseSkillData& skill) {
    const baseShip& from = _fight->actor(shot.attacker);
    const baseShip& target = _fight->actor(shot.target);
    Vec2 lift;
    const Vec2 muzzle = muzzleOf(shot.attacker, &lift);
    const Vec2 hurtPos = getHurtPos(target);
    // The shot ends 10 to one side of the point it hits, depending on the target's side: for a hit
    // at x 300 it stops at 290 on an enemy and at 310 on an own ship.
    const Vec2 end = hurtPos + Vec2(target.isEnemy() ? -10 : 10, 0);
    if (shot.path == actor_bull_path::lineWithRotate)
        _shots.keyFrameAttackBullet(shot, skill, from.isEnemy(), muzzle, lift, hurtPos, end);
    else
        _shots.keyFrameAttackMissle(shot, skill, from.isEnemy(), muzzle, lift, hurtPos, end);
}

void BattleField::onShotLanded(const Shot& shot, bool missed) {
    // The hit that lands now shows its figures where the shot was aimed.
    if (const auto aimed = _shots.land(shot, missed))
        _hurtPos = {_fight->now(), *aimed};
}

void BattleField::onBeam(const baseShip& from, const baseShip& to, const baseSkillData& skill) {
    if (!skill._attackEffect)
        return;
    Stack& stack = stackOf(from);
    auto beam = battleUtil::getArmByEffArray(skill._attackEffect);
    Armature& shown = _layers.effectFrontGround.addChild(beam);
    // Worked out on the layer, which the fight may draw smaller than the screen.
    const Vec2 muzzle = _layers.effectFrontGround.toLocal(muzzleOf(from.id, nullptr)),
               target = _layers.effectFrontGround.toLocal(getHurtPos(to));
    // The beam's length comes from the armature's "event_Layer" bone if it has one, otherwise from
    // its content size; rotateLine works out from it how far to stretch the beam between the two
    // points.
    Size size = shown.contentSize();
    if (const auto [length, bone] = battleUtil::getArmAnimBoneXYAndArm(shown, "event_Layer"); bone)
        size = {length.x, length.y};
    // For a target on the player's side the two ends are swapped, so the beam's picture is laid
    // from the target to the muzzle.
    const auto line =
        to.isEnemy() ? battleMath::rotateLine(size, muzzle, target) : battleMath::rotateLine(size, target, muzzle);
    shown.setRotation(line.rotation);
    shown.setScale({line.scaleX, 1.0});
    shown.setPosition(line.position);
    // Remembered with the attacker, so that its death can end the beam before the time is up.
    stack.beams.emplace_back(shown);
    // The parameter is in milliseconds: 1500 holds the beam for 1.5 seconds. It then thins to a
    // tenth of its height and is returned by endBeam.
    shown.runAction(act::sequence(act::delay(skill._param2 / 1000.0 * 1s),
                                  act::scaleTo(laserFadeOutTime, Vec2(line.scaleX, 0.1)),
                                  act::call(bind([this, &shown, id = from.id] { endBeam(_stacks.at(id), shown); }))));
}

void BattleField::endBeam(Stack& stack, Node& beam) {
    // The attacker forgets it first: once pooled it may be another's, which this one's death must not end.
    std::erase_if(stack.beams, [&beam](const Handle<Node>& held) { return held.get() == &beam; });
    // The beam may be cut off at any point of its run, so its actions are stopped and its opacity
    // and height restored before the pool lends it out again.
    beam.stopAllActions();
    beam.setOpacity(kOpaque);
    beam.setScaleY(1);
    poolManager().intoPool(beam);
}

// Each handle leaves the list before its beam is ended, so the loop always finishes. A beam that
// no longer exists, or is no longer in use according to the pool, is passed over.
void BattleField::endBeams(Stack& stack) {
    while (!stack.beams.empty()) {
        const Handle<Node> beam = stack.beams.back();
        stack.beams.pop_back();
        if (beam && poolManager().isInUse(*beam))
            endBeam(stack, *beam);
    }
}

void BattleField::stratHurtEff(Stack& stack) {
    // A part flashes its boss.
    Stack& shown = stack.isPart ? _stacks.at(stack.parent) : stack;
    if (!shown.arm || !shown.node)
        return;
    battle_shader::rgba_actor(*shown.arm, _flash);
    // The picture shakes, not the ship, which drifts on.
    Armature& arm = *shown.arm;
    // A second hit during a shake replaces it. Left running, the first one would end early and
    // take the colour of the new flash away.
    arm.stopAction(kShakeTag);
    arm.runAction(
        act::sequence(act::shake(actor_cfg::dt_hurtEffect, {actor_cfg::off_hurtEffectX, actor_cfg::off_hurtEffectY}),
                      act::call(bind([&arm] { battle_shader::setDefault(arm); }))),
        kShakeTag);
}

// Where a hit's figures appear, in world coordinates. The aimed point left by onShotLanded counts
// only at the very moment it was stored and only once: of two hits at the same time the first
// takes it, and the second shows on the ship itself.
Vec2 BattleField::hitPoint(const Stack& stack, const baseShip& actor) {
    if (_hurtPos && _hurtPos->first == _fight->now())
        return std::exchange(_hurtPos, std::nullopt)->second;
    return stack.node ? stack.node->worldPosition() : onScreen(placeOf(actor));
}

// Where a shot or beam leaves the attacker, in world coordinates. Without a stack or node it is
// the resting place, without an "effect" bone the node's own position, and in both cases lift
// stays zero.
Vec2 BattleField::muzzleOf(int attacker, Vec2* lift) const {
    const auto found = _stacks.find(attacker);
    if (lift)
        *lift = {};
    if (found == _stacks.end() || !found->second.node)
        return onScreen(placeOf(_fight->actor(attacker)));
    const Stack& stack = found->second;
    const Bone* bone = stack.arm ? stack.arm->eventBone("effect") : nullptr;
    if (!bone)
        return stack.node->worldPosition();
    // A beam leaves the bone's own place; a shot also where the movement has carried it sideways.
    if (!lift)
        return stack.arm->toWorld(bone->restPlace());
    // The bone's movement is split in two: for an offset of (4, 6) the muzzle moves along by the
    // 4, and lift receives what the 6 amounts to in world coordinates.
    const Vec2 offset = bone->offset(), across = stack.arm->toWorld(bone->restPlace() + Vec2(offset.x, 0));
    *lift = stack.arm->toWorld(bone->restPlace() + offset) - across;
    return across;
}

void BattleField::onHurt(const baseShip& actor, const hurtValueData& hit, double shown, const baseSkillData* skill) {
    Stack& stack = stackOf(actor);
    stratHurtEff(stack);
    const Vec2 at = hitPoint(stack, actor);
    addNumberEffect(_layers.numbers, shown, _layers.numbers.toLocal(at), hit.hurtType);
    // The skill's hit effect and sound need real damage; the figure and the flash above come with
    // every hurt.
    if (skill && hit.hurtValue > 0 && stack.effNode)
        playHurtEff(stack, skill->_targetHit, skill->_Hurt_sfx);
    // Parts and bosses have no bar here, and a ship that has just died has its label hidden by
    // onDeath.
    if (!stack.isPart && !stack.isBoss && actor.isAlive())
        refreshBarHP(stack, actor, true);
}

void BattleField::playHurtEff(Stack& stack, const std::optional<Effect>& effect, std::string_view sound) {
    playAnimAndDir(*stack.effNode, effect, stack.effNode->worldPosition(), false);
    playSFX(sound);
}

void BattleField::onDodge(const baseShip& actor) {
    Stack& stack = stackOf(actor);
    // A miss shows on the ship itself, wherever the shot was aimed.
    _hurtPos.reset();
    const Vec2 at = stack.node ? stack.node->worldPosition() : onScreen(placeOf(actor));
    addNumberEffect(_layers.numbers, kMissNumber, _layers.numbers.toLocal(at), gb_num_type::dodge);
}

// A part only catches fire and returns early, as its stack has no movement, bar or marker to end.
// A ship stops drifting, loses label, marker and beams, and plays its death movement, after which
// wreck takes over.
void BattleField::onDeath(const baseShip& actor) {
    Stack& stack = stackOf(actor);
    _host.shipDead();
    playSFX(actor.data._dead_sfx);
    if (stack.isPart) {
        // A part burns on the boss until the boss's death has played, or flies away with it.
        const int job = 1;
        playSFX(fmt::format("sound/battle_shipcrash{}.wav", job));
        if (stack.node) {
            auto fire = poolManager().particles("battle/skill/boss_part_fire");
            fire->setScale(_looks.between(actor_cfg::boss_smale_scale_size.low, actor_cfg::boss_smale_scale_size.high) /
                           10.0);
            stack.node->addChild(fire);
            playAnimAndDir(*stack.effNode, Effect{std::string(kCommonEffect), "common_boss_part_explode"},
                           stack.effNode->worldPosition(), true);
        }
        return;
    }
    // Drift has to end here, because it would overwrite the node's position while the wreck falls.
    stack.drift.reset();
    refreshBarHP(stack, actor, false);
    showSelect(stack, false);
    playAnimAndDir(*stack.effNode, Effect{std::string(kCommonEffect), "common_dead_eff"},
                   stack.effNode->worldPosition(), actor.isEnemy());
    AnalyticsManager::onEvent("guide",
                              {{"dungeon_Ship_die", fmt::format("{}_dieCounter_{}", _fight->levelId(), diecounter++)}});
    endBeams(stack);
    setAnim(stack, "_dead");
    // Set after setAnim, which clears the handler. It carries the id, and wreck finds the stack
    // again.
    if (stack.arm)
        stack.arm->onComplete(bind([this, id = actor.id] { wreck(id); }));
}

void BattleField::wreck(int id) {
    Stack& stack = _stacks.at(id);
    const baseShip& actor = _fight->actor(id);
    if (!stack.arm)
        return;
    // The death movement has done its work; the hidden picture is replaced by a burning wreck on
    // the same node, which then sinks.
    stack.arm->onComplete(nullptr);
    stack.arm->setVisible(false);
    Node& node = *stack.node;
    // Jobs above 4 share the sounds of the first four: 5 plays number 1, 8 plays number 4, and 3
    // stays 3. Anything below 1 plays number 1.
    const int job = actor.data._job > 4 ? actor.data._job - 4 : std::max(actor.data._job, 1);
    playSFX(fmt::format("sound/battle_shipcrash{}.wav", job));
    // Puts the wreck behind the ships that are still fighting.
    node.setZ(-1);
    auto burning = poolManager().effect(kCommonEffect, "common_dead");
    burning->setScale({actor.isEnemy() ? 1.0 : -1.0, 1.0});
    Armature& wreckage = node.addChild(burning);
    wreckage.play("common_dead");
    auto fire = poolManager().particles("battle/skill/ship_fire");
    auto smoke = poolManager().particles("battle/skill/ship_smoke");
    Node& flames = node.addChild(fire);
    Node& fumes = node.addChild(smoke);
    node.runAction(act::moveBy(MoveDropYTime, {0, MoveDropYOffset}, ease::cubicIn));
    // An own ship's wreck is mirrored with a negative width, so it has to shrink towards a
    // negative one as well; a positive target would turn it over on the way.
    wreckage.runAction(
        act::spawn(act::fadeOut(MoveDropFadeOutTime, ease::cubicIn),
                   act::scaleTo(MoveDropFadeOutTime,
                                Vec2(actor.isEnemy() ? MoveDropScaleSmall : -MoveDropScaleSmall, MoveDropScaleSmall),
                                ease::cubicIn)));
    // Cleared when the shorter of the fall and the fade is over. The longer one may still be
    // running then, so the wreck's actions are stopped before its scale and opacity are restored
    // for the pool.
    node.after(std::min(MoveDropFadeOutTime, MoveDropYTime), bind([&wreckage, &flames, &fumes](Seconds) {
                   for (Node* pooled : {&flames, &fumes})
                       poolManager().intoPool(*pooled);
                   wreckage.stopAllActions();
                   wreckage.setScale(1);
                   wreckage.setOpacity(kOpaque);
                   poolManager().intoPool(wreckage);
               }));
}

void BattleField::onBossHull(const baseShip& actor) {
    // The host gets a whole percentage, rounded down, and 0 when there is no maximum to divide by.
    _host.bossHull(actor.data._maxhp > 0 ? std::floor(actor.data._hp / actor.data._maxhp * 100) : 0, actor.isAlive());
}

// Two endings share the opening: a boss that flees bursts in place, then flies off and is hidden,
// while one that is destroyed plays its death movement and stays as a wreck.
void BattleField::onBossDown(const baseShip& actor, bool fled) {
    Stack& stack = stackOf(actor);
    _host.shipDead();
    _host.bossHull(0, false);
    playSFX(actor.data._dead_sfx);
    showSelect(stack, false);
    playAnimAndDir(*stack.effNode, Effect{std::string(kCommonEffect), "common_dead_eff"},
                   stack.effNode->worldPosition(), true);
    AnalyticsManager::onEvent("guide",
                              {{"dungeon_Ship_die", fmt::format("{}_dieCounter_{}", _fight->levelId(), diecounter++)}});
    endBeams(stack);
    Node& node = *stack.node;
    stack.bob.reset();
    if (fled) {
        // It keeps its movement until it turns to fly, but stands still, in its own colours.
        stack.arm->stopAction(kShakeTag);
        stack.arm->setPosition({});
        battle_shader::setDefault(*stack.arm);
        stack.drift.reset();
        // Beaten, not wrecked: its hull flares and bursts where it stands, but does not break in two.
        if (Armature* blast =
                playAnimAndDir(node, Effect{std::string(kCommonEffect), "common_dead"}, node.worldPosition(), false))
            if (Bone* halves = blast->findBone("wreck"))
                halves->setVisible(false);
        playSFX("sound/battle_shipcrash1.wav");
        node.setZ(-1);
        const Vec2 away = failBossPlayer(_screen);
        // The time follows from the distance and the common speed, so the flight takes longer on
        // the screens where the way out is longer.
        const Seconds flight =
            battleMath::getDTByTwoPosByLength(placeOf(actor), away, actor_cfg::move_speed.count()) * 1s;
        // The burst plays during the delay. The movement is restarted with reset, because the boss
        // may already be in it when it turns to fly.
        node.runAction(act::sequence(act::delay(boss_esp_delay), act::call(bind([this, id = actor.id] {
                                         setAnim(_stacks.at(id), "_move", true);
                                         playSFX("sound/tutorail_shotship.wav");
                                     })),
                                     act::moveTo(flight, away, cubicOut()), act::hide()));
        return;
    }
    setAnim(stack, "_dead");
    // The fires lie two levels down: onDeath hangs each on its part's node, and onBossEnter hung
    // those nodes on the boss.
    stack.arm->onComplete(bind([this, id = actor.id] {
        Stack& boss = _stacks.at(id);
        boss.drift.reset();
        // The parts' fires die down with the boss.
        for (Node* child : boss.node->children())
            for (Node* inner : child->children())
                if (auto* fire = dynamic_cast<ParticleSystem*>(inner))
                    fire->stop();
        playSFX("sound/battle_shipcrash1.wav");
        boss.node->setZ(-1);
    }));
}

// Sends all survivors of both sides off the screen, one after another, with ownWait added for the
// player's side.
void BattleField::EndMove(const formationMgr& fight, Seconds ownWait) {
    for (const bool isPlayer : {true, false}) {
        size_t present = 0;
        for (int slot = 1; slot <= static_cast<int>(kSlots); ++slot) {
            const baseShip* actor = fight.getActor(isPlayer, slot);
            if (!actor)
                continue;
            // The order counts each actor present, destroyed ones too. With slots 1, 3 and 4
            // filled and 3 destroyed, slot 4 still takes the third delay, and a gap stays where
            // the lost ship would have left.
            const Seconds wait = startDelay.at(present++ % kSlots) + (isPlayer ? ownWait : 0s);
            if (!actor->isAlive())
                continue;
            Stack& stack = stackOf(*actor);
            // The boss stays at its place, which is also where its way out ends.
            const ShipPath path = actor->kind == baseShip::Kind::boss
                                      ? ShipPath{placeOf(*actor), placeOf(*actor), placeOf(*actor)}
                                  : isPlayer ? ownShipPath(slot, _screen)
                                             : enemyShipPath(slot, _screen);
            stack.node->runAction(
                act::sequence(
                    act::delay(wait), act::call(bind([this, id = actor->id] {
                        Stack& leaving = _stacks.at(id);
                        // The ship drifts on while it waits and stops only as it sets off, because
                        // drift would otherwise overwrite each step of the move.
                        leaving.drift.reset();
                        refreshBarHP(leaving, _fight->actor(id), false);
                        setAnim(leaving, "_move");
                    })),
                    act::moveTo(battleMath::getDTByTwoPosByLength(path.place, path.end, actor_cfg::move_speed.count()) *
                                    1s,
                                path.end, cubicOut()),
                    act::call(bind([this, id = actor->id] { setAnim(_stacks.at(id), "_idle"); }))),
                moveActionTag);
        }
    }
}

} // namespace brim::battle
