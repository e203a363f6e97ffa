#include "app/modules/battle/BattleField.h"

#include <gtest/gtest.h>

#include "app/config/tables/TableStore.h"
#include "app/ui/PoolManager.h"
#include "app/ui/ResLoaderMgr.h"
#include "app/ui/ShaderMgr.h"
#include "framework/Audio.h"
#include "platform/animation/Armature.h"
#include "platform/animation/Bone.h"
#include "platform/particle/ParticleSystem.h"
#include "tests/support/SceneTest.h"

namespace brim::battle {
namespace {

constexpr int kInterceptor = 90000001, kFrigate = 90000002;

/// A field over a fight of two of the player's stacks against the first level's aliens, drawn on a bare scene.
class BattleFieldTest : public test::SceneTest, public FieldHost {
protected:
    BattleFieldTest() {
        proto::Formation fleet;
        for (const int type : {kInterceptor, kFrigate})
            fleet.vTroop.push_back({.nExlID = type, .nCount = 300});
        _fight =
            std::make_unique<formationMgr>(FightSetup{.levelId = 110101, .stFM = fleet, .unitLimit = 2000, .seed = 1});
        Node& battle = scene().add<Node>();
        _battle = battle;
        _field = fieldOn(battle, {640, 1136});
    }

    /// A field over the fight on layers of its own under `battle`, for a screen of that size.
    std::unique_ptr<BattleField> fieldOn(Node& battle, Size screen) {
        const auto layer = [&]() -> Node& { return battle.add<Node>(); };
        Node& front = layer();
        if (!_front)
            _front = front;
        auto field = std::make_unique<BattleField>(FieldLayers{.effectBackGround = layer(),
                                                               .actorLayer = layer(),
                                                               .effectFrontGround = front,
                                                               .numbers = layer(),
                                                               .actorUI = layer()},
                                                   *this, screen, _looks);
        field->drawActor2Screen(*_fight);
        return field;
    }

    const baseShip& stack(bool isEnemy, int slot) const {
        for (const baseShip& actor : _fight->actors())
            if (actor.isEnemy() == isEnemy && actor.slot() == slot)
                return actor;
        throw std::logic_error("no such stack");
    }
    formationMgr& fight() const { return *_fight; }
    FightView& view() const { return *_field; }
    BattleField& field() const { return *_field; }
    /// As the scene draws the fight on a short screen: smaller, about a point.
    void scaleField(double scale, Vec2 pivot) const {
        _battle->setSize({640, 1136});
        _battle->setAnchor({pivot.x / 640, pivot.y / 1136});
        _battle->setPosition(pivot);
        _battle->setScale(scale);
    }
    /// Where a point of the fight's frame is on the screen.
    Vec2 onScreen(Vec2 place) const { return _battle->toWorld(place); }
    /// The pictures of the shots in the air.
    std::vector<Node*> shots() const {
        std::vector<Node*> flying;
        for (Node* carrier : _front->children())
            if (!dynamic_cast<Armature*>(carrier) && carrier->isVisible())
                for (Node* image : carrier->children())
                    if (image->isVisible())
                        flying.push_back(image);
        return flying;
    }
    /// The beams on the front layer that are in use.
    std::vector<Node*> beams() const {
        std::vector<Node*> shown;
        for (Node* child : _front->children())
            if (dynamic_cast<Armature*>(child) && _pool.isInUse(*child))
                shown.push_back(child);
        return shown;
    }

    /// The trails burning on the front layer.
    std::vector<ParticleSystem*> trails() const {
        std::vector<ParticleSystem*> burning;
        for (Node* child : _front->children())
            if (auto* trail = dynamic_cast<ParticleSystem*>(child); trail && _pool.isInUse(*trail))
                burning.push_back(trail);
        return burning;
    }

    void shipDead() override {}
    void onBossSpawned() override {}
    void displayBossHPBar(Seconds) override {}
    void bossHull(double, bool) override {}
    void battleEnd() override {}
    void settled(bool) override {}
    void introEnded() override {}

private:
    TableStore _tables;
    Audio _sounds{Mixer::Output::Silent};
    PoolManager _pool;
    ResLoaderMgr _loader;
    ShaderMgr _shaders;
    SeededRandom _looks{7};
    std::unique_ptr<formationMgr> _fight;
    Handle<Node> _battle;
    Handle<Node> _front;
    std::unique_ptr<BattleField> _field;
};

// A beam that has faded goes back to the pool, where the next laser takes it. The first attacker's death ends only its
// own beams, never the one that now belongs to another.
TEST_F(BattleFieldTest, AnAttackersDeathEndsOnlyTheBeamsItStillHolds) {
    baseSkillData laser{._attackEffect = Effect{"common_effect", "laser_bullet"}, ._param2 = 100};
    const baseShip &first = stack(false, 1), &second = stack(false, 2), &target = stack(true, 1);

    view().onBeam(first, target, laser);
    ASSERT_EQ(beams().size(), 1u);
    Node* const held = beams().front();
    advance(0.5s);
    EXPECT_TRUE(beams().empty());

    view().onBeam(second, target, laser);
    ASSERT_EQ(beams(), std::vector{held});
    view().onDeath(first);
    EXPECT_EQ(beams(), std::vector{held});
    view().onDeath(second);
    EXPECT_TRUE(beams().empty());
}

// A missile that hits hides and its trail dies down; one that misses flies on and leaves its trail burning where it
// was. Both are put away half a second later.
TEST_F(BattleFieldTest, AMissedMissileLeavesItsTrailBurning) {
    const baseSkillData missile{._attackEffect = Effect{"common_effect", "common_laserhit"}};
    const baseShip &from = stack(false, 1), &target = stack(true, 1);
    for (const bool missed : {false, true}) {
        const Shot shot{.id = missed ? 2 : 1,
                        .attacker = from.id,
                        .target = target.id,
                        .path = actor_bull_path::lineWithMissile,
                        .flight = 1s};
        view().onShot(shot, missile);
        advance(0.5s);
        ASSERT_EQ(trails().size(), 1u) << missed;
        view().onShotLanded(shot, missed);
        EXPECT_EQ(trails().front()->isEmitting(), missed) << missed;
        advance(0.55s);
        EXPECT_TRUE(trails().empty()) << missed;
    }
}

// A beam's length is where the picture on its "event_Layer" bone starts; an armature without the bone answers -1, -1.
TEST_F(BattleFieldTest, BonesAreFoundByNameOrAnsweredAsMinusOne) {
    const auto beam = make<Armature>("common_effect");
    beam->play("laser_bullet");
    const auto [place, bone] = battleUtil::getArmAnimBoneXYAndArm(*beam, "event_Layer");
    ASSERT_NE(bone, nullptr);
    EXPECT_EQ(place, bone->displayBox().origin());
    EXPECT_EQ(battleUtil::getArmAnimBoneXY(*beam, "no_such_bone"), Vec2(-1, -1));
    EXPECT_EQ(battleUtil::getArmAnimBoneXYAndArm(*beam, "no_such_bone").second, nullptr);
}

// The first level's boss flees at half its hull: it flares where it stands, in its own colours, with no halves of a
// wrecked hull on it, and then flies away.
TEST_F(BattleFieldTest, AFleeingBossFlaresButIsNotWrecked) {
    fight().playToEnd();
    const auto boss = std::ranges::find(fight().actors(), baseShip::Kind::boss, &baseShip::kind);
    ASSERT_NE(boss, fight().actors().end());
    view().onBossEnter(*boss, 1s, 3s);
    advance(3.5s);
    view().onBossDown(*boss, true);
    Node& node = *field().nodeOf(boss->id);
    const auto blasts = [&node] {
        std::vector<Armature*> found;
        for (Node* child : node.children())
            if (auto* armature = dynamic_cast<Armature*>(child); armature && armature->findBone("wreck"))
                found.push_back(armature);
        return found;
    };
    ASSERT_EQ(blasts().size(), 1u);
    EXPECT_FALSE(blasts().front()->findBone("wreck")->isVisible());
    EXPECT_TRUE(blasts().front()->findBone("heat")->isVisible());
    advance(1s);
    EXPECT_FALSE(blasts().front()->findBone("wreck")->isVisible());
    advance(battleConfig::boss_esp_delay + 4s);
    EXPECT_FALSE(node.isVisible());
}

// The boss comes in, stands and flees on the screen's middle line, over the fleets' middle slot, on a screen of any
// width.
TEST_F(BattleFieldTest, TheBossStandsOverTheFleetsOnAnyScreen) {
    fight().playToEnd();
    const auto boss = std::ranges::find(fight().actors(), baseShip::Kind::boss, &baseShip::kind);
    ASSERT_NE(boss, fight().actors().end());
    for (const Size screen : {Size{640, 1136}, Size{768, 1024}}) {
        const auto field = fieldOn(scene().add<Node>(), screen);
        FightView& shown = *field;
        const double middle = battleConfig::ownShipPath(2, screen).place.x;
        shown.onBossEnter(*boss, 1s, 3s);
        Node& node = *field->nodeOf(boss->id);
        EXPECT_EQ(node.position().x, middle) << screen.width;
        advance(1.5s);
        EXPECT_EQ(node.position(), Vec2(middle, 850)) << screen.width;
        advance(2s);
        shown.onBossDown(*boss, true);
        advance(battleConfig::boss_esp_delay + 3s);
        EXPECT_EQ(node.position(), battleConfig::failBossPlayer(screen)) << screen.width;
        EXPECT_EQ(battleConfig::failBossPlayer(screen).x, middle) << screen.width;
    }
}

// On a screen too short for the whole fight it is drawn smaller; every kind of shot still lands where it was aimed, 10
// points short of its target, and a beam reaches from its muzzle to its target.
TEST_F(BattleFieldTest, OnASmallerFieldShotsAndBeamsReachTheirTargets) {
    scaleField(0.8, {320, 600});
    const baseShip &from = stack(false, 1), &target = stack(true, 1);
    const Vec2 aim = onScreen(battleConfig::enemyShipPath(target.slot(), {640, 1136}).place);
    const baseSkillData skill{._attackEffect = Effect{"common_effect", "common_laserhit"}};
    int id = 0;
    for (const auto path :
         {actor_bull_path::lineWithRotate, actor_bull_path::lineWithMissile, actor_bull_path::lineWithTorpedo}) {
        const Shot shot{.id = ++id, .attacker = from.id, .target = target.id, .path = path, .flight = 1s};
        view().onShot(shot, skill);
        advance(1s);
        ASSERT_EQ(shots().size(), 1u);
        const Vec2 landed = shots().front()->worldPosition();
        EXPECT_NEAR(landed.x, aim.x - 10, 0.5) << static_cast<int>(path);
        EXPECT_NEAR(landed.y, aim.y, 0.5) << static_cast<int>(path);
        view().onShotLanded(shot, false);
        advance(0.6s);
    }

    const baseSkillData laser{._attackEffect = Effect{"common_effect", "laser_bullet"}, ._param2 = 100};
    view().onBeam(from, target, laser);
    ASSERT_EQ(beams().size(), 1u);
    Node& beam = *beams().front();
    // The beam's picture spans its armature's length, centred on its place.
    const Vec2 muzzle = field().nodeOf(from.id)->worldPosition();
    EXPECT_NEAR(beam.worldPosition().distanceTo((muzzle + aim) / 2), 0, 1);
}

} // namespace
} // namespace brim::battle
