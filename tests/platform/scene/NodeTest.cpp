/*
 * Checks the tree of nodes: drawing order, conversion between spaces, the callbacks that run
 * during a frame, and what happens to them on pausing, moving, cloning and removal. EachStep and
 * EachUpdate run a callback through an action and through a behaviour, and Telling writes its
 * life-cycle events into a shared log so that their order can be compared. Many tests remove or
 * stop things from inside the very callback that is running.
 */
#include <gmock/gmock.h>

#include "platform/scene/Sprite.h"
#include "tests/support/ExpectedErrors.h"
#include "tests/support/SceneTest.h"

namespace brim {
namespace {

using testing::ElementsAre;
using Log = std::vector<std::string>;
using NodeTest = test::SceneTest;

/// Calls back on every step, for ever.
class EachStep final : public Action {
public:
    explicit EachStep(Callback<void()> callback) : _callback(std::move(callback)) {}
    std::optional<Seconds> step(Node&, Seconds) override {
        _callback();
        // An empty result means that the action goes on, so just a stop or the removal of its node
        // ends it.
        return std::nullopt;
    }
    // The copy holds a copy of the callback, which still refers to the same captured variables.
    ActionPtr clone() const override { return std::make_unique<EachStep>(*this); }

private:
    Callback<void()> _callback;
};

class EachUpdate final : public Behaviour {
public:
    explicit EachUpdate(Callback<void()> callback) : _callback(std::move(callback)) {}
    void update(Seconds) override { _callback(); }
    Ref<Behaviour> clone() const override { return make<EachUpdate>(*this); }

private:
    Callback<void()> _callback;
};

// Works over Node and over Scene. The log is held by reference, so several nodes write into one
// sequence, and it has to outlive them all.
template <class Base>
class Telling final : public Base {
public:
    Telling(std::string_view name, Log& log) : _log(log) { this->setName(name); }
    void onEnter() override { tell("enter"); }
    void onEnterTransitionFinish() override { tell("entered"); }
    void onExitTransitionStart() override { tell("leaving"); }
    void onExit() override { tell("exit"); }
    void onCleanup() override { tell("cleanup"); }

private:
    void tell(std::string_view event) { _log.push_back(fmt::format("{} {}", this->name(), event)); }
    Log& _log;
};

TEST_F(NodeTest, ChildrenAreOrderedByZAndThenByArrival) {
    // This starts as b, a, c, d. At z 0 d comes behind c, and a at z 1 goes last.
    for (const auto& [name, z] : {std::pair{"a", 0}, {"b", -1}, {"c", 0}, {"d", 5}})
        scene().addChild(make<Node>(), z).setName(name);
    scene().get("d").setZ(0);
    scene().get("a").setZ(1);
    std::string order;
    for (const Node* child : scene().children())
        order += child->name();
    EXPECT_EQ(order, "bcda");
}

TEST_F(NodeTest, ConvertsBetweenSpacesWithClockwiseAngles) {
    Node& parent = scene().add();
    parent.setSize({100, 40});
    parent.setAnchor(kCenter);
    parent.setPosition(256'000, 300);
    parent.setRotation(90);
    parent.setScale({-2, 1});
    // From the centre the point is (50, 20); scaled it is (-100, 20), and a quarter turn clockwise
    // makes that (20, 100). Added to the position this gives (256020, 400).
    const Vec2 world = parent.toWorld({100, 40});
    // Near 256000 a float moves in steps of 1/64, so this tolerance can be met in double precision
    // alone.
    EXPECT_NEAR(world.distanceTo({256'020, 400}), 0, 1e-9);
    EXPECT_NEAR(parent.toLocal(world).distanceTo({100, 40}), 0, 1e-9);
}

TEST_F(NodeTest, AnyCallbackMayRemoveItsNodeAndItsParent) {
    using Register = void (*)(Node&, Callback<void()>);
    // One entry for each way to have a callback run; the body below is the same for them all.
    const std::pair<std::string_view, Register> ways[] = {
        {"action", [](Node& n, Callback<void()> c) { n.runAction(std::make_unique<EachStep>(c)); }},
        {"behaviour", [](Node& n, Callback<void()> c) { n.attach<EachUpdate>(c); }},
        {"timer", [](Node& n, Callback<void()> c) { n.every(0s, n.bind([c] { c(); })); }},
        {"touch",
         [](Node& n, Callback<void()> c) { n.addTouchListener({.began = n.bind([c] { return c(), true; })}); }},
        {"enter", [](Node& n, Callback<void()> c) { n.onEvent(NodeEvent::Enter, c); }},
        {"entered", [](Node& n, Callback<void()> c) { n.onEvent(NodeEvent::EnterTransitionFinish, c); }},
    };
    for (const auto& [way, enrol] : ways) {
        SCOPED_TRACE(way);
        auto parent = make<Node>();
        Node& node = parent->add();
        // Handles watch without owning, so they can tell afterwards whether the nodes are gone.
        const Handle<Node> parentHandle(*parent), nodeHandle(node), sibling(parent->add());
        int calls = 0;
        enrol(node, node.bind([&] {
            ++calls;
            node.removeFromParent();
            parentHandle->removeAllChildren();
            parentHandle->removeFromParent();
            // The node has to last until its callback returns. So long a name needs memory of its
            // own, so this really writes to the node.
            node.setName("still here, with a name too long for a small string");
        }));
        // Gives the local reference away; from here just the tree keeps the parent alive.
        scene().addChild(std::move(parent));
        // Serves the touch listener, and the frames it runs serve the action, the behaviour and
        // the timer.
        tap({1, 1});
        // Even the callbacks that would repeat run once, as their node is gone.
        EXPECT_EQ(calls, 1);
        EXPECT_FALSE(parentHandle || nodeHandle || sibling);
    }
}

TEST_F(NodeTest, AnExitHookMayRemoveWhatIsBeingRemoved) {
    Node& parent = scene().add();
    int cleanUps = 0;
    // Runs while the parent is on its way out, and empties the scene that is just removing it.
    parent.add().onEvent(NodeEvent::Exit, bind([&] { scene().removeAllChildren(); }));
    parent.add().onEvent(NodeEvent::Cleanup, bind([&] { ++cleanUps; }));
    parent.add().everyFrame([] { ADD_FAILURE() << "a removed node ran"; });
    parent.removeFromParent();
    advanceFrames();
    EXPECT_EQ(scene().childCount(), 0);
    // The nested removal must not clean up the sibling a second time.
    EXPECT_EQ(cleanUps, 1);
}

TEST_F(NodeTest, WorkWaitsOffStageAndWhilePausedAndEndsWithRemoval) {
    const auto node = make<Node>();
    int steps = 0, frames = 0, childFrames = 0;
    node->runAction(std::make_unique<EachStep>(bind([&] { ++steps; })));
    node->everyFrame([] { ADD_FAILURE() << "a replaced update ran"; });
    node->everyFrame(bind([&] { ++frames; }));
    node->add().everyFrame(bind([&] { ++childFrames; }));
    const auto afterAFrame = [&] {
        advanceFrames();
        return std::array{steps, frames, childFrames};
    };
    // Off the stage nothing runs, although all of it is enrolled. The second everyFrame has taken
    // the place of the first.
    EXPECT_THAT(afterAFrame(), ElementsAre(0, 0, 0));
    scene().addChild(node);
    EXPECT_THAT(afterAFrame(), ElementsAre(1, 1, 1));
    node->pause();
    // A pause holds the node's own action and update, but its child goes on.
    EXPECT_THAT(afterAFrame(), ElementsAre(1, 1, 2));
    node->resume();
    // Handing the node to another parent is no removal, so its work continues.
    scene().add().addChild(node);
    EXPECT_THAT(afterAFrame(), ElementsAre(2, 2, 3));
    node->removeFromParent();
    scene().addChild(node);
    // After a real removal the work is gone for good, the child's too, though the node is on stage
    // again.
    EXPECT_THAT(afterAFrame(), ElementsAre(2, 2, 3));
}

TEST_F(NodeTest, AnActionMayStopItselfAndStartAnother) {
    constexpr int kTag = 7;
    Node& node = scene().add();
    Log log;
    node.runAction(std::make_unique<EachStep>(bind([&] {
                       // Stops the running action and the one queued after it. The callback still
                       // goes on to its last line, so the action has to survive its own stop.
                       node.stopAllActions();
                       node.runAction(std::make_unique<EachStep>(bind([&] { log.push_back("second"); })), kTag);
                       log.push_back("first");
                   })),
                   kTag);
    node.runAction(std::make_unique<EachStep>([] { ADD_FAILURE() << "a stopped action ran"; }));
    advanceFrames(3);
    // An action started during a step waits for the next frame: "first" in frame one, "second" in
    // frames two and three.
    EXPECT_THAT(log, ElementsAre("first", "second", "second"));
    EXPECT_EQ(node.actionCount(), 1);
    node.stopAction(kTag);
    EXPECT_FALSE(node.hasAction(kTag));
}

TEST_F(NodeTest, ACloneHasChildrenAndBehavioursButNoTimers) {
    addPicture("dot.png");
    int updates = 0;
    const auto model = make<Node>();
    model->add<Sprite>("#dot.png").setName("dot");
    model->get("dot").attach<EachUpdate>(bind([&] { ++updates; }));
    model->everyFrame([] { ADD_FAILURE() << "a timer was cloned"; });
    const Node& copy = scene().addChild(model->clone());
    advanceFrames();
    EXPECT_EQ(copy.get<Sprite>("dot").size(), Size(16, 16));
    // The cloned behaviour belongs to the cloned node, not to the model's.
    EXPECT_EQ(copy.get("dot").behaviour<EachUpdate>()->node(), copy.find("dot"));
    // The model is not on stage, so the one update comes from the copy.
    EXPECT_EQ(updates, 1);
    // The name is there but the type is wrong, which throws.
    EXPECT_THROW(copy.get<Scene>("dot"), std::runtime_error);
}

TEST_F(NodeTest, APushedSceneCoversOneThatEntersAgain) {
    Log log;
    const auto lower = make<Telling<Scene>>("lower", log);
    lower->add<Telling<Node>>("child", log);
    director().replaceScene(lower);
    advanceFrames();
    // Children hear of each stage before their parent does. The exchange empties the log for the
    // next step.
    EXPECT_THAT(std::exchange(log, {}), ElementsAre("child enter", "lower enter", "child entered", "lower entered"));
    director().pushScene(make<Telling<Scene>>("upper", log));
    advanceFrames();
    // The covered scene exits without a cleanup, as it is to return; the popped one below does get
    // its cleanup.
    EXPECT_THAT(std::exchange(log, {}), ElementsAre("child leaving", "lower leaving", "child exit", "lower exit",
                                                    "upper enter", "upper entered"));
    director().popScene();
    advanceFrames();
    EXPECT_THAT(log, ElementsAre("upper leaving", "upper exit", "upper cleanup", "child enter", "lower enter",
                                 "child entered", "lower entered"));
    // The scenes still write to the log when they leave, so they have to go before it does.
    director().clearScenes();
}

TEST_F(NodeTest, AFadeSwitchesHalfWayAndTakesNoTouches) {
    Log log;
    const auto next = make<Telling<Scene>>("next", log);
    next->addTouchListener({.began = bind([&] { return log.push_back("touch"), true; })});
    director().replaceScene(next, Fade{1s, kWhite});
    step(0.5s);
    // At half of the second the fade is wholly white and the new scene has entered beneath it.
    EXPECT_EQ(pixelAt({5, 5}), kWhite);
    tap({5, 5});
    // The tap is lost, and the scene is told that its entry is finished once the fade is over.
    EXPECT_THAT(log, ElementsAre("next enter"));
    step(0.5s);
    tap({5, 5});
    EXPECT_THAT(log, ElementsAre("next enter", "next entered", "touch"));
    director().clearScenes();
}

TEST_F(NodeTest, AnErrorInOneHookSparesTheOthers) {
    struct Faulty final : Node {
        void onEnter() override { fail("broken"); }
    };
    const test::ExpectedErrors errors;
    const auto parent = make<Node>();
    parent->add<Faulty>();
    // Added behind the faulty one, so it enters after the error.
    const Node& sound = parent->add();
    scene().addChild(parent);
    EXPECT_TRUE(sound.isOnStage());
    EXPECT_THAT(errors.messages(), ElementsAre("broken"));
}

} // namespace
} // namespace brim
