/*
 * Exercises the node pool: nodes are taken by name, returned with intoPool and taken again, and
 * the tests compare addresses to tell a reused node from a new one. They also check what is reset
 * on the way, what a pool keeps alive, and that clearing lets it go. Handles serve as probes,
 * since they turn empty when their node dies.
 */
#include "app/ui/PoolManager.h"

#include "platform/action/actions.h"
#include "platform/animation/Armature.h"
#include "platform/layout/Layouts.h"
#include "tests/support/SceneTest.h"

namespace brim {
namespace {

class PoolManagerTest : public test::SceneTest {
protected:
    Layouts allLayouts;
    PoolManager pool;
};

TEST_F(PoolManagerTest, ReusesTheOldestFreeNodeAsItWasLeft) {
    Sprite& first = pool.sprite("#badge.png", scene());
    Sprite& second = pool.sprite("#badge.png", scene());
    first.setPosition(7, 8);
    first.setOpacity(10);
    first.runAction(act::fadeOut(1s));
    pool.intoPool(second);
    // The nodes go back in the reverse of the order they were made, so getting first again shows
    // that the order of return does not decide.
    pool.intoPool(first);
    EXPECT_FALSE(first.isVisible());

    EXPECT_EQ(&pool.sprite("#badge.png", scene().add()), &first);
    EXPECT_TRUE(first.isShown());
    // The call above passed a new node as parent, yet a reused sprite stays under the parent it
    // had.
    EXPECT_EQ(first.parent(), &scene());
    EXPECT_EQ(first.position(), Vec2(7, 8));
    // Position survives pooling, but opacity (10 before), the running fade and the hidden state do
    // not.
    EXPECT_EQ(first.opacity(), kOpaque);
    EXPECT_EQ(first.actionCount(), 0u);

    Label& label = pool.label(scene(), "old", kWhite);
    // The label was never passed to intoPool; this call frees it for reuse, whereas clearWorldMap
    // below makes the pool forget it, so that the next label is a different node.
    pool.releaseWorldMapPool();
    EXPECT_EQ(&pool.label(scene(), "new", kBlack), &label);
    EXPECT_EQ(label.string(), "new");
    EXPECT_EQ(label.color(), kBlack);
    pool.clearWorldMap();
    EXPECT_NE(&pool.label(scene(), "newer", kBlack), &label);
}

TEST_F(PoolManagerTest, KeepsALayoutAliveOffTheSceneUntilItIsCleared) {
    const Handle<Node> node = scene().addChild(pool.layout("node_systemboardcast"));
    node->setScaleX(-1);
    node->setRotation(30);
    // The handle does not own the node, so once it has left the scene only the pool keeps it
    // alive.
    pool.intoPool(*node);
    advanceFrames();
    EXPECT_EQ(scene().childCount(), 0u);
    EXPECT_EQ(pool.layout("node_systemboardcast").get(), node.get());
    EXPECT_EQ(node->scaleX(), 1);
    EXPECT_EQ(node->rotation(), 0);
    // With the pool's hold gone nothing owns the layout, and the handle empties.
    pool.clear();
    advanceFrames();
    EXPECT_FALSE(node);
}

TEST_F(PoolManagerTest, AnArmatureComesBackAtItsWholeScale) {
    // A beam leaves thin across; the next ship from the same pool must not be flat.
    const Handle<Armature> beam = scene().addChild(pool.armature("map_ship", "mapship_laserbullet"));
    beam->setScale({3, 0.2});
    pool.intoPool(*beam);
    // The armature is asked for with another movement but gets the same node: here the pool goes
    // by the armature's name alone.
    const Ref<Armature> ship = pool.armature("map_ship", "mapship_gunship_1");
    EXPECT_EQ(ship.get(), beam.get());
    EXPECT_EQ(ship->scale(), Vec2(1, 1));
}

TEST_F(PoolManagerTest, EffectsArePooledApartByTheirMovementAndComeReadyWithTheirBones) {
    const std::array<std::string_view, 2> played{"mapship_gunbullet", "mapship_gunhit"};
    pool.reserveEffects("map_ship", "mapship_gunbullet", 2, played);
    // An effect's pool is keyed by the armature and movement names joined together, without a
    // separator.
    EXPECT_EQ(pool.sizeOf("map_shipmapship_gunbullet"), 2u);
    // Taken after the reserve, so an unchanged count proves that neither handing out the effect
    // nor playing both movements builds a node.
    const size_t nodes = Node::liveCount();
    const Ref<Armature> shot = pool.effect("map_ship", "mapship_gunbullet");
    shot->play("mapship_gunbullet");
    shot->play("mapship_gunhit");
    EXPECT_EQ(Node::liveCount(), nodes);

    // Ships never get it, so neither keeps the other's bones.
    const Ref<Armature> ship = pool.armature("map_ship", "mapship_gunship_1");
    EXPECT_NE(ship.get(), shot.get());
    pool.intoPool(*shot);
    pool.intoPool(*ship);
    EXPECT_EQ(pool.armature("map_ship", "mapship_gunship_1").get(), ship.get());
    EXPECT_EQ(pool.effect("map_ship", "mapship_gunbullet").get(), shot.get());
    // A pool that holds enough already is left as it is.
    pool.reserveEffects("map_ship", "mapship_gunbullet", 2, played);
    EXPECT_EQ(pool.sizeOf("map_shipmapship_gunbullet"), 2u);
}

TEST_F(PoolManagerTest, AnEffectPlayedOnceComesBackWithoutItsLastUsersHandlers) {
    // Its first user sends it back when its movement ends; the next plays it once too, and keeps it.
    const Handle<Armature> hit = scene().addChild(pool.effect("map_ship", "mapship_gunhit"));
    int events = 0;
    hit->onFrameEvent(scene().bind([&events](Bone&, std::string_view) { ++events; }));
    // The handler returns the node to the pool while the scene lives; if it outlived that use, it
    // would pull the node away from the next user.
    hit->play("mapship_gunhit", Repeat::Once).onComplete(scene().bind([&] { pool.intoPool(*hit); }));
    advance(3s);
    ASSERT_FALSE(pool.isInUse(*hit));
    ASSERT_EQ(hit->parent(), nullptr);

    // Remembered before the second play, because a frame handler left over from the first user
    // would raise the count further.
    const int heard = events;
    const Ref<Armature> again = pool.effect("map_ship", "mapship_gunhit");
    ASSERT_EQ(again.get(), hit.get());
    scene().addChild(again);
    again->play("mapship_gunhit", Repeat::Once);
    advance(3s);
    EXPECT_TRUE(pool.isInUse(*again));
    EXPECT_EQ(again->parent(), &scene());
    EXPECT_EQ(events, heard);
}

TEST_F(PoolManagerTest, NeverHandsOutANodeThatIsDeadOrDying) {
    // Removing the layer takes the pooled sprite with it. With a frame run afterwards the sprite
    // is dead; without one it is still dying, and must be refused all the same.
    for (const bool isDead : {true, false}) {
        Node& layer = scene().add();
        pool.intoPool(pool.sprite("badge.png", layer));
        layer.removeFromParent();
        if (isDead)
            advanceFrames();
        const Handle<Sprite> next = pool.sprite("badge.png", scene());
        advanceFrames();
        ASSERT_TRUE(next);
        // The sprite in use counts towards the size, and the lost one no longer does, hence 1 and
        // not 2.
        EXPECT_EQ(pool.sizeOf("badge.png"), 1u);
        EXPECT_EQ(pool.sizes(), (std::vector<std::pair<std::string, size_t>>{{"badge.png", 1}}));

        pool.clearArray("badge.png");
        advanceFrames();
        EXPECT_FALSE(next);
    }
}

} // namespace
} // namespace brim
