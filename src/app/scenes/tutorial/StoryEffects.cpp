/*
 * Turns the event text on a clip's frames into sounds, shakes, clocks, armature effects and the
 * shots of a staged fight. An event either acts on its node at once or fires: a muzzle flash
 * first, then after a wait a beam, bullet or missile, and a hit where it lands. Points pass
 * between these steps in world coordinates and are turned into the effect layer's space when
 * something is placed. Armatures are borrowed from the pool and go back with their handlers
 * cleared, while the flying nodes stay here and are marked busy until their projectile has been
 * returned.
 */
#include "app/scenes/tutorial/StoryEffects.h"

#include <charconv>
#include <set>

#include "app/config/battleConfig.h"
#include "app/config/guide/tutorialConfig.h"
#include "app/modules/battle/battleUtil.h"
#include "app/ui/PoolManager.h"
#include "app/ui/ShaderMgr.h"
#include "app/ui/labels.h"
#include "app/util/battleMath.h"
#include "app/util/host.h"
#include "framework/Audio.h"
#include "platform/action/actions.h"
#include "platform/animation/Armature.h"
#include "platform/base/Random.h"
#include "platform/particle/ParticleSystem.h"
#include "platform/render/FrameCache.h"
#include "platform/render/ShaderProgram.h"
#include "platform/widget/Text.h"
#include "tables/actor_battle_skill.h"

namespace brim::story {
namespace {

using namespace tutorialConfig;

constexpr std::string_view kNoNode = "node is null ";
constexpr std::string_view kNoSound = "-1";
// This z places the whole effect layer on the screen. The three below order things inside that
// layer, where beams and bullets lie at 0: flashes under them, hits over them, missiles on top.
constexpr int kEffectLayerZ = 2;
constexpr int kFlashZ = -2;
constexpr int kHitZ = 2;
constexpr int kMissileZ = 10;
constexpr Seconds kShotDelay = 0.2s;
/// A landed shot stays hidden this long before its armature goes back.
constexpr Seconds kAfterLanding = 0.5s;
constexpr int kLaserHits = 5;
/// A laser's beam lasts this long unless its row says.
constexpr int kLaserMilliseconds = 1000;
// With the fade per step below, the bad signal goes from 1 to 0 in about 75 steps of 0.03 s, some
// 2.25 s in all.
constexpr Seconds kDisortStep = 0.03s;
constexpr double kDisortFade = 0.8 / 60;
constexpr int kSideFlagOdds = 50;
/// A missile turns along its path once the path's angle lies between its start and this.
constexpr double kMissileTurnBound = 300;
constexpr double kMoved = 0.001;

// Text that does not start with a number, such as the empty field of an event without a value,
// leaves the 0 in place; whatever follows the digits is ignored.
double number(std::string_view text) {
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

void playSfx(std::string_view file) {
    if (!file.empty() && file != kNoSound)
        audio().playSound(file);
}

/// "armature^movement".
std::pair<std::string_view, std::string_view> split(std::string_view effect) {
    // "map_ship^mapship_battle_shieldeff" gives "map_ship" and "mapship_battle_shieldeff"; without
    // a caret the whole text is the file and the movement is empty. Both parts are views, so the
    // text they came from must outlive them.
    const size_t caret = effect.find('^');
    if (caret == std::string_view::npos)
        return {effect, {}};
    return {effect.substr(0, caret), effect.substr(caret + 1)};
}

Seconds milliseconds(int ms) {
    return ms / 1000.0 * 1s;
}

} // namespace

void playSoundEvents(std::string_view text) {
    forEachFrameEvent(text, [](std::span<const std::string_view> fields) {
        if (fields[0] == "sfx" && fields.size() > 1)
            audio().playSound(std::string("sound/").append(fields[1]));
        return true;
    });
}

/// The parts of a row of the battle skills that a shot of the story uses.
struct StoryEffects::Row {
    std::string_view flash;
    std::string_view projectile;
    std::string_view hit;
    // What the two numbers mean depends on the weapon. For a laser they are milliseconds: the
    // first hit and the end of the beam. For a bullet or a missile param sets the flight time, in
    // millionths, and param2 goes unread.
    int param = 0;
    int param2 = 0;
    std::string_view castSound;
    std::string_view attackSound;
    std::string_view hurtSound;

    /// Bullets on both sides and the own laser are row 1, the own torpedo 2, the alien's missile 3, its laser 4.
    static Row of(Weapon weapon, bool fromEnemy) {
        const int id = weapon == Weapon::missile ? (fromEnemy ? 3 : 2) : weapon == Weapon::laser && fromEnemy ? 4 : 1;
        const auto& row = table::actor_battle_skill::get(id);
        Row shot{row.SkillEffect(), row.AttackEffect(),   row.TargetHit(),     row.Param(),
                 row.Param2(),      row.Skill_cast_sfx(), row.Skill_atk_sfx(), row.Hurt_sfx()};
        // The own laser's row gives it no time of its own: it takes the alien's.
        if (weapon == Weapon::laser && shot.param2 < 0) {
            // Both numbers are replaced, not just the missing one, since row 1 is shared with the
            // bullets, whose flight is reckoned from the same param.
            const auto& timed = table::actor_battle_skill::get(4);
            shot.param = timed.Param();
            shot.param2 = timed.Param2();
        }
        return shot;
    }
};

/// A node that carries a flying shot, and what the missile's turning needs of it.
struct StoryEffects::Carrier {
    Handle<Node> node;
    Handle<Armature> projectile;
    Row row;
    Vec2 target;
    Vec2 last;
    double startRotation = 0;
    bool fromEnemy = false;
    bool isTurning = false;
    // Set from launch until the projectile is back in the pool, half a second after landing; until
    // then the carrier must not be lent to another shot.
    bool isBusy = false;
};

StoryEffects::StoryEffects(Node& screen, Node& layout) {
    auto& layer = screen.add<Node>();
    layer.setZ(kEffectLayerZ);
    layer.setName("Node_storyEffects");
    _effectLayer = layer;
    Node* game = layout.find<Node>("Panel_gamelayer");
    // A layout without a fight has no such panel: the handles stay empty, hasFight() says no, and
    // a "fire" is refused.
    if (!game)
        return;
    _ship = game->find<Node>("Image_ship");
    _enemy = game->find<Node>("Image_enemy");
    if (_ship)
        _selfBox = _ship->find<Node>("Panel_selfbox");
    if (_enemy)
        _enemyBox = _enemy->find<Node>("Panel_enemyhitbox");
    if (Node* shield = _ship ? _ship->find<Node>("shield") : nullptr) {
        Armature& flash = effect("map_ship^mapship_battle_shieldeff", *shield, 0);
        flash.setVisible(false);
        _shield = flash;
    }
}

StoryEffects::~StoryEffects() {
    std::set<std::string> keys;
    for (const auto& [key, armature] : _taken)
        keys.insert(key);
    if (PoolManager* pools = PoolManager::findCurrent())
        for (const auto& key : keys)
            pools->clearArray(key);
}

void StoryEffects::jiexiAnimString(Node& node, std::string_view text) {
    // The handle lets each event check that the node still exists, should an earlier one of the
    // same text have removed it.
    const Handle<Node> held(node);
    forEachFrameEvent(text, [&](std::span<const std::string_view> fields) {
        const std::string_view tag = fields[0];
        // A missing field reads as empty text: "fire@laser" has no field 2, so the shot counts as
        // the ship's own.
        const auto field = [&](size_t index) { return index < fields.size() ? fields[index] : std::string_view(); };
        // The only tag whose answer can end the walk: when the layout has no fight or the node has
        // gone, the frame's remaining events are dropped.
        if (tag == "fire")
            return held && fire(*held, field(1), field(2) == "enemy");
        if (!held)
            return true;
        if (tag == "sfx" && fields.size() > 1)
            audio().playSound(std::string("sound/").append(fields[1]));
        else if (tag == "shake")
            shake(*held, battleConfig::deadShakeTime);
        else if (tag == "disort")
            disort(*held);
        else if (auto* clock = dynamic_cast<Text*>(held.get()); clock && tag == "second")
            utils::updateSendond(*clock, number(field(1)));
        else if (clock && tag == "msecond")
            utils::updateMSendond(*clock, number(field(1)));
        else if (tag == "anim")
            playAnim(*held, fields);
        else if (tag == "animstop")
            stopAnim();
        else if (auto* particles = dynamic_cast<ParticleSystem*>(held.get()); particles && tag == "playpar")
            particles->restart();
        return true;
    });
}

Armature& StoryEffects::getAnim(std::string_view name, Node& parent) {
    const auto [file, movement] = split(name);
    const Ref<Armature> armature = poolManager().effect(file, movement);
    // A pooled armature keeps what its last user did to it, such as a mirrored flash or a
    // flattened beam, so opacity and scale are put back here; rotation, position and z are left to
    // the caller.
    armature->setOpacity(kOpaque);
    armature->setScale(1);
    if (armature->parent() != &parent) {
        armature->detach();
        parent.addChild(armature);
    }
    // Counted once: an armature that comes back from the pool costs no key.
    if (std::ranges::find(_taken, armature.get(), [](const auto& taken) { return taken.second.get(); }) == _taken.end())
        _taken.emplace_back(std::string(file).append(movement), Handle<Armature>(*armature));
    return *armature;
}

Armature* StoryEffects::currentEffect() const {
    return _current.get();
}

// Starts the movement but does not see to its end: each caller arranges the release, except for
// the shield, which is kept.
Armature& StoryEffects::effect(std::string_view name, Node& parent, int z) {
    Armature& armature = getAnim(name, parent);
    armature.setZ(z);
    armature.play(split(name).second);
    return armature;
}

void StoryEffects::release(Armature& armature) {
    // Handlers go first, since the next borrower would otherwise inherit a completion call that
    // releases the armature while it is in use.
    armature.clearHandlers();
    poolManager().intoPool(armature);
}

void StoryEffects::playAnim(Node& node, std::span<const std::string_view> fields) {
    // The form is "anim@file@movement", and a fourth field of whatever content makes it loop; with
    // fewer than three fields nothing plays.
    if (fields.size() < 3)
        return;
    Armature& armature = getAnim(std::string(fields[1]).append("^").append(fields[2]), node);
    armature.setPosition({});
    armature.setZ(0);
    _current = armature;
    if (fields.size() > 3) {
        // A loop gets no completion call to release it, so it waits for an "animstop" while it is
        // the current effect.
        armature.play(fields[2], Repeat::Loop);
        return;
    }
    armature.play(fields[2]).onComplete(bind([this, &armature] {
        release(armature);
        // Whichever effect is current by now: a later "anim" that is still playing is forgotten too.
        _current = {};
    }));
}

void StoryEffects::stopAnim() {
    if (Armature* current = _current.get()) {
        _current = {};
        release(*current);
    }
}

void StoryEffects::shake(Node& node, Seconds duration) {
    constexpr int kShakeTag = 7101;
    node.stopAction(kShakeTag);
    node.runAction(act::shake(duration, {battleConfig::deadShakeX, battleConfig::deadShakeY}), kShakeTag);
}

void StoryEffects::disort(Node& node) {
    constexpr int kDisortTag = 7102;
    auto material = make<Material>(make<ShaderProgram>("shader/disort.frag", "shader/sprite.vert"));
    if (const FrameRef mask = frameCache().load("png/qipanMask.png"))
        material->set("u_mask_texture", mask);
    material->set("u_Alpha", 1.0);
    node.setMaterial(material);
    // A second "disort" starts over at full strength; the old fade must stop, or its end would
    // take the new material off.
    node.stopAction(kDisortTag);
    // Shared, because the call repeats and each round must go on from the value the last one left:
    // 1, 0.987, 0.973 and so on.
    auto alpha = std::make_shared<double>(1.0);
    node.runAction(act::forever(act::sequence(act::delay(kDisortStep), act::call(bind([&node, material, alpha] {
                                                  *alpha -= kDisortFade;
                                                  material->set("u_Alpha", std::max(*alpha, 0.0));
                                                  if (*alpha > 0)
                                                      return;
                                                  node.stopAction(kDisortTag);
                                                  node.setMaterial(nullptr);
                                              })))),
                   kDisortTag);
}

bool StoryEffects::fire(Node& muzzle, std::string_view weapon, bool fromEnemy) {
    if (!hasFight()) {
        utils::reportException(kNoNode);
        return false;
    }
    const Weapon kind = weapon == "laser"     ? Weapon::laser
                        : weapon == "missile" ? Weapon::missile
                        : weapon == "bullet"  ? Weapon::bullet
                                              : static_cast<Weapon>(-1);
    // An unknown weapon is passed over, and the events after it still run.
    if (kind != Weapon::laser && kind != Weapon::missile && kind != Weapon::bullet)
        return true;
    // Both ends are fixed now, before the wait, so a ship that moves meanwhile changes neither
    // where the shot starts nor where it lands.
    const Vec2 from = muzzle.worldPosition();
    const Vec2 to = pointIn(fromEnemy ? *_selfBox : *_enemyBox);
    const Row row = Row::of(kind, fromEnemy);
    attackSkillEffect(row, muzzle, from, fromEnemy);
    const Seconds wait = kind != Weapon::missile ? kShotDelay : fromEnemy ? missleFireWait : tropFireWait;
    const Handle<Node> firing(muzzle);
    // The timer sits on the effect layer, and the row goes in by value since the local one is gone
    // by then. A bullet needs just the points; a laser and a missile still use the muzzle, so they
    // are dropped if it has gone.
    _effectLayer->after(wait, bind([this, kind, row, firing, from, to, fromEnemy](Seconds) {
                            if (kind == Weapon::laser && firing)
                                LaserAttack(row, *firing, from, to, fromEnemy);
                            else if (kind == Weapon::bullet)
                                bulletAttack(row, from, to, fromEnemy);
                            else if (kind == Weapon::missile && firing)
                                missleAttack(row, *firing, from, to, fromEnemy);
                        }));
    return true;
}

Vec2 StoryEffects::pointIn(const Node& box) {
    const Size size = box.size();
    // The draw is in whole points with the size cut down: a box 120.7 wide gives an x of 120 at
    // most.
    const Vec2 local(rng().between(0, static_cast<int>(size.width)), rng().between(0, static_cast<int>(size.height)));
    return box.toWorld(local);
}

void StoryEffects::attackSkillEffect(const Row& row, Node& muzzle, Vec2 from, bool fromEnemy) {
    Armature& flash = effect(row.flash, *_effectLayer, kFlashZ);
    flash.setRotation(muzzle.rotation());
    flash.setScaleX(fromEnemy ? -1 : 1);
    flash.setPosition(_effectLayer->toLocal(from));
    flash.onComplete(bind([this, &flash] { release(flash); }));
}

void StoryEffects::hitAt(const Row& row, Vec2 target, bool fromEnemy, bool withSound) {
    Armature& hit = effect(row.hit, *_effectLayer, kHitZ);
    hit.setPosition(_effectLayer->toLocal(target));
    hit.onComplete(bind([this, &hit] { release(hit); }));
    // A missile passes false for both flags: its sound comes later, and it flashes the shield
    // itself together with the ship's shake.
    if (withSound)
        playSfx(row.hurtSound);
    if (fromEnemy)
        flashShield();
}

void StoryEffects::flashShield() {
    Armature* shield = _shield.get();
    if (!shield)
        return;
    shield->setVisible(true);
    shield->play("mapship_battle_shieldeff").onComplete(bind([shield] { shield->setVisible(false); }));
}

void StoryEffects::LaserAttack(const Row& row, Node& muzzle, Vec2 from, Vec2 to, bool fromEnemy) {
    // The hits are spread from param up to one gap short of param2: 200 and 1200 give a gap of 200
    // ms and hits at 200, 400, 600, 800 and 1000 ms.
    const Seconds gap = milliseconds((row.param2 - row.param) / kLaserHits);
    muzzle.after(milliseconds(row.param), bind([this, row, to, fromEnemy, gap](Seconds) {
                     for (int hit = 0; hit < kLaserHits; ++hit)
                         _effectLayer->after(gap * hit,
                                             bind([this, row, to, fromEnemy](Seconds) { hitAt(row, to, fromEnemy); }));
                 }));

    Armature& beam = effect(row.projectile, *_effectLayer, 0);
    Size size = beam.contentSize();
    if (const auto [length, bone] = battle::battleUtil::getArmAnimBoneXYAndArm(beam, "event_Layer"); bone)
        size = {length.x, length.y};
    const Vec2 start = _effectLayer->toLocal(from), end = _effectLayer->toLocal(to);
    // The ends are swapped for the ship's own beam, so in both cases the line runs from the
    // alien's side to the ship's.
    const auto line = fromEnemy ? battleMath::rotateLine(size, start, end) : battleMath::rotateLine(size, end, start);
    beam.setRotation(line.rotation);
    beam.setScale({line.scaleX, 1.0});
    beam.setPosition(line.position);
    playSfx(row.castSound);
    const Seconds lasts = milliseconds(row.param2 > 0 ? row.param2 : kLaserMilliseconds);
    beam.runAction(act::sequence(act::delay(lasts), act::scaleTo(battleConfig::laserFadeOutTime, {line.scaleX, 0.1}),
                                 act::call(bind([this, &beam] {
                                     beam.setOpacity(kOpaque);
                                     release(beam);
                                 }))));
}

StoryEffects::Carrier& StoryEffects::carrier(Vec2 at, bool mirrored, int z) {
    auto free = std::ranges::find_if(_carriers, [](const auto& each) { return !each->isBusy && each->node; });
    if (free == _carriers.end()) {
        auto made = std::make_unique<Carrier>();
        Node& node = _effectLayer->add<Node>();
        node.setName("Node_shot");
        made->node = node;
        // Held by pointer, because the actions of a flying shot keep a reference to its carrier,
        // which must not move when the vector grows.
        _carriers.push_back(std::move(made));
        free = _carriers.end() - 1;
    }
    Carrier& shot = **free;
    shot.isBusy = true;
    shot.isTurning = false;
    Node& node = *shot.node;
    node.setVisible(true);
    node.setZ(z);
    node.setRotation(0);
    node.setScale({mirrored ? -1.0 : 1.0, 1.0});
    node.setPosition(_effectLayer->toLocal(at));
    return shot;
}

void StoryEffects::land(Carrier& shot) {
    shot.node->stopEveryFrame();
    shot.node->stopAllActions();
    // Just the displays are hidden; the armature stays under the carrier, and the carrier stays
    // busy, until the wait is over.
    if (Armature* projectile = shot.projectile.get())
        projectile->setDisplaysVisible(false);
    shot.node->after(kAfterLanding, bind([this, &shot](Seconds) {
                         if (Armature* projectile = shot.projectile.get()) {
                             // Undone before the release, as getAnim resets neither the displays
                             // nor the rotation.
                             projectile->setDisplaysVisible(true);
                             projectile->setRotation(0);
                             release(*projectile);
                         }
                         shot.projectile = {};
                         shot.node->setVisible(false);
                         shot.isBusy = false;
                     }));
}

void StoryEffects::bulletAttack(const Row& row, Vec2 from, Vec2 to, bool fromEnemy) {
    playSfx(row.attackSound);
    Carrier& shot = carrier(from, fromEnemy, 0);
    Armature& projectile = effect(row.projectile, *shot.node, 0);
    projectile.setRotation(battleMath::getJiaodu(from, to, fromEnemy));
    shot.projectile = projectile;
    const Seconds flight = battleMath::getDTByTwoPosByLength(from, to, row.param / 1'000'000.0) * 1s;
    shot.node->runAction(
        act::sequence(act::moveTo(flight, _effectLayer->toLocal(to)), act::call(bind([this, &shot, row, to, fromEnemy] {
                          land(shot);
                          hitAt(row, to, fromEnemy);
                      }))));
}

void StoryEffects::missleAttack(const Row& row, Node& muzzle, Vec2 from, Vec2 to, bool fromEnemy) {
    const bool sideFlag = rng().between(1, 100) > kSideFlagOdds;
    playSfx(row.attackSound);
    Carrier& shot = carrier(from, fromEnemy, kMissileZ);
    Armature& projectile = effect(row.projectile, *shot.node, 0);
    // The alien's carrier is mirrored, so the muzzle's angle is made negative and a full turn
    // further: 30 becomes -390, the same heading as -30.
    shot.startRotation = fromEnemy ? -(360 + muzzle.rotation()) : muzzle.rotation();
    projectile.setRotation(shot.startRotation);
    shot.projectile = projectile;
    shot.row = row;
    shot.target = to;
    shot.fromEnemy = fromEnemy;

    const Vec2 start = _effectLayer->toLocal(from), end = _effectLayer->toLocal(to);
    const auto [leg, nextFlag] = battleMath::computeBeizerMissle(start, end, sideFlag, rng());
    const Seconds flight = battleMath::getDTByTwoPosByLength(from, to, row.param / 1'000'000.0) * 1s;
    shot.node->runAction(
        act::sequence(act::bezierBy(flight, {leg.c1, leg.c2, leg.endPos}, ease::sineIn), act::call(bind([this, &shot] {
                          land(shot);
                          // Copied out, since the sound below plays about when the carrier is
                          // freed, and by then it may have been lent to a new shot.
                          const Row hit = shot.row;
                          hitAt(hit, shot.target, false, false);
                          if (shot.fromEnemy) {
                              if (_ship)
                                  shake(*_ship, Missile_shake_time);
                              flashShield();
                          }
                          _effectLayer->after(kAfterLanding, bind([hit](Seconds) { playSfx(hit.hurtSound); }));
                      }))));
    // The turning starts late and measures from here, so its first angle spans the whole path
    // flown until then.
    shot.last = shot.node->position();
    shot.node->after(Missle_Fire_Start, bind([this, &shot](Seconds) {
                         shot.node->everyFrame(bind([this, &shot](Seconds) { turn(shot); }));
                     }));
}

void StoryEffects::turn(Carrier& shot) {
    const Vec2 now = shot.node->position();
    const Vec2 moved = now - shot.last;
    // Too small a step on either axis gives no angle, and `last` stays where it is, so slow
    // movement adds up over the frames until it counts.
    if (std::abs(moved.x) <= kMoved || std::abs(moved.y) <= kMoved)
        return;
    const double angle = battleMath::getJiaodu(shot.last, now, shot.fromEnemy);
    shot.last = now;
    const double lowered = shot.fromEnemy ? 180 : 0;
    // The choice sticks once made. With the muzzle at 30 the own missile starts to turn at an
    // angle between 30 and 300; the alien's, which starts at -390, at one between -570 and 120.
    if (!shot.isTurning)
        shot.isTurning = angle > shot.startRotation - lowered && angle < kMissileTurnBound - lowered;
    if (shot.isTurning && shot.projectile)
        shot.projectile->setRotation(angle);
}

} // namespace brim::story
