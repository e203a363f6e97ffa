#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "app/rules/benefits.h"

namespace brim::rules {
namespace {

/// The interval that each step of a spin waits, until it stops on the prize, `prizeAt` slow steps into its end.
std::vector<int> spinTo(int prizeAt) {
    WheelSpin spin;
    std::vector<int> waits;
    int slowAtEnd = 0;
    for (int step = 0; step < 1000; ++step) {
        waits.push_back(spin.intervalMs);
        const bool isAtEnd = !spin.isSpeedingUp && spin.intervalMs == WheelSpin::kSlowestMs;
        if (stepWheel(spin, isAtEnd && ++slowAtEnd == prizeAt))
            return waits;
    }
    ADD_FAILURE() << "the spin never stopped";
    return waits;
}

TEST(WheelSpin, SpeedsUpCirclesTenTurnsSlowsDownAndStopsOnThePrize) {
    const std::vector<int> waits = spinTo(3);
    const auto firstFast = std::ranges::find(waits, WheelSpin::kFastestMs) - waits.begin();
    EXPECT_EQ(firstFast, 19);
    EXPECT_EQ(std::ranges::count(waits, WheelSpin::kFastestMs), 120);
    int slowingDown = 0;
    for (size_t step = 1; step < waits.size(); ++step)
        slowingDown += waits[step] > waits[step - 1] ? 1 : 0;
    EXPECT_EQ(slowingDown, 15);
    // The first step, and the three at the end that reach the prize.
    EXPECT_EQ(std::ranges::count(waits, WheelSpin::kSlowestMs), 1 + 3);
}

TEST(WheelSpin, SpeedingUpLandsOnTheFastestStepExactly) {
    WheelSpin spin;
    for (int step = 0; step < 19; ++step)
        stepWheel(spin, false);
    EXPECT_EQ(spin.intervalMs, WheelSpin::kFastestMs);
    EXPECT_TRUE(spin.isSpeedingUp);
}

TEST(WheelSpin, NeverStopsBeforeItHasSlowedDown) {
    WheelSpin spin;
    for (int step = 0; step < 150; ++step)
        EXPECT_FALSE(stepWheel(spin, true)) << step;
}

} // namespace
} // namespace brim::rules
