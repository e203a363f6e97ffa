/*
 * Pins headings, beam placement and Bezier curves to worked numbers. The curves draw on a seeded
 * Random, so the parts checked exactly are those expected to be fixed, and the rest are held to
 * bounds.
 */
#include <gtest/gtest.h>

#include "app/util/battleMath.h"

namespace brim::battleMath {
namespace {

TEST(BattleMath, HeadingsOfShotsAndLines) {
    EXPECT_DOUBLE_EQ(getJiaodu({0, 0}, {10, 10}), 315);
    EXPECT_DOUBLE_EQ(getJiaodu({0, 0}, {10, -10}), 45);
    EXPECT_DOUBLE_EQ(getJiaodu({0, 0}, {10, -10}, true), 135);
    EXPECT_DOUBLE_EQ(getJiaodu({0, 0}, {10, 0}, true), 0);
    // Two equal points have no direction, yet each function still returns a fixed heading for
    // them: 90 here, 270 from getLineJiaodu.
    EXPECT_DOUBLE_EQ(getJiaodu({0, 0}, {0, 0}), 90);
    EXPECT_DOUBLE_EQ(getLineJiaodu({0, 0}, {0, 10}), 90);
    EXPECT_DOUBLE_EQ(getLineJiaodu({0, 0}, {10, 10}), 135);
    EXPECT_DOUBLE_EQ(getLineJiaodu({0, 0}, {0, 0}), 270);
    // The distance is 500, from sides of 300 and 400, and 500 * 0.0006 = 0.3.
    EXPECT_NEAR(getDTByTwoPosByLength({0, 0}, {300, 400}, 0.0006), 0.3, 1e-12);

    const Line beam = rotateLine({100, 20}, {0, 0}, {0, 100});
    EXPECT_DOUBLE_EQ(beam.rotation, 270);
    EXPECT_NEAR(beam.scaleX, 100 / std::sqrt(10100.0), 1e-12);
    EXPECT_EQ(beam.position, Vec2(0, 50));
}

TEST(BattleMath, CurvesSwingToEachSideInTurn) {
    Random random(5);
    const auto [first, next] = computeBeizer({0, 0}, {0, 300}, true, false, random);
    EXPECT_FALSE(next);
    EXPECT_EQ(first.c1.x, 50);
    EXPECT_GE(first.c2.y, 50);
    // Passing the returned flag back in is what alternates the sides: c1.x goes from 50 to -50.
    const auto [mirrored, after] = computeBeizer({0, 0}, {0, 300}, next, true, random);
    EXPECT_TRUE(after);
    EXPECT_EQ(mirrored.c1.x, -50);
    EXPECT_LE(mirrored.c1.y, -25);
    const auto missile = computeBeizerMissle({10, 10}, {110, 410}, false, random).first;
    // Curve points are offsets from the start: (110, 410) - (10, 10) = (100, 400).
    EXPECT_EQ(missile.endPos, Vec2(100, 400));
    EXPECT_EQ(missile.c2.x, 50);
}

} // namespace
} // namespace brim::battleMath
