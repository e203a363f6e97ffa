/*
 * Checks the arithmetic for fitting a picture behind a square crop frame: its scale from the
 * slider, its size after quarter turns, and how far it may be moved. All of it serves one rule,
 * that the picture keeps covering the square.
 */
#include <gtest/gtest.h>

#include "app/rules/photoCrop.h"

namespace brim::rules {
namespace {

TEST(PhotoCrop, ThePictureNeverShrinksInsideTheSquare) {
    const Size narrow{100, 300};
    // The square's side is 140, so a width of 100 needs 140 / 100 = 1.4.
    EXPECT_DOUBLE_EQ(leastPhotoScale(narrow), 1.4);
    EXPECT_DOUBLE_EQ(leastPhotoScale({400, 600}), 1);
    EXPECT_DOUBLE_EQ(leastPhotoScale({}), 1);
    // The slider runs up to a scale of 1.5, so 93 percent means 1.395 and is raised to 1.4.
    for (const double percent : {0.0, 50.0, 93.0})
        EXPECT_DOUBLE_EQ(photoScale(percent, narrow), 1.4) << percent;
    EXPECT_DOUBLE_EQ(photoScale(100, narrow), 1.5);
    EXPECT_DOUBLE_EQ(photoScale(40, {400, 600}), 0.6);
    EXPECT_NEAR(photoSliderPercent(1.4), 93.33, 0.01);
    EXPECT_DOUBLE_EQ(photoSliderPercent(2), 100);
    // However the slider stands, the shorter side spans the square.
    for (double percent = 0; percent <= 100; percent += 0.5)
        EXPECT_GE(shownPhotoSize(narrow, photoScale(percent, narrow), 0).width, kCropSide - 1e-9) << percent;
}

TEST(PhotoCrop, AQuarterTurnSwapsTheSidesAndTheReach) {
    const Size shown = shownPhotoSize({200, 400}, 1, 90);
    EXPECT_EQ(shown, (Size{400, 200}));
    // Reach is half of what sticks out: (400 - 140) / 2 = 130 and (200 - 140) / 2 = 30.
    EXPECT_EQ(photoReach(shown), (Vec2{130, 30}));
    EXPECT_EQ(shownPhotoSize({200, 400}, 1, 180), (Size{200, 400}));
    EXPECT_EQ(shownPhotoSize({200, 400}, 2, 270), (Size{800, 400}));
    EXPECT_EQ(photoReach({100, 100}), (Vec2{0, 0}));
}

TEST(PhotoCrop, AMoveThatWouldUncoverTheSquareKeepsThatAxis) {
    const Vec2 reach{130, 30};
    // y would become 35, past 30, so it stays at 20 instead of stopping at the edge, while x still
    // moves.
    EXPECT_EQ(draggedPhotoOffset({0, 20}, {15, 15}, reach), (Vec2{15, 20}));
    EXPECT_EQ(draggedPhotoOffset({120, 0}, {15, -30}, reach), (Vec2{120, -30}));
    EXPECT_EQ(draggedPhotoOffset({0, 0}, {-130, 0}, reach), (Vec2{-130, 0}));
    // After a turn or a zoom, what lies outside comes back to the edge.
    EXPECT_EQ(clampedPhotoOffset({-200, 50}, reach), (Vec2{-130, 30}));
    EXPECT_EQ(clampedPhotoOffset({10, -5}, reach), (Vec2{10, -5}));
}

} // namespace
} // namespace brim::rules
