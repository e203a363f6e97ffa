#include "app/modules/map/MapBattle.h"

#include "app/config/ui/city.h"
#include "app/data/guide/GuideManager.h"
#include "app/data/player/PlayerinfoMgr.h"
#include "app/modules/map/WorldMap.h"
#include "app/rules/mapBattle.h"
#include "app/rules/marches.h"
#include "app/util/battleMath.h"
#include "app/util/flight.h"
#include "app/util/host.h"
#include "framework/Audio.h"
#include "platform/action/actions.h"
#include "platform/animation/AnimationCache.h"
#include "platform/animation/Armature.h"
#include "platform/animation/Movement.h"
#include "platform/base/Random.h"
#include "platform/particle/ParticleSystem.h"
#include "platform/scene/Sprite.h"

namespace brim::worldMap {
namespace {

using namespace mapConfig;
using Model = LineEntry::Model;

constexpr std::string_view kShip = "map_ship";
constexpr std::string_view kGunShot = "mapship_gunbullet";
constexpr std::string_view kTorpedo = "mapship_tropedobullet";
constexpr std::string_view kMissile = "mapship_missilebullet";
constexpr std::string_view kLaserBeam = "mapship_laserbullet";
constexpr std::string_view kHit = "mapship_gunhit";
constexpr std::string_view kTargetShot = "mapship_enemybullet";
constexpr std::string_view kShield = "mapship_battle_shieldeff";
constexpr std::string_view kEngageHint = "mapship_enemy_engagehint";
constexpr std::string_view kDead = "mapship_dead";

/// The battle's effects, each in a pool of its own with the movements that it goes on to play.
struct EffectPool {
    std::string_view movement;
    std::array<std::string_view, 2> after;
};
namespace effect {
enum : size_t { gunShot, torpedo, missile, laserBeam, hit, targetShot, shield, engageHint, death };
}
constexpr std::array<EffectPool, LineBattle::kEffects> kEffectPools{{
    {kGunShot, {kHit}},
    {kTorpedo, {kHit}},
    {kMissile, {kHit}},
    {kLaserBeam, {}},
    {kHit, {}},
    {kTargetShot, {kHit, kDead}},
    {kShield, {}},
    {kEngageHint, {}},
    {kDead, {}},
}};
/// What an effect may outlive its movement by: the frame in which it ends, and the one in which it goes back.
constexpr double kEffectMargin = 2.0 / 60;
constexpr std::string_view kBattleFire = "map/png/map_battle_eff";
constexpr int kBattleFireOrder = 10;
/// A beam is drawn this long at an X scale of 1.
constexpr double kBeamLength = 50;
constexpr double kBeamThin = 0.2;
constexpr Seconds kFadeAway = uiConfig::buildScaleTime;
constexpr double kStill = 0.001;

/// The heading from one point to another, as a line or a shot is turned.
double headingTo(Vec2 from, Vec2 to) {
    return battleMath::getLineJiaodu(to, from);
}

double distanceOf(Vec2 from, Vec2 to) {
    return std::hypot(to.x - from.x, to.y - from.y);
}

Vec2 scatter() {
    return {static_cast<double>(rng().between(-bullet_attack_range_x, bullet_attack_range_x)),
            static_cast<double>(rng().between(-bullet_attack_range_y, bullet_attack_range_y))};
}

/// Gunships and torpedo ships swoop through the target; missile and laser ships hang back.
bool swoops(LineKind kind) {
    return kind == gunLine || kind == tropedoLine;
}

/// The bursts of a missile or laser ship.
const FireBurst& fireBurst(LineKind kind) {
    const FireBurst* burst = rules::getFireTime(kind).burst;
    return burst ? *burst : battleGunShipFireTime;
}

double movementSeconds(std::string_view movement) {
    const auto data = animationCache().armature(kShip);
    const auto found = data->movements.find(movement);
    return found == data->movements.end() ? 0 : found->second.length / kClipFramesPerSecond;
}

/// Whether a battle may still have effects alive.
bool mayHaveEffects(const LineBattle& battle) {
    return !battle.isBroken &&
           (battle.battleContinueFlag || battle.deadAnim || !battle.needBombShip.empty() || !battle.effects->empty());
}

/// Gives one effect of a set back to the pool, unless it has gone already.
void dropEffect(EffectSet* set, const Node* node) {
    if (!set || !node)
        return;
    const auto found = std::ranges::find_if(*set, [node](const PooledPart& part) { return part.get() == node; });
    if (found == set->end())
        return;
    found->release();
    set->erase(found);
}

/// Shows a class ship from the side that its heading faces, changing its movement only when the side changes.
void showHeading(Model& model, double heading) {
    const bool isSameSide = model.lastAngle && rules::headingIndex(*model.lastAngle) == rules::headingIndex(heading);
    model.lastAngle = heading;
    auto* ship = model.node.as<Armature>();
    if (ship && (!isSameSide || ship->current().empty()))
        ship->play(utils::mapShipAnim(heading, model.kind));
}

} // namespace

MapBattle::MapBattle(WorldMap& map, LineDrawer& lines) : MapComponent(map), _lines(lines), _objects(map.objects) {
    // The line drawer goes before the components, and its hook with it.
    lines.updateBattle = [this](LineEntry& entry, double elapsed) { updateBattle(entry, elapsed); };
}

LineEntry* MapBattle::lineOf(int lineId, const std::shared_ptr<LineBattle>& battle) const {
    auto* entry = static_cast<LineEntry*>(_objects.lines.find(lineId));
    return battle && entry && entry->battle == battle && entry->fleet ? entry : nullptr;
}

LineEntry::Model* MapBattle::lead(LineEntry& entry) const {
    for (Model& model : entry.models)
        if (model.kind == heroLine)
            return &model;
    return nullptr;
}

Vec2 MapBattle::onLayer(const Node& ship) const {
    return _objects.layers.battle.toLocal(ship.worldPosition());
}

Armature& MapBattle::takeEffect(EffectSet& set, std::string_view movement, Vec2 at) const {
    return worldMap::takeEffect(set.emplace_back(), kShip, movement, _objects.layers.battle, at);
}

void MapBattle::playOnce(Armature& effect, std::string_view movement, std::weak_ptr<EffectSet> set) const {
    effect.play(movement, Repeat::Once).onComplete(_objects.bind([set, node = Handle<Node>(effect)] {
        if (const auto owner = set.lock())
            dropEffect(owner.get(), node.get());
    }));
}

void MapBattle::updateBattle(LineEntry& entry, double elapsed) {
    if (!entry.battle)
        return setUp(entry, elapsed);
    LineBattle& battle = *entry.battle;
    if (battle.isBroken || !battle.hasLosses || !entry.resultFlag)
        return;
    // A replay shows its losses once: the result's ships are spent on it.
    battle.hasLosses = false;
    bombFunc(entry, battle, elapsed, utils::jiexiMoveLineTroop(entry.resultFlag->nTpFlag));
}

void MapBattle::setUp(LineEntry& entry, double elapsed) {
    const auto battle = entry.battle = std::make_shared<LineBattle>();
    battle->started = elapsed;
    const bool isReplay = elapsed > 0;
    // Shown again at the hand-back, the line runs from the target towards the start.
    if (auto* sprite = entry.sprite.as<Sprite>()) {
        sprite->setVisible(false);
        sprite->setPosition(entry.ownPosition);
        sprite->setRotation(180 + entry.lineAngle);
    }
    if (!entry.fleet) {
        utils::reportException("node is null ");
        battle->isBroken = true;
        return;
    }
    Node& fleet = *entry.fleet;
    if (isReplay)
        fleet.setPosition(entry.endPos);
    const Node& reference = _objects.layers.lineReference;
    battle->end = entry.ownPosition;
    battle->target = fleet.toLocal(reference.toWorld(entry.ownPosition));
    for (const Vec2 slot : rules::battleSlots(entry.targetrPosition, entry.ownPosition, battlePositionConfig))
        battle->battlePosition.push_back(fleet.toLocal(reference.toWorld(slot)));

    int row = -1, column = 0;
    for (Model& model : entry.models) {
        model.node->setOpacity(kOpaque);
        column = model.row == row ? column + 1 : 1;
        row = model.row;
        countEffects(*battle, model, column, isReplay);
        startShip(*battle, model, row, column, isReplay);
    }
    battle->hasLosses = isReplay;

    const int id = entry.key;
    const std::weak_ptr<LineBattle> weak = battle;
    const double left = std::max(0.0, rules::battleTime() - elapsed);
    fleet.runAction(act::sequence(act::delay(Seconds(left)), act::call(bind([this, id, weak] { endStep(id, weak); }))));

    // The target answers, at the lead's place as it stands now.
    battle->targetShots = rules::targetShots(left, monsterattackJiange.count(), monsterBattleTime.count());
    if (Model* first = lead(entry)) {
        battle->leadAim = onLayer(*first->node);
        // Its shots at the lead, each alive for its flight and its hit or the lead's death.
        const double landing = std::max(movementSeconds(kHit), movementSeconds(kDead)) + kEffectMargin;
        const std::array<double, 1> gap{monsterattackJiange.count()};
        battle->effectsAtMost[effect::targetShot] =
            rules::shotsAlive(gap, bullet_move_speed.count() * distanceOf(battle->end, battle->leadAim) + landing);
        battle->effectsAtMost[effect::shield] = 1;
    }
    battle->effectsAtMost[effect::engageHint] = 1;
    battle->effectsAtMost[effect::death] = 1;
    reserveEffects();
    if (Node* sprite = entry.sprite.get()) {
        sprite->runAction(
            act::sequence(act::delay(monsterBattleTime), act::call(bind([this, id, weak] { fireStep(id, weak); }))));
        sprite->runAction(act::sequence(act::delay(monsterBattlechijing),
                                        act::call(bind([this, id, weak] { engageHint(id, weak); }))));
    }
    if (_lines.followed && _lines.followed() == id && _objects.closeMenu)
        _objects.closeMenu();
}

void MapBattle::countEffects(LineBattle& battle, const Model& model, int column, bool isReplay) const {
    std::array<int, LineBattle::kEffects>& most = battle.effectsAtMost;
    // A replay may lose it, with a hit where it explodes.
    if (isReplay && model.kind != heroLine)
        ++most[effect::hit];
    const int slot = rules::battleSlot(model.kind, column);
    if (slot <= 0 || slot > static_cast<int>(battle.battlePosition.size()))
        return;
    // How far from the target a ship fires: round its loop through it, or on its way from the formation to its place.
    const double fromPlace = distanceOf(battle.battlePosition[slot - 1], battle.target);
    const double loop = std::hypot(battleBerizer[1].x, battleBerizer[1].y) + std::hypot(ship_target_x, ship_target_y);
    const double reach = swoops(model.kind) ? fromPlace + loop
                         : isReplay         ? fromPlace
                                            : std::max(fromPlace, distanceOf(model.node->position(), battle.target));
    const std::vector<double> gaps = rules::fireGaps(model.kind);
    const double hitTime = movementSeconds(kHit) + kEffectMargin;
    const auto shots = [&](Seconds speed) { return rules::shotsAlive(gaps, speed.count() * reach + hitTime); };
    switch (model.kind) {
    case gunLine:
        most[effect::gunShot] += shots(bullet_move_speed);
        break;
    case tropedoLine:
        most[effect::torpedo] += shots(trope_move_speed);
        break;
    case missileLine:
        most[effect::missile] += shots(missle_move_speed);
        break;
    case laserLine:
        most[effect::laserBeam] +=
            rules::shotsAlive(gaps, (laser_continue_time + laser_sacle_start).count() + kEffectMargin);
        most[effect::hit] += rules::shotsAlive(gaps, hitTime);
        break;
    default:
        break;
    }
}

void MapBattle::reserveEffects() const {
    // Every battle that may still have effects alive, at its most: the pools never grow in a fight.
    std::array<size_t, LineBattle::kEffects> total{};
    for (const auto& [id, drawn] : _objects.lines.drawn) {
        const auto* battle = static_cast<const LineEntry&>(*drawn).battle.get();
        if (battle && mayHaveEffects(*battle))
            for (size_t effect = 0; effect < total.size(); ++effect)
                total[effect] += static_cast<size_t>(battle->effectsAtMost[effect]);
    }
    for (size_t effect = 0; effect < total.size(); ++effect) {
        const EffectPool& pool = kEffectPools[effect];
        std::array<std::string_view, 3> played{pool.movement};
        const auto after = std::ranges::find(pool.after, std::string_view());
        std::ranges::copy(pool.after.begin(), after, played.begin() + 1);
        poolManager().reserveEffects(kShip, pool.movement, total[effect],
                                     std::span(played).first(1 + (after - pool.after.begin())));
    }
}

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
        auto last = std::make_shared<Vec2>(from);
        shot.everyFrame(shot.bind([&shot, last](Seconds) {
            const Vec2 now = shot.position();
            if (std::abs(now.x - last->x) > kStill && std::abs(now.y - last->y) > kStill) {
                shot.setRotation(headingTo(*last, now));
                *last = now;
            }
        }));
        return;
    }
    shot.runAction(act::sequence(act::moveTo(flight, impact), act::call(land)));
}

void MapBattle::fireStep(int lineId, std::weak_ptr<LineBattle> weak) {
    const auto battle = weak.lock();
    LineEntry* entry = lineOf(lineId, battle);
    // A replay's last second can end before the first step: the target would count a fleet that fights it no more.
    if (!entry || battle->isOver)
        return;
    MapEntry* target = _objects.battleTarget(entry->nPos3);
    Model* first = lead(*entry);
    if (target && first && !battle->shipDefence) {
        Armature& shield = takeEffect(*first->effects, kShield, battle->leadAim);
        shield.setVisible(false);
        battle->shipDefence = Handle<Armature>(shield);
        audio().playSound("sound/self_gun/attack_cast.wav");
    }
    if (!target || !first)
        return;
    if (!std::exchange(battle->isCounted, true))
        target->fireCounter = target->fireCounter ? *target->fireCounter + 1 : 1;
    if (battle->shotsFired >= battle->targetShots)
        return;
    if (!battle->heroBomb)
        battle->heroBomb = false;
    ++battle->shotsFired;
    monsterfireBullet(*entry, *battle, battle->shotsFired == battle->targetShots);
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
        if (owner->shipChijing.get() == node.get())
            owner->shipChijing = {};
        dropEffect(&owner->effects, node.get());
    }));
    const auto received = _objects.lines.received.find(lineId);
    const bool isGuide = received != _objects.lines.received.end() && received->second.needRefresh;
    if (isGuide || playerinfoMgr().findTrapByLineID(lineId) != -1)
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
    const bool kills = battle.heroBomb.value_or(false) && isLast;
    const Handle<Node> leader(*first->node);
    const Handle<Armature> shield = battle.shipDefence;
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
                guard->setRotation(180 + heading);
                guard->play(kShield, Repeat::Once).onComplete(guard->bind([guard] { guard->setVisible(false); }));
            }
        }))));
}

void MapBattle::bombFunc(LineEntry& entry, LineBattle& battle, double elapsed,
                         const std::array<int, kLineKinds>& survivors) {
    battle.heroBomb = survivors[heroLine] == 0;
    // The last models of a thinned row are lost, and the rows close up behind the lead.
    std::map<int, int> kept;
    int newRow = 0, lastRow = 0;
    for (auto model = entry.models.begin(); model != entry.models.end();) {
        const auto next = std::next(model);
        if (model->kind != heroLine) {
            const int place = ++kept[model->row];
            if (place > survivors[model->kind]) {
                battle.needBombShip.splice(battle.needBombShip.end(), entry.models, model);
                model = next;
                continue;
            }
        }
        if (model->row != lastRow || model == entry.models.begin()) {
            newRow = model == entry.models.begin() ? 0 : newRow + 1;
            lastRow = model->row;
        }
        model->row = newRow;
        model = next;
    }
    entry.rows = entry.models.empty() ? 0 : entry.models.back().row + 1;

    const auto [earliest, latest] = rules::explosionWindow(elapsed);
    for (Model& lost : battle.needBombShip) {
        Node& ship = *lost.node;
        const Seconds wait(rng().between(earliest, std::max(earliest, latest)));
        ship.runAction(
            act::sequence(act::delay(wait), act::call(ship.bind([this, &ship, &battle] {
                              ship.stopAllActions();
                              ship.stopEveryFrame();
                              playOnce(takeEffect(*battle.effects, kHit, onLayer(ship)), kHit, battle.effects);
                              ship.runAction(act::sequence(
                                  act::fadeOut(kFadeAway, ease::circleOut), act::call(ship.bind([&battle, &ship] {
                                      std::erase_if(battle.needBombShip,
                                                    [&ship](const Model& model) { return model.node.get() == &ship; });
                                  }))));
                          }))));
    }
}

std::vector<std::vector<Vec2>> MapBattle::updateDefaultPosition(const LineEntry& entry) {
    std::vector<int> sizes;
    for (const Model& model : entry.models) {
        if (model.row >= static_cast<int>(sizes.size()))
            sizes.resize(model.row + 1);
        ++sizes[model.row];
    }
    return rules::homeFormation(sizes);
}

void MapBattle::endStep(int lineId, std::weak_ptr<LineBattle> weak) {
    const auto battle = weak.lock();
    LineEntry* entry = lineOf(lineId, battle);
    if (!entry)
        return;
    battle->isOver = true;
    const int tile = entry->nPos3;
    const bool isWin = entry->resultFlag && entry->resultFlag->nWin == 1;
    if (isWin) {
        Armature& burst = worldMap::takeEffect(battle->deadAnim, kShip, kDead, _objects.layers.battle, battle->end);
        burst.play(kDead, Repeat::Once).onComplete(_objects.bind([weak] {
            if (const auto owner = weak.lock())
                owner->deadAnim.release();
        }));
        audio().playSound("sound/self_gun/dead.wav");
        if (!guideManager().GuideOver() && map.shake)
            map.shake();
    }
    // A fleet that the target never counted, its first fire step having found nothing there, leaves the counts of
    // the fleets that still fight it alone.
    if (isWin && _objects.monsters.find(tile))
        _objects.delMonster(tile);
    else if (battle->isCounted)
        _objects.monsterBattleOver(tile);
    if (MapEntry* target = _objects.battleTarget(tile); target && target->battleEffect) {
        dropEffect(&target->effects, target->battleEffect.get());
        target->battleEffect = {};
    }
    entry->sprite->runAction(
        act::sequence(act::delay(all_back_time), act::call(bind([this, lineId, weak] { handBack(lineId, weak); }))));

    Model* first = lead(*entry);
    if (first && !battle->heroBomb.value_or(false)) {
        first->node->stopAllActions();
        if (auto* ship = first->node.as<Armature>())
            ship->play(first->backName);
    }
    battle->homePlaces = updateDefaultPosition(*entry);
    const double home = rules::homeHeading(entry->lineAngle);
    const int rows = static_cast<int>(battle->homePlaces.size());
    int row = -1, column = 0;
    for (Model& model : entry->models) {
        column = model.row == row ? column + 1 : 1;
        row = model.row;
        if (model.kind == heroLine || row >= rows || column > static_cast<int>(battle->homePlaces[row].size()))
            continue;
        const Vec2 place = battle->homePlaces[row][column - 1];
        const int models = static_cast<int>(battle->homePlaces[row].size());
        if (swoops(model.kind)) {
            flyBack(model, place, home);
            continue;
        }
        // The last ship of the last row goes first; until then they go on firing.
        const Seconds wait = back_ship_delay_row * (rows - row - 1) + back_ship_delay_col * (models - column);
        model.node->runAction(act::sequence(act::delay(wait), act::call(model.node->bind([this, &model, place, home] {
                                                flyBack(model, place, home);
                                            }))));
    }
}

void MapBattle::flyBack(Model& model, Vec2 place, double home) {
    Node& ship = *model.node;
    ship.stopAllActions();
    ship.stopEveryFrame();
    const bool isSmall = swoops(model.kind);
    ship.runAction(
        act::sequence(act::moveTo(isSmall ? ship_back_time : airPlane_back_time, place), act::call(ship.bind([&model] {
                          model.node->stopAllActions();
                          model.node->stopEveryFrame();
                          if (auto* armature = model.node.as<Armature>())
                              armature->play(model.backName);
                      }))));
    // Once a frame it turns towards home by its largest step, from the heading it last showed.
    const double step = isSmall ? ship_MaxxRadians : airPlane_MaxRadians;
    ship.everyFrame(ship.bind([&model, home, step](Seconds) {
        showHeading(model, rules::turnToward(model.lastAngle.value_or(home), home, step));
    }));
}

void MapBattle::handBack(int lineId, std::weak_ptr<LineBattle> weak) {
    const auto battle = weak.lock();
    LineEntry* entry = lineOf(lineId, battle);
    if (!entry)
        return;
    battle->battleContinueFlag = false;
    const Vec2 start = entry->targetrPosition;
    entry->targetrPosition = entry->endPos;
    entry->ownPosition = start;
    entry->endPos = start;
    entry->needBattle = false;
    entry->gotoFlag = 0;
    if (Node* sprite = entry->sprite.get())
        sprite->setVisible(true);
    if (battle->heroBomb.value_or(false)) {
        // The lead is lost: the march ends in the next frame.
        entry->elapsed = entry->data.nAllTime;
        return;
    }
    const auto received = _objects.lines.received.find(lineId);
    const bool isGuide = received != _objects.lines.received.end() && received->second.needRefresh;
    if (!isGuide) {
        const double spent = rules::battleTime() - battle->started + all_back_time.count();
        entry->data.nAllTime = std::max(0, entry->data.nAllTime - static_cast<int>(std::lround(spent)));
    }
    entry->elapsed = 0;
    rules::reverseMoveData(entry->data.moveLineInfo, entry->otherGotoFlag, isGuide);
}

} // namespace brim::worldMap
