#include <gtest/gtest.h>

#include "app/modules/map/Drawers.h"
#include "platform/base/Scheduler.h"

namespace brim::worldMap {
namespace {

/// The longest frame that the main loop lets the game hear, however long the frame was.
constexpr Seconds kHeardFrame = 250ms;

struct MarchClock : testing::Test, Owner {
    ManualClock clock;
    Scheduler frames;
    LineEntry entry;

    MarchClock() {
        entry.data.nAllTime = 60;
        entry.targetrPosition = {0, 0};
        entry.endPos = {1000, 0};
        frames.everyFrame(bind([this](Seconds) { entry.followClock(); }));
    }

    /// A busy phone: each frame the clock runs on by `frame`, the game hears at most a quarter of a second of it.
    void runFrames(int count, Seconds frame) {
        for (int i = 0; i < count; ++i) {
            clock.advance(frame);
            frames.update(std::min(frame, kHeardFrame));
        }
    }
};

TEST_F(MarchClock, TheFleetKeepsToTheClockThroughFramesCutShort) {
    entry.setElapsed(12);
    runFrames(40, 1s);
    EXPECT_DOUBLE_EQ(entry.elapsed, 52);
    // Where the march's eight seconds left put it, fading out over its last steps.
    const double fadeOut = mapConfig::alphaBackJiangeTime.count();
    EXPECT_NEAR(LineDrawer::computeNowPos(entry, fadeOut).x, 1000 * 52 / (60 - fadeOut), 1e-9);
    // It stops at its whole time, and not beyond.
    runFrames(20, 1s);
    EXPECT_DOUBLE_EQ(entry.elapsed, 60);
}

TEST_F(MarchClock, ANewSettingRestartsFromTheServersTime) {
    entry.setElapsed(30);
    runFrames(4, 2.5s);
    EXPECT_DOUBLE_EQ(entry.elapsed, 40);
    // The battle hands the fleet back as a march home, which starts at once.
    entry.data.nAllTime = 25;
    entry.setElapsed(0);
    EXPECT_DOUBLE_EQ(entry.elapsed, 0);
    runFrames(30, 1.0 / 60 * 1s);
    EXPECT_NEAR(entry.elapsed, 0.5, 1e-9);
}

} // namespace
} // namespace brim::worldMap
