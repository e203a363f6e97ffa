/*
 * Plays movements of a small text-defined turret in a test scene and checks the poses, events and
 * errors that follow. addTurret() adds an armature whose handlers write into one log; a test then
 * passes time and compares the log and the bones. Sixty frames make a second. The last two tests
 * leave the turret aside and turn to malformed texts and to the figures that the animation cache
 * lists.
 */
#include <gmock/gmock.h>

#include "platform/animation/Movement.h"
#include "platform/animation/Skeleton.h"
#include "platform/particle/ParticleSystem.h"
#include "tests/support/Allocations.h"
#include "tests/support/ExpectedErrors.h"
#include "tests/support/SceneTest.h"
#include "tests/support/resources.h"

namespace brim {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Indentation nests bones, so the muzzle follows the barrel, while events at movement level belong
// to the root. The loop writes eight movements: for n = 2, aim_2 turns the base by 45 * 2 = 90 and
// puts the barrel at 10 * sin(90) = 10, the sine taking degrees.
constexpr std::string_view kTurret = R"(
bone base dot.png

movement fire 30
  bone barrel dot.png at 20 0 turn 90
    x 0: 0  20: -10
    event 10 effect
    event 20 sfx@a b
    bone muzzle at 0 5
  event 0 start
  event 30 end

for n in 1..8
  movement aim_{n} 60 loop
    base rotate 0: {45 * n}
    bone barrel at {10 * sin(45 * n)} 0
      bob 4 60
      event 30 tick
)";

class ArmatureTest : public test::SceneTest {
protected:
    ArmatureTest() {
        addPicture("dot.png");
        test::addResource("guns/turret.armature", kTurret);
    }

    // The text was registered under another directory, so the armature is found by its file name.
    Armature& addTurret() {
        return scene()
            .add<Armature>("some/where/turret.armature")
            .onFrameEvent(bind([this](Bone& bone, std::string_view text) {
                // The offset is counted from the bone's place in the movement: in fire the barrel
                // stands at 20, yet at frame 10, halfway to the key -10, it logs -5.
                _log.push_back(fmt::format("{} on {} at {}", text, bone.name(), std::lround(bone.offset().x)));
            }))
            .onLoopComplete(bind([this] { _log.push_back("loop"); }))
            .onComplete(bind([this] { _log.push_back("complete"); }));
    }

    std::vector<std::string> _log;
};

TEST_F(ArmatureTest, ALongFrameRaisesEveryEventWithItsOwnPoseAndHoldsTheLast) {
    Armature& turret = addTurret().play("fire");
    // This step lasts ten times the movement and must still show each event the pose of its own
    // frame. The next one finds the movement over and adds nothing to the log.
    step(5s);
    step(5s);
    EXPECT_THAT(std::exchange(_log, {}), ElementsAre("start on root at 0", "effect on barrel at -5",
                                                     "sfx@a b on barrel at -10", "end on root at 0", "complete"));
    EXPECT_FALSE(turret.isPlaying());
    // The barrel ends at 20 - 10 = 10, and its turn of 90 swings the muzzle's (0, 5) to (5, 0),
    // which makes 15.
    EXPECT_NEAR(turret.findBone("muzzle")->place().distanceTo({15, 0}), 0, 1e-9);
    EXPECT_NEAR(turret.bounds().width, 26, 1e-9);

    turret.play("aim_2");
    step(2s);
    EXPECT_THAT(_log, ElementsAre("tick on barrel at 0", "loop", "tick on barrel at 0", "loop"));
}

TEST_F(ArmatureTest, AMovementOfThirtyFramesCompletesInTheThirtieth) {
    Armature& turret = addTurret().play("fire");
    advanceFrames(29);
    EXPECT_TRUE(turret.isPlaying());
    advanceFrames(1);
    EXPECT_EQ(_log.back(), "complete");
}

TEST_F(ArmatureTest, BonesKeepTheirIdentityAndTakeTheNewMovementsPose) {
    Armature& turret = addTurret().play("fire");
    const Bone* barrel = turret.findBone("barrel");
    EXPECT_EQ(turret.eventBone("effect"), barrel);
    EXPECT_EQ(turret.eventBone("end")->name(), "root");
    EXPECT_EQ(turret.eventBone("tick"), nullptr);
    step(1s);
    turret.play("aim_2").pauseAtFrame(15);
    advance(1s);
    EXPECT_EQ(turret.findBone("barrel"), barrel);
    // Frame 15 is a quarter of the 60-frame bob, its peak of 4. The turn of 90 that fire gave the
    // barrel must not linger.
    EXPECT_EQ(barrel->position(), Vec2(10, 4));
    EXPECT_EQ(barrel->rotation(), 0);
    EXPECT_EQ(turret.findBone("base")->rotation(), 90);
    EXPECT_EQ(turret.find("muzzle"), nullptr);
    EXPECT_EQ(turret.eventBone("tick"), barrel);
    EXPECT_EQ(turret.eventBone("effect"), nullptr);

    // The copy goes on from frame 15 with a state of its own: half a second later it is at frame
    // 45, the bottom of the bob, while the first barrel stays up.
    Armature& copy = scene().addChild(cloneOf(turret));
    copy.resumePlaying();
    advance(0.5s);
    EXPECT_NEAR(copy.findBone("barrel")->y(), -4, 1e-6);
    EXPECT_EQ(barrel->y(), 4);
}

TEST_F(ArmatureTest, AHandlerMayStopRedirectOrRemoveItsArmature) {
    const std::pair<std::string_view, void (*)(Armature&)> reactions[] = {
        {"stop", [](Armature& a) { a.stop(); }},
        {"play another", [](Armature& a) { a.play("aim_1"); }},
        {"remove", [](Armature& a) { a.removeFromParent(); }},
        {"clear", [](Armature& a) { a.clearHandlers(); }},
    };
    for (const auto& [name, react] : reactions) {
        SCOPED_TRACE(name);
        Armature& turret = addTurret().play("fire");
        int events = 0;
        // This replaces the logging handler, so the log stays empty. After each reaction the rest
        // of the step must raise nothing: were it spent on aim_1, the tick at frame 30 would count
        // as a second event.
        turret.onFrameEvent(bind([&, react = react] {
            ++events;
            react(turret);
        }));
        animationCache().unload("turret");
        step(1s);
        EXPECT_EQ(events, 1);
        EXPECT_THAT(_log, IsEmpty());
        scene().removeAllChildren();
    }
}

TEST_F(ArmatureTest, SeveralFilesMakeOneArmatureAndWhatIsMissingStillCompletes) {
    test::addResource("elsewhere/turret.extra.armature",
                      "movement smoke 5\n  bone puff\n    emitter burst 3 picture dot.png");
    test::addResource("bones/sage/sage.skeleton", "movement talk 5");
    Armature& turret = addTurret().play("smoke");
    advanceFrames();
    EXPECT_EQ(turret.findBone("puff")->particles()->particleCount(), 3);
    EXPECT_TRUE(Skeleton::exists("bones/sage/sage.json"));
    EXPECT_FALSE(Skeleton::exists("turret"));

    const test::ExpectedErrors errors;
    turret.play("dance");
    advanceFrames();
    EXPECT_THAT(errors.messages(), ElementsAre("missing movement \"dance\""));
    // The movement smoke was replaced before its fifth frame, so this one entry comes from the
    // missing movement, which completes like any other and keeps nobody waiting.
    EXPECT_THAT(_log, ElementsAre("complete"));
}

TEST_F(ArmatureTest, MovementsPlayedAgainReuseTheirBonesAndParticlesAndAskForNoMemory) {
    test::addResource("elsewhere/turret.extra.armature",
                      "movement smoke 5\n  bone puff\n    emitter burst 3 picture dot.png");
    Armature& turret = scene().add<Armature>("some/where/turret.armature");
    const auto round = [&] {
        for (const auto* movement : {"fire", "smoke", "aim_3", "fire", "fire", "smoke"}) {
            turret.play(movement);
            step(0.3s);
        }
    };
    // The first round may allocate, as it makes the bones and particles that the measured round
    // has to find again. Both end on smoke, which has the bone puff.
    round();
    const Bone* puff = turret.findBone("puff");
    const auto allocations = test::allocationsOf(round);
    ASSERT_NE(puff, nullptr);
    EXPECT_EQ(turret.findBone("puff"), puff);
    if (!allocations)
        GTEST_SKIP() << "allocations are counted only under the address sanitizer";
    EXPECT_EQ(*allocations, 0u);
}

TEST_F(ArmatureTest, AMalformedFileNamesItsLine) {
    const std::pair<std::string_view, int> faults[] = {
        {"movement a 0", 1},
        {"movement a 9\nmovement a 9", 2},
        {"movement a 9\n  ghost spin 9", 2},
        {"movement a 9\n  bone b\n    scale 5: 1  2: 1", 3},
        {"movement a 9\n  bone b\n    event 10 late", 3},
        {"movement a 9\n    bone b\n  bone c", 3},
        {"# note\nbone b color #12345", 2},
        {"for n in 1..2\n  bone b at {n / 0} 0", 2},
        {"for n in 1..2\n  bone b", 2},
        {"macro m\n  use m\nuse m", 2},
        {"for n in 1..999999999999", 1},
    };
    for (const auto& [text, line] : faults)
        EXPECT_THAT([text = text] { ArmatureData().addFile(text, "f"); },
                    testing::ThrowsMessage<ParseError>(testing::StartsWith(fmt::format("f:{}:", line))))
            << text;
}

TEST_F(ArmatureTest, EveryFigureOfTheGameLoadsAndPlaysToItsEnd) {
    for (const std::string& name : animationCache().figureNames()) {
        const auto data =
            name.ends_with(".skeleton") ? animationCache().skeleton(name) : animationCache().armature(name);
        Armature& armature = scene().add<Armature>(data);
        for (const auto& [movement, clip] : data->movements) {
            // Repeat::Once makes looping movements end too, and one step of exactly the duration
            // must be enough.
            step(armature.play(movement, Repeat::Once).duration());
            EXPECT_FALSE(armature.isPlaying()) << movement;
        }
        armature.removeFromParent();
    }
}

} // namespace
} // namespace brim
