/*
 * Runs particle effects written as short texts and checks how many particles live and where they
 * are drawn. The fixture makes a scene of 200 by 200 with one picture, and add() puts the given
 * settings on an emitter line that uses it. Counts follow from rate, life and time, places from
 * single pixels. The last test goes through the particle files in the resource folder.
 */
#include "platform/particle/ParticleSystem.h"

#include <gmock/gmock.h>

#include "platform/base/Files.h"
#include "platform/particle/MotionStreak.h"
#include "tests/support/SceneTest.h"

namespace brim {
namespace {

class ParticleSystemTest : public test::SceneTest {
protected:
    ParticleSystemTest() : SceneTest({.designSize{200, 200}}) { addPicture("dot.png"); }

    static ParticleSystem& add(Node& parent, std::string_view settings) {
        const auto text = fmt::format("emitter {}\n  picture dot.png", settings);
        return parent.add<ParticleSystem>(make<ParticleEffect>(ParticleEffect::parse(text, "f")));
    }
};

TEST_F(ParticleSystemTest, StopsWhileTheLiveOnesFinishAndRestartsFromAPool) {
    // A strong reference, as the system has to outlive its removal from the scene below.
    const auto system = refOf(add(scene(), "rate 100 life 1"));
    step(1h);
    // However long the step, a particle lives 1 s and 100 arrive in a second, so about 100 are
    // alive.
    EXPECT_NEAR(system->particleCount(), 100, 1);
    system->stop();
    advance(0.5s);
    EXPECT_NEAR(system->particleCount(), 50, 1);

    system->removeFromParent();
    scene().addChild(system).restart();
    advance(0.2s);
    // The restart begins from nothing: 0.2 s at 100 a second gives 20. Had the 50 old ones stayed,
    // 30 of them would still be alive as well.
    EXPECT_NEAR(system->particleCount(), 20, 1);
}

TEST_F(ParticleSystemTest, ADelayedBurstRemovesItselfOnlyWhenItIsOver) {
    // A Handle does not keep its node alive, and it turns false once the node is gone.
    const Handle<ParticleSystem> system = add(scene(), "burst 7 delay 0.5 life 1");
    system->removeWhenDone();
    advance(0.4s);
    // An empty system that still waits for its delay does not count as done.
    EXPECT_EQ(system->particleCount(), 0);
    advance(1s);
    // At 1.4 s the burst of 0.5 s is 0.9 s old and complete; at 1.6 s its life of 1 s is over.
    EXPECT_EQ(system->particleCount(), 7);
    advance(0.2s);
    EXPECT_FALSE(system);
}

TEST_F(ParticleSystemTest, ThePositionTypeDecidesWhatAParticleMovesWith) {
    // The particle is born at (10, 10) in a map of scale 2, so at (20, 20) in the world. The
    // system then moves to x 50 and the map up by 100. Free stays, Relative goes with the map to
    // (20, 120), and Grouped goes with the system too, to (2 * 50, 120).
    const std::pair<ParticlePosition, Vec2> cases[] = {{ParticlePosition::Free, {20, 20}},
                                                       {ParticlePosition::Relative, {20, 120}},
                                                       {ParticlePosition::Grouped, {100, 120}}};
    for (const auto& [type, place] : cases) {
        Node& map = scene().add();
        map.setScale(2);
        ParticleSystem& system = add(map, "burst 1 life 9");
        system.setPositionType(type);
        system.setPosition(10, 10);
        system.setScaleX(-1);
        advanceFrames();
        system.setX(50);
        map.setY(100);
        EXPECT_EQ(pixelAt(place), kWhite) << static_cast<int>(type);
        map.removeFromParent();
    }
}

TEST_F(ParticleSystemTest, AMirroredSystemShootsTheOtherWay) {
    ParticleSystem& system = add(scene(), "burst 1 life 9 direction 90 speed 60");
    system.setPosition(100, 100);
    system.setScaleX(-1);
    advance(1s);
    // After 1 s at speed 60 it is 60 to the left of 100; unmirrored it would be at 160.
    EXPECT_EQ(pixelAt({40, 100}), kWhite);
}

TEST_F(ParticleSystemTest, AStreakLiesAlongTheWayAndFades) {
    auto& streak = scene().add<MotionStreak>("dot.png", 20, 1s);
    for (int x = 0; x <= 180; x += 20) {
        streak.setPosition(x, 100);
        advanceFrames();
    }
    // The pixel lies 4 beside the path, within a streak 20 wide. It has begun to fade, so it is
    // bright but not quite white.
    EXPECT_GT(pixelAt({90, 104}).r, 200);
    advance(1.1s);
    EXPECT_EQ(pixelAt({90, 104}).r, 0);
}

TEST_F(ParticleSystemTest, AMalformedFileNamesItsLine) {
    // Each text has its fault on the second line, whether that is the emitter's own line or a
    // setting under it.
    for (const std::string_view text : {"\nemitter rate 5", "emitter\n  life 2..1", "emitter\n  colour #ffffff",
                                        "\nposition loose", "\nemitter rate 1e9 picture dot.png"})
        EXPECT_THAT([&] { ParticleEffect::parse(text, "f"); },
                    testing::ThrowsMessage<ParseError>(testing::StartsWith("f:2:")))
            << text;
}

TEST_F(ParticleSystemTest, EveryFileOfTheGameGivesOffSomething) {
    const auto folder = files::defaultResourceFolder();
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.path().extension() != kParticleSuffix)
            continue;
        auto& system = scene().add<ParticleSystem>(entry.path().lexically_relative(folder).string());
        // Allows a delayed emitter up to 120 frames, and goes on as soon as one particle lives.
        for (int frame = 0; frame < 120 && system.particleCount() == 0; ++frame)
            advanceFrames();
        EXPECT_GT(system.particleCount(), 0) << entry.path();
        system.removeFromParent();
    }
}

} // namespace
} // namespace brim
