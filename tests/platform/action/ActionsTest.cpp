/*
 * Plays actions on a node of an offscreen director and moves time by explicit updates, so
 * positions can be worked out exactly. The tests cover the timing of nested actions, the reuse of
 * their memory, reversal, and a node that is removed by its own action.
 */
#include "platform/action/actions.h"

#include <gmock/gmock.h>

#include "platform/scene/Director.h"
#include "tests/support/Allocations.h"

namespace brim {
namespace {

class Actions : public testing::Test {
protected:
    Director director{{.isOffscreen = true}};
    Node& node = director.overlay().add();
};

TEST_F(Actions, ASequenceCarriesUnusedTimeOnAndSpawnedMovesAddUp) {
    node.runAction(act::sequence(act::moveTo(1s, {10, 0}),
                                 act::spawn(act::moveBy(2s, {20, 0}), act::moveBy(1s, {0, 8})), act::hide()));
    // The first move ends at 1 s and passes 0.5 s on to the spawned pair: x = 10 + 20 * 0.25 = 15
    // and y = 8 * 0.5 = 4.
    director.update(1.5s);
    EXPECT_EQ(node.position(), Vec2(15, 4));
    director.update(1s);
    // At 2.5 s the longer move still has half a second to go, so the hide has not been reached.
    EXPECT_TRUE(node.isVisible());
    director.update(9s);
    EXPECT_EQ(node.position(), Vec2(30, 8));
    EXPECT_FALSE(node.isVisible());
    EXPECT_EQ(node.actionCount(), 0u);
}

// A screen builds its moves afresh each time: once the first have gone, the next ones come from their blocks.
TEST_F(Actions, BuildingAndPlayingAGroupAgainAllocatesNothing) {
    Owner owner;
    int arrived = 0;
    const auto play = [&] {
        act::ActionList legs;
        legs.push_back(act::moveBy(0.1s, {1, 0}));
        legs.push_back(act::tintTo(0.1s, {1, 2, 3}));
        node.runAction(act::sequence(act::spawn(act::moveTo(0.2s, {10, 0}), act::scaleTo(0.2s, 2),
                                                act::fadeTo(0.2s, 0.5), act::sequence(std::move(legs))),
                                     act::forever(act::spawn(act::fadeOut(0.1s), act::rotateBy(0.1s, 5))), act::hide()),
                       1);
        // Thirty frames make half a second, enough for the 0.3 s delay to run out and the call to
        // happen once in each play.
        node.runAction(act::sequence(act::delay(0.3s), act::call(owner.bind([&] { ++arrived; }))));
        for (int frame = 0; frame < 30; ++frame)
            director.update(Seconds(1.0 / 60));
        node.stopAction(1);
    };
    // The first round fills the memory blocks that the measured second round draws on.
    play();
    const auto allocations = test::allocationsOf(play);
    // Checked before the skip, so these results count in builds without the sanitizer too.
    EXPECT_EQ(arrived, 2);
    EXPECT_EQ(node.actionCount(), 0u);
    if (!allocations)
        GTEST_SKIP() << "allocations are counted only under the address sanitizer";
    EXPECT_EQ(*allocations, 0u);
}

TEST_F(Actions, AReversalUndoesItsAction) {
    auto there = act::sequence(act::bezierBy(1s, {{0, 50}, {50, 50}, {80, 10}}, ease::sineOut),
                               act::repeat(act::rotateBy(0.1s, 25), 3), act::jumpBy(0.4s, {5, 5}, 30, 2),
                               act::shake(0.2s, {9, 9}), act::hide());
    // Built while the forward action still exists, as the next line gives that one away.
    auto back = act::reverse(*there);
    node.runAction(act::sequence(std::move(there), std::move(back)));
    while (node.actionCount() > 0)
        director.update(0.07s);
    EXPECT_NEAR(node.position().length(), 0, 1e-9);
    EXPECT_NEAR(node.rotation(), 0, 1e-9);
    EXPECT_TRUE(node.isVisible());
    // A move to an absolute place does not know where it began, so it has no reverse.
    EXPECT_THROW(act::reverse(*act::moveTo(1s, {})), std::runtime_error);
}

TEST_F(Actions, AnEndlessInstantRunsOnceAFrameAndMayRemoveItsOwnNode) {
    int calls = 0;
    const Handle<Node> handle = node;
    // The call takes no time, so repeating it until the frame's time is used up would never end;
    // it has to yield after one run. The third run removes the node while its action is executing,
    // and the last two frames add no calls.
    node.runAction(act::forever(act::call(node.bind([&] {
        if (++calls == 3)
            node.removeFromParent();
    }))));
    for (int frame = 0; frame < 5; ++frame)
        director.update(0.1s);
    EXPECT_EQ(calls, 3);
    EXPECT_FALSE(handle);
}

} // namespace
} // namespace brim
