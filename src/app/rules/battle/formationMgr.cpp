/*
 * Runs a fight in fixed steps from a seeded random source and tells an optional view what happens.
 * startMove() flies both fleets in; from then on a step runs the timers that are due and then
 * update(), which ends the fight, brings the boss or gives one stack its turn. A turn leads from
 * doAttack() through the movement's event to hits, which land through playHurtByValue() and
 * hurt(), often from later timers. Actors are named by their index in _actors, and volleys by
 * index with a count of holders.
 */
#include "app/rules/battle/formationMgr.h"

#include <cmath>

#include "tables/dungeon_dungeon.h"
#include "tables/level_boss_monster.h"

namespace brim::battle {
namespace {

using namespace battleConfig;

constexpr Seconds kTurnPause = 1s;
/// A shot ends this far beside its target, towards the side from which it came.
constexpr double kAimAside = 10;
/// Timers pending at once in a crowded fight, and volleys held at once, room for which is kept from the start.
constexpr size_t kTimerRoom = 512;
constexpr size_t kVolleyRoom = 64;

int64_t stepsIn(Seconds time) {
    return std::max<int64_t>(0, std::llround(time / kFightStep));
}

double distance(Vec2 a, Vec2 b) {
    return std::hypot(b.x - a.x, b.y - a.y);
}

uint64_t mix(uint64_t seed, uint64_t value) {
    return Random(seed ^ (value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2))).next();
}

} // namespace

playerShip::playerShip(int id, StackDescription stack, int slot, const std::map<int, proto::BatBuffItm>& stBuff)
    : baseShip{.id = id,
               .kind = Kind::ship,
               .data = playershipData(stack, slot, stBuff),
               .path = ownShipPath(static_cast<size_t>(slot), kFightFrame)} {}

enemyShip::enemyShip(int id, StackDescription stack, int slot)
    : baseShip{.id = id,
               .kind = Kind::alien,
               .data = enemyshipData(stack, slot),
               .path = enemyShipPath(static_cast<size_t>(slot), kFightFrame)} {}

bossShip::bossShip(int id, bossShipData record)
    : baseShip{.id = id,
               .kind = Kind::boss,
               .data = std::move(record.ship),
               .path = bossPath,
               .skills = std::move(record._spSkillData)} {}

// The path's three points are the same, so a part stands still; `parent` is the boss's id, to
// which hurt() passes damage on.
bossShipPart::bossShipPart(int id, baseShipData data, int boss, std::string bone, Vec2 place)
    : baseShip{.id = id,
               .kind = Kind::part,
               .data = std::move(data),
               .path = {place, place, place},
               .parent = boss,
               .bone = std::move(bone)} {}

// The same level, clock, fight number and troops give the same seed. Each fold builds on the last,
// so the troops' order counts too.
uint64_t fightSeed(int levelId, const proto::Formation& stFM, int64_t loginClock, int fightNumber) {
    uint64_t seed = mix(static_cast<uint64_t>(levelId), static_cast<uint64_t>(loginClock));
    seed = mix(seed, static_cast<uint64_t>(fightNumber));
    for (const auto& troop : stFM.vTroop)
        seed = mix(mix(seed, static_cast<uint64_t>(troop.nExlID)), static_cast<uint64_t>(troop.nCount));
    return seed;
}

formationMgr::formationMgr(const FightSetup& setup, FightView* view)
    : _levelId(setup.levelId), _bossId(-1), _leftHp(-1), _view(view), _random(setup.seed),
      _parameters(DamageParameters::load()) {
    // Without a row for the level both stay at -1: no boss follows the first wave, and battleEnd()
    // adds no time for an escape.
    if (const auto* level = table::dungeon_dungeon::find(setup.levelId)) {
        _bossId = level->Bossid();
        _leftHp = level->flee_hpratio();
    }
    for (const auto& troop : setup.stFM.vTroop)
        _sent += std::max(troop.nCount, 0);

    // Room for both fleets, the boss and its parts, so that the skills which pending shots point at never move.
    _actors.reserve(3 * kSlots + 1);
    _timers.reserve(kTimerRoom);
    _volleys.reserve(kVolleyRoom);
    _freeVolleys.reserve(kVolleyRoom);
    _picked.reserve(kVolleyRoom);
    _chosen.reserve(kVolleyRoom);
    const auto stacks = generateShipData(setup.stFM, setup.unitLimit);
    for (size_t slot = 1; slot <= stacks.size(); ++slot) {
        // An actor's id is its index in _actors. The team arrays hold ids by slot less one, and
        // getActor() takes an id below zero for an empty slot.
        const int id = static_cast<int>(_actors.size());
        _actors.push_back(playerShip(id, stacks[slot - 1], static_cast<int>(slot), setup.stBuff));
        _ownTeam[slot - 1] = id;
    }
    const auto aliens = enemyStacks(setup.levelId);
    for (size_t slot = 1; slot <= kSlots; ++slot) {
        if (!aliens[slot - 1])
            continue;
        const int id = static_cast<int>(_actors.size());
        _actors.push_back(enemyShip(id, *aliens[slot - 1], static_cast<int>(slot)));
        _enemyTeam[slot - 1] = id;
    }
    _attackSerial.assign(_actors.size(), 0);
}

formationMgr::~formationMgr() = default;

// Queues an action; step() expects the heap's front to be the earliest timer. When a running timer
// asks for a delay of no steps, the new one still runs in the same tick, because step() looks at
// the front again after each action.
void formationMgr::at(Seconds delay, Step action) {
    _timers.push_back({_tick + stepsIn(delay), _order++, action});
    std::push_heap(_timers.begin(), _timers.end());
}

// Each ship waits according to its place among those present, so an empty slot leaves no gap. The
// last arrival starts the fight. Timers run only in step(), so _flying is complete before the
// first arrival is compared with it.
void formationMgr::startMove() {
    for (const bool isPlayer : {true, false}) {
        size_t present = 0;
        for (const int id : isPlayer ? _ownTeam : _enemyTeam) {
            if (id < 0)
                continue;
            const baseShip& actor = get(id);
            const Seconds wait = startDelay.at(present++ % kSlots);
            const Seconds flight = distance(actor.path.init, actor.path.place) * actor_cfg::move_speed.count() * 1s;
            ++_flying;
            if (_view)
                _view->onFlyIn(actor, wait, flight);
            at(wait + flight, [this, id] {
                baseShip& arrived = get(id);
                if (arrived.isAlive())
                    arrived.data._nowCountA = arrived.data.livingCount();
                if (++_arrivals == _flying && !_fighting) {
                    _fighting = true;
                    if (_view)
                        _view->onIntroEnded();
                }
            });
        }
    }
    if (_flying == 0) {
        _fighting = true;
        if (_view)
            _view->onIntroEnded();
    }
}

// Time short of a whole step is carried over, so the fight does not depend on how frames divide
// it. If a step were 0.02 s, a frame of 0.05 s would run two and keep 0.01 s.
void formationMgr::advance(Seconds elapsed) {
    _rest += elapsed;
    while (_rest >= kFightStep) {
        _rest -= kFightStep;
        step();
    }
}

void formationMgr::step() {
    ++_tick;
    while (!_timers.empty() && _timers.front().tick <= _tick) {
        std::pop_heap(_timers.begin(), _timers.end());
        // Copied out and removed before it runs, because the action may queue timers itself and so
        // rearrange the heap.
        Step action = _timers.back().action;
        _timers.pop_back();
        action();
    }
    if (_fighting && !_skipped)
        update();
}

// Plays without waiting for frames, first sending the fleets in if need be. _settled holds a value
// after a defeat too, so its presence ends the loop, not its value.
void formationMgr::playToEnd(Seconds limit) {
    if (_flying == 0 && !_fighting)
        startMove();
    const int64_t last = _tick + stepsIn(limit);
    while (!_settled && _tick < last)
        step();
}

// Slots count from 1. Null means out of range or empty; a fallen ship is still returned, so
// callers ask isAlive() themselves.
const baseShip* formationMgr::getActor(bool isPlayer, int slot) const {
    if (slot < 1 || slot > static_cast<int>(kSlots))
        return nullptr;
    const int id = (isPlayer ? _ownTeam : _enemyTeam)[static_cast<size_t>(slot - 1)];
    return id < 0 ? nullptr : &actor(id);
}

SideSlots formationMgr::side(bool isPlayer) const {
    SideSlots slots{};
    for (int slot = 1; slot <= static_cast<int>(kSlots); ++slot)
        if (const baseShip* found = getActor(isPlayer, slot))
            slots[static_cast<size_t>(slot - 1)] = &found->data;
    return slots;
}

// An empty side counts as beaten. With both sides gone this is true for either, and update() asks
// for the player first, so the player wins.
bool formationMgr::isWin(bool isPlayer) const {
    for (int slot = 1; slot <= static_cast<int>(kSlots); ++slot)
        if (const baseShip* found = getActor(!isPlayer, slot); found && found->isAlive())
            return false;
    return true;
}

void formationMgr::update() {
    // One turn at a time: the next waits until the attack and its pause are over. The boss flag
    // matters as well, since spawnBoss() empties the enemy team, and an empty team would read as a
    // victory in the second wave.
    if (_isAttacking || _endAll || _isSpawningBoss)
        return;
    if (isWin(true)) {
        if (_waveIndex == 2 || _bossId <= 0)
            return battleEnd();
        spawnBoss();
        _turns.startBossWave();
        return;
    }
    if (isWin(false))
        return battleEnd();
    const auto turn =
        _waveIndex == 1 ? _turns.wave1(living(true), living(false)) : _turns.bossWave(living(true), living(false));
    if (turn)
        doAttack(getActor(turn->isPlayer, turn->slot)->id);
}

TurnOrder::Living formationMgr::living(bool isPlayer) const {
    TurnOrder::Living slots{};
    for (int slot = 1; slot <= static_cast<int>(kSlots); ++slot)
        if (const baseShip* found = getActor(isPlayer, slot))
            slots[static_cast<size_t>(slot - 1)] = found->isAlive();
    return slots;
}

// Queues the two moments of a movement: its event, which brings the hits, and its end. While
// _listening is set, the movement's end or the attacker's death, whichever comes first, calls
// attackEnd(), so a turn ends once.
void formationMgr::doAttack(int attacker) {
    _isAttacking = true;
    _attacker = attacker;
    _listening = true;
    const baseShip& actor = get(attacker);
    const auto& skill = actor.data._commondSkillData;
    const AttackMovement* movement = skill ? attackMovement(skill->_anim) : nullptr;
    if (_view)
        _view->onAttack(actor, skill ? &*skill : nullptr);
    // Without a skill or its movement there is nothing to play, and the stack is at rest at once.
    if (!movement) {
        if (_view)
            _view->onAttackEnded(actor);
        return attackEnd(attacker);
    }
    // die() raises the serial, so both timers can tell from this copy that the attacker has fallen
    // meanwhile, and do nothing.
    const int serial = _attackSerial[static_cast<size_t>(attacker)];
    at(movement->event, [this, attacker, serial, name = movement->eventName] {
        if (_attackSerial[static_cast<size_t>(attacker)] == serial)
            onAttackEvent(attacker, name);
    });
    at(movement->length, [this, attacker, serial] {
        if (_attackSerial[static_cast<size_t>(attacker)] != serial)
            return;
        if (_view)
            _view->onAttackEnded(get(attacker));
        if (_listening && _attacker == attacker)
            attackEnd(attacker);
    });
}

// Clearing _listening keeps a death during the pause from ending the turn twice. The pause does
// not wait for shots, which may still be in the air when the next turn begins.
void formationMgr::attackEnd(int attacker) {
    _listening = false;
    at(kTurnPause, [this, attacker] {
        _isAttacking = false;
        if (_view)
            _view->onTurnEnd(get(attacker));
    });
}

// Chooses targets and works out their hits, but applies none. _picked receives a volley for each
// target, which the caller must release. It is cleared before the early returns, so an attack that
// reaches nothing does not replay the last one's volleys.
void formationMgr::attack(int attacker) {
    const baseShip& from = get(attacker);
    _picked.clear();
    const auto& skill = from.data._commondSkillData;
    if (!skill)
        return;
    // The player's ships strike the boss's parts, never its hull.
    const baseShip* boss = from.isEnemy() ? nullptr : getActor(false, 2);
    SideSlots targets{};
    std::array<int, kSlots> ids{-1, -1, -1, -1, -1, -1};
    if (boss && boss->kind == baseShip::Kind::boss) {
        if (!reachesParts(*skill))
            return;
        ids = boss->parts;
        for (size_t part = 0; part < kSlots; ++part)
            if (ids[part] >= 0)
                targets[part] = &actor(ids[part]).data;
    } else {
        ids = from.isEnemy() ? _ownTeam : _enemyTeam;
        targets = side(from.isEnemy());
    }
    range(*skill, from.data, targets, !from.isEnemy(), _random, _chosen);
    for (const int slot : _chosen) {
        const int target = ids[static_cast<size_t>(slot - 1)];
        const int record = takeVolley(target);
        attackAI(from.data, *skill, get(target).data, _parameters, _random, _volleys[static_cast<size_t>(record)].hits);
        _picked.push_back(record);
    }
}

// Released volleys are used again first. Callers keep the index, because a reference would dangle
// once _volleys grows. The caller is the first holder, and after the last release() the index may
// belong to another attack.
int formationMgr::takeVolley(int target) {
    int record = 0;
    if (_freeVolleys.empty()) {
        record = static_cast<int>(_volleys.size());
        _volleys.emplace_back();
    } else {
        record = _freeVolleys.back();
        _freeVolleys.pop_back();
    }
    Volley& taken = _volleys[static_cast<size_t>(record)];
    taken.target = target;
    taken.next = 0;
    taken.holders = 1;
    return record;
}

void formationMgr::release(int record) {
    if (--_volleys[static_cast<size_t>(record)].holders == 0)
        _freeVolleys.push_back(record);
}

// "hurt" strikes at once, or by timers for the boss's sweep; "effect" sends shots or a beam, as
// the skill's path says. The skill is taken before the boss turns to its next, so shots and beams
// in progress keep the one they began with.
void formationMgr::onAttackEvent(int attacker, std::string_view eventName) {
    baseShip& actor = get(attacker);
    if (!actor.data._commondSkillData)
        return;
    const baseSkillData* skill = &currentSkill(actor);
    if (eventName == "hurt" && actor.kind == baseShip::Kind::boss) {
        // The sweep strikes each of the player's slots twice, each strike worked out as it lands.
        for (int slot = 1; slot <= static_cast<int>(kSlots); ++slot)
            for (const Seconds delay : hurtPosition[static_cast<size_t>(slot - 1)])
                at(delay, [this, attacker, slot, skill] {
                    const baseShip* target = getActor(true, slot);
                    const baseShip& boss = get(attacker);
                    if (!target || !target->isAlive() || !boss.data._commondSkillData)
                        return;
                    // One shared volley is enough for the sweep, since each strike fills it and
                    // plays its hit before another timer runs.
                    _strike.target = target->id;
                    _strike.next = 0;
                    attackAI(boss.data, *boss.data._commondSkillData, target->data, _parameters, _random, _strike.hits);
                    playHurtByValue(_strike.target, _strike, *skill);
                });
        if (_view)
            _view->onAttackSound(actor, *skill);
    } else if (eventName == "hurt") {
        attack(attacker);
        for (const int record : _picked) {
            Volley& struck = _volleys[static_cast<size_t>(record)];
            if (get(struck.target).isAlive() && struck.hasHits())
                playHurtByValue(struck.target, struck, *skill);
            release(record);
        }
        if (_view)
            _view->onAttackSound(actor, *skill);
    } else if (eventName == "effect" && (actor.isAlive() || actor.kind == baseShip::Kind::boss)) {
        const auto path = static_cast<actor_bull_path>(skill->_bulletPath);
        if (path == actor_bull_path::lineWithRotate || path == actor_bull_path::lineWithMissile ||
            path == actor_bull_path::lineWithTorpedo) {
            attack(attacker);
            launch(attacker);
        } else if (path == actor_bull_path::lineWithLaser) {
            attack(attacker);
            beam(attacker);
        }
    }
    // The boss turns to its next skill after every event.
    if (actor.kind == baseShip::Kind::boss && !actor.skills.empty()) {
        actor.skillCounter = (actor.skillCounter + 1) % actor.skills.size();
        actor.data._commondSkillData = actor.skills[actor.skillCounter];
    }
}

const baseSkillData& formationMgr::currentSkill(const baseShip& actor) const {
    // The boss's current one is also kept apart, where it never moves while the boss turns to the next.
    if (actor.kind == baseShip::Kind::boss && !actor.skills.empty())
        return actor.skills[actor.skillCounter];
    return *actor.data._commondSkillData;
}

// Shots leave _param2 milliseconds apart, and a fallen target takes up no delay: at 200, three
// shots leave after 0, 0.2 and 0.4 s. The target is checked again as its shot leaves, because it
// may have fallen while waiting.
void formationMgr::launch(int attacker) {
    const baseSkillData* skill = &currentSkill(get(attacker));
    Seconds delay{};
    int number = 0;
    for (const int record : _picked) {
        if (!get(_volleys[static_cast<size_t>(record)].target).isAlive()) {
            release(record);
            continue;
        }
        // The volley is held by the shot's leaving, then by its landing.
        at(delay, [this, attacker, record, skill, number] {
            const int targetId = _volleys[static_cast<size_t>(record)].target;
            const baseShip& target = get(targetId);
            if (!target.isAlive())
                return release(record);
            const baseShip& from = get(attacker);
            const Vec2 aim = target.place() + Vec2(target.isEnemy() ? -kAimAside : kAimAside, 0);
            // The flight takes _param1 microseconds for each unit of distance: 500 units at 2000
            // last 1 s.
            const Shot shot{.id = _shots++,
                            .attacker = attacker,
                            .target = targetId,
                            .path = static_cast<actor_bull_path>(skill->_bulletPath),
                            .from = from.place(),
                            .to = aim,
                            .flight = distance(from.place(), aim) * skill->_param1 / 1e6 * 1s,
                            .number = number};
            if (_view) {
                _view->onShot(shot, *skill);
                _view->onAttackSound(from, *skill);
            }
            at(shot.flight, [this, shot, record, skill] {
                Volley& landing = _volleys[static_cast<size_t>(record)];
                const bool missed = landing.hasHits() && landing.hits[landing.next].hurtType == gb_num_type::dodge;
                if (_view)
                    _view->onShotLanded(shot, missed);
                playHurtByValue(shot.target, _volleys[static_cast<size_t>(record)], *skill);
                release(record);
            });
        });
        delay += skill->_param2 / 1000.0 * 1s;
        ++number;
    }
}

// Spreads the hits evenly from _param1 towards _param2, both in milliseconds. With 500, 1500 and 4
// hits they fall at 0.5, 0.75, 1 and 1.25 s, so the last comes one interval before the end.
void formationMgr::beam(int attacker) {
    const baseSkillData& skill = currentSkill(get(attacker));
    const int hits = std::max(skill._bulletCnt, 1);
    const Seconds first = skill._param1 / 1000.0 * 1s;
    const Seconds every = (skill._param2 - skill._param1) / 1000.0 / hits * 1s;
    for (const int record : _picked) {
        Volley& held = _volleys[static_cast<size_t>(record)];
        // One holder for each queued hit, besides attack()'s own that is released below, so the
        // volley is not reused before its last hit.
        held.holders += hits;
        for (int hit = 0; hit < hits; ++hit)
            at(first + every * hit, [this, record, skill = &skill] {
                playHurtByValue(_volleys[static_cast<size_t>(record)].target, _volleys[static_cast<size_t>(record)],
                                *skill);
                release(record);
            });
        if (_view) {
            _view->onBeam(get(attacker), get(held.target), skill);
            _view->onAttackSound(get(attacker), skill);
        }
        release(record);
    }
}

// The hit is used up even when the target has fallen and takes nothing. With no hits left the call
// does nothing, so a beam may strike more often than its volley has hits.
void formationMgr::playHurtByValue(int target, Volley& volley, const baseSkillData& skill) {
    if (!volley.hasHits())
        return;
    const hurtValueData hit = volley.hits[volley.next++];
    if (hit.hurtType == gb_num_type::dodge) {
        if (_view)
            _view->onDodge(get(target));
    } else if (get(target).isAlive()) {
        hurt(target, hit, &skill);
    }
}

// Ignores fallen actors and hits of no value. For a part, hitPart() decides what the boss takes,
// and the boss is dealt with before the part's own death.
void formationMgr::hurt(int target, const hurtValueData& hit, const baseSkillData* skill) {
    baseShip& actor = get(target);
    if (!actor.isAlive() || hit.hurtValue <= 0)
        return;
    if (actor.kind == baseShip::Kind::part) {
        const PartHit taken = hitPart(actor.data, hit.hurtValue);
        if (_view)
            _view->onHurt(actor, hit, -taken.shown, skill);
        hurtBoss(actor.parent, taken.passedOn);
        if (actor.data._hp <= 0)
            die(target);
        return;
    }
    actor.data._hp = std::max(actor.data._hp - hit.hurtValue, 0.0);
    if (actor.data._hp > 0)
        actor.data._nowCountA = actor.data.livingCount();
    // The view hears of the hit once it is taken, so that the bars show what is left.
    if (_view)
        _view->onHurt(actor, hit, -hit.hurtValue, skill);
    if (actor.data._hp <= 0)
        die(target);
}

void formationMgr::hurtBoss(int id, double value) {
    baseShip& boss = get(id);
    const BossHit result = hitBoss(boss.data, value, _leftHp);
    if (result == BossHit::nothing)
        return;
    if (result != BossHit::holds) {
        // Set before die(), which hands it to the view to tell a flight from a destruction.
        boss.fled = result == BossHit::flees;
        die(id);
    }
    if (_view)
        _view->onBossHull(boss);
}

// The raised serial cancels the actor's pending movement timers. If it falls during its own
// attack, nothing else would end the turn, _isAttacking would stay set and the fight would stop,
// so attackEnd() is called here. Shots already queued do not look at the serial and carry on.
void formationMgr::die(int id) {
    baseShip& actor = get(id);
    ++_attackSerial[static_cast<size_t>(id)];
    _deaths.push_back({id, now()});
    if (_view) {
        if (actor.kind == baseShip::Kind::boss)
            _view->onBossDown(actor, actor.fled);
        else
            _view->onDeath(actor);
    }
    if (_listening && _attacker == id)
        attackEnd(id);
}

void formationMgr::spawnBoss() {
    _enemyTeam.fill(-1);
    _waveIndex = 2;
    _isSpawningBoss = true;
    if (_view)
        _view->onBossWarning();
    at(bossWarningTime, [this] { onBossAppearEnd(); });
}

// The boss is added first because its parts need its id. Only the boss joins _enemyTeam, so parts
// get no turns, and victory does not wait for them.
void formationMgr::onBossAppearEnd() {
    const int bossId = static_cast<int>(_actors.size());
    _actors.push_back(bossShip(bossId, makeBossShipData(_bossId)));
    const auto& row = table::level_boss_monster::get(_bossId);
    for (int part = 1; part <= static_cast<int>(kSlots); ++part) {
        auto data = bossShipPartData(_bossId, part);
        if (!data)
            continue;
        const int id = static_cast<int>(_actors.size());
        const std::string bone(table::getCellValue(row, fmt::format("part_pos{}", part)).text());
        const Vec2 place = bossPath.place + bossBoneAt(bone);
        _actors.push_back(bossShipPart(id, std::move(*data), bossId, bone, place));
        get(bossId).parts[static_cast<size_t>(part - 1)] = id;
    }
    // Earlier actors keep their serials, which pending movements may still compare; the new ones
    // need an entry before they attack or fall.
    _attackSerial.resize(_actors.size(), 0);
    _enemyTeam[1] = bossId;

    const baseShip& boss = get(bossId);
    const Seconds flight = distance(boss.path.init, boss.path.place) * actor_cfg::boss_move_speed.count() * 1s;
    if (_view)
        _view->onBossEnter(boss, flight, actor_cfg::boss_start_scale_time);
    at(actor_cfg::boss_start_scale_time, [this] { _isSpawningBoss = false; });
}

// Stops new turns but not the timers. The winner is judged only after the delay, so a shot that
// lands meanwhile can still count. A flee ratio above zero lengthens the delay, whether or not the
// boss fled.
void formationMgr::battleEnd() {
    _endAll = true;
    if (_view)
        _view->onEnd();
    at(delayJieSuanTime + (_leftHp > 0 ? delayEscapeTime : 0s), [this] {
        _settled = isWin(true);
        if (_view)
            _view->onSettled(*_settled);
    });
}

// Rounded down: 51 ships lost of 200 sent give 25. A fallen stack counts as lost in full, and
// sending none gives 0.
int formationMgr::lossPercent() const {
    if (_sent <= 0)
        return 0;
    int lost = 0;
    for (const int id : _ownTeam)
        if (id >= 0) {
            const auto& ship = actor(id).data;
            lost += ship._count - (ship.isAlive() ? ship.livingCount() : 0);
        }
    return lost * 100 / _sent;
}

// Counted from the level's table and not from the actors, so losses do not change it. The boss
// adds one, its parts nothing.
int formationMgr::enemyNumber() const {
    int ships = 0;
    for (const auto& stack : enemyStacks(_levelId))
        if (stack)
            ships += std::max(stack->count, 0);
    return ships + (_bossId > 0 ? 1 : 0);
}

} // namespace brim::battle
