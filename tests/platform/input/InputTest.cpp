/*
 * Sends touches and keys into a scene and checks which listeners hear them, and in what order.
 * listen() adds a node whose listener logs its name with each phase, and heard() returns the log
 * and empties it, so a test can check one stage after another. Touches go from front to back; a
 * listener that returns true from began claims the touch and hears its later phases.
 */
#include <gmock/gmock.h>

#include "tests/support/Allocations.h"
#include "tests/support/SceneTest.h"

namespace brim {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class InputTest : public test::SceneTest {
protected:
    enum class Manner { Observes, Claims, Swallows };

    Node& listen(Node& parent, const std::string& name, Manner manner, int z = 0) {
        // The inner function copies the name and the manner, because it runs long after listen()
        // has returned. Its result matters for began, where false leaves the touch unclaimed.
        const auto note = [&](std::string_view phase) {
            return bind([=, this] {
                _log.push_back(fmt::format("{} {}", name, phase));
                return manner != Manner::Observes;
            });
        };
        Node& node = parent.addChild(make<Node>(), z);
        _listeners.push_back(node.addTouchListener({.began = note("began"),
                                                    .moved = note("moved"),
                                                    .ended = note("ended"),
                                                    .cancelled = note("cancelled"),
                                                    .swallows = manner != Manner::Claims}));
        return node;
    }

    std::vector<std::string> heard() { return std::exchange(_log, {}); }

    std::vector<std::string> _log;
    /// Those that `listen` added, the latest last.
    std::vector<Ref<TouchListener>> _listeners;
};

TEST_F(InputTest, TouchesGoFromFrontToBackUntilOneSwallows) {
    // Later siblings lie in front of earlier ones, and a child with negative z lies behind its
    // parent. The global z lifts one node before all of these despite its z of -5. It observes
    // without claiming, so it hears no end. The touch stops at the node named behind, before it
    // reaches this one.
    listen(scene(), "never", Manner::Swallows);
    Node& parent = listen(scene(), "parent", Manner::Claims);
    listen(parent, "behind", Manner::Swallows, -1);
    listen(scene(), "lifted", Manner::Observes, -5).setGlobalZ(1);
    listen(scene(), "hidden", Manner::Swallows).setVisible(false);
    listen(scene(), "paused", Manner::Swallows).pause();
    tap({1, 1});
    EXPECT_THAT(heard(), ElementsAre("lifted began", "parent began", "behind began", "parent ended", "behind ended"));
}

TEST_F(InputTest, ATouchIsCancelledOnceWhenItsNodeLeavesOrTheGameIsMinimised) {
    // The reference keeps the node alive after its removal, so that it can be added again below.
    const auto node = refOf(listen(scene(), "a", Manner::Swallows));
    press({1, 1});
    node->removeFromParent();
    moveTo({2, 2});
    release({3, 3});
    EXPECT_THAT(heard(), ElementsAre("a began", "a cancelled"));

    scene().addChild(node);
    press({1, 1});
    director().setInBackground(true);
    release({1, 1});
    EXPECT_THAT(heard(), ElementsAre("a began", "a cancelled"));
}

TEST_F(InputTest, ARemovedListenerHearsNothingMore) {
    Node& node = listen(scene(), "a", Manner::Swallows);
    press({1, 1});
    // Empties the log of the began. After that the removed listener gets no cancellation either.
    heard();
    node.removeTouchListener(_listeners.back());
    release({1, 1});
    EXPECT_THAT(heard(), IsEmpty());
}

TEST_F(InputTest, FingersThatNobodySwallowsArriveTogether) {
    std::vector<Touch> moved;
    scene().addMultiTouchListener(
        {.moved = bind([&](std::span<const Touch> touches) { moved.assign(touches.begin(), touches.end()); })});
    // This listener claims the finger with id 2 and swallows it, so the multi-touch listener is
    // left with fingers 0 and 1. Finger 1 moves from (10, 0) to (10, 7), a delta of 7.
    scene().add().addTouchListener({.began = [](const Touch& touch) { return touch.id == 2; }});
    input().injectTouches(TouchPhase::Began, std::vector<Finger>{{0, {0, 0}}, {1, {10, 0}}, {2, {20, 0}}});
    input().injectTouches(TouchPhase::Moved, std::vector<Finger>{{0, {0, 5}}, {1, {10, 7}}, {2, {20, 9}}});
    ASSERT_EQ(moved.size(), 2);
    EXPECT_EQ(moved[1].delta(), Vec2(0, 7));
    EXPECT_EQ(moved[1].start, Vec2(10, 0));
}

TEST_F(InputTest, ATapInjectedByAListenerWaitsItsTurn) {
    listen(scene(), "a", Manner::Swallows);
    Node& guide = scene().add();
    // The guide takes the first tap alone, removes itself at the end and injects another. That one
    // has to wait until this handler returns, so the guide's entry comes before the first of a,
    // which now lies open to the touch.
    guide.addTouchListener({.began = [] { return true; }, .ended = bind([&] {
                                                              guide.removeFromParent();
                                                              input().injectTap({1, 1});
                                                              _log.push_back("guide done");
                                                          })});
    tap({1, 1});
    EXPECT_THAT(heard(), ElementsAre("guide done", "a began", "a ended"));
}

// Claimants, a captor, observers behind and watchers of every finger: the second time round nothing is allocated.
TEST_F(InputTest, ADragAllocatesNothingOnceWarm) {
    int heard = 0;
    const auto hear = [&](bool claims) {
        // The comma counts the call first and then returns whether to claim.
        return TouchListener{.began = bind([&, claims] { return ++heard, claims; }),
                             .moved = bind([&] { ++heard; }),
                             .ended = bind([&] { ++heard; }),
                             .swallows = false};
    };
    Node& behind = scene().add();
    behind.addTouchListener(hear(false));
    for (int i = 0; i < 40; ++i)
        behind.add().addTouchListener(hear(false));
    const Ref<TouchListener> captures = scene().add().addTouchListener(hear(true));
    // Set after adding, which works because the listener is shared. At the first move it captures
    // the touch, so each drag also goes through the change from several claimants to one.
    captures->moved = bind([&](const Touch& touch) { input().captureTouch(touch.id, captures); });
    scene().add().addTouchListener(hear(true));
    scene().addMultiTouchListener({.moved = bind([&] { ++heard; })});
    const auto drag = [&] {
        input().injectTouch(TouchPhase::Began, {5, 5});
        for (int step = 1; step <= 10; ++step)
            input().injectTouch(TouchPhase::Moved, {5, 5.0 + step});
        input().injectTouch(TouchPhase::Ended, {5, 20});
        input().injectTap({8, 8});
    };
    drag();
    // Both drags must reach the same number of handlers, or the second could save memory merely by
    // doing less. This check counts even where allocations are not measured.
    const int once = std::exchange(heard, 0);
    const auto allocations = test::allocationsOf(drag);
    EXPECT_EQ(heard, once);
    if (!allocations)
        GTEST_SKIP() << "allocations are counted only under the address sanitizer";
    EXPECT_EQ(*allocations, 0u);
}

TEST_F(InputTest, KeysGoByPriorityUntilOneTakesThem) {
    // Added out of order on purpose of the check: lower numbers go first, and the one with
    // priority 1 takes the key, so 2 hears nothing.
    for (const int priority : {2, -1, 1})
        input().addKeyListener(priority, bind([this, priority] {
                                   _log.push_back(std::to_string(priority));
                                   return priority == 1;
                               }));
    input().injectKey(Key::Back);
    EXPECT_THAT(heard(), ElementsAre("-1", "1"));
}

} // namespace
} // namespace brim
