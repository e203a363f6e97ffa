#include "app/modules/map/MapBattle.h"

#include "app/modules/map/WorldMap.h"
#include "app/modules/map/battleEffects.h"
#include "app/rules/mapBattle.h"
#include "app/util/host.h"
#include "platform/action/actions.h"
#include "platform/animation/AnimationCache.h"
#include "platform/animation/Movement.h"
#include "platform/scene/Sprite.h"

// A fleet's battle as it is set up: the ships' places round the target, their first moves, the steps that the battle
// times, and the effects' pools filled for the most that it can have alive.
namespace brim::worldMap {
namespace {

using namespace mapConfig;
using namespace battle;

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

bool MapBattle::isGuideLine(int lineId) const {
    const auto received = _objects.lines.received.find(lineId);
    return received != _objects.lines.received.end() && received->second.needRefresh;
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

} // namespace brim::worldMap
