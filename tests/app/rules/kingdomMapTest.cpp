#include "app/rules/kingdomMap.h"

#include <gtest/gtest.h>

namespace brim::rules {
namespace {

constexpr Size kPhone{640, 1136};

TEST(KingdomMap, OneKingdomStandsInTheMiddleOfAPlaneThatCannotMove) {
    const KingdomPlane plane(1, kPhone);
    EXPECT_EQ(plane.size(), kPhone);
    EXPECT_EQ(plane.cellCentre(1, 1), Vec2(320, 568));
    EXPECT_EQ(plane.centredOn(1, 1), Vec2(0, 0));
    EXPECT_EQ(plane.clamp({-50, 80}), Vec2(0, 0));
}

TEST(KingdomMap, CellsStandFromTheTopLeftWithinTheMargin) {
    const KingdomPlane plane(5, kPhone);
    EXPECT_EQ(plane.size(), Size(2000, 2000));
    EXPECT_EQ(plane.cellCentre(1, 1), Vec2(360, 1640));
    EXPECT_EQ(plane.cellCentre(5, 5), Vec2(1640, 360));
    // The middle is centred; a corner only as far as the plane still covers the screen.
    EXPECT_EQ(plane.centredOn(3, 3), Vec2(320 - 1000, 568 - 1000));
    EXPECT_EQ(plane.centredOn(1, 1), Vec2(-40, 1136 - 2000));
    EXPECT_EQ(plane.clamp({100, -5000}), Vec2(0, 1136 - 2000));
}

TEST(KingdomMap, TheWindowHoldsAScreenAndAMarginOfCells) {
    const KingdomPlane big(21, kPhone); // 441 kingdoms
    struct Case {
        Vec2 offset;
        CellWindow window;
    };
    const Case cases[]{
        // At the top left: columns from 0, which is empty.
        {{0, 1136 - big.size().height}, {.firstRow = 1, .firstColumn = -1, .lastRow = 6, .lastColumn = 3}},
        // At the bottom right the first row is held so that the window stays in the grid.
        {{640 - big.size().width, 0}, {.firstRow = 16, .firstColumn = 19, .lastRow = 21, .lastColumn = 21}},
        {big.centredOn(11, 11), {.firstRow = 8, .firstColumn = 9, .lastRow = 13, .lastColumn = 13}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(cellWindow(big, kPhone, c.offset), c.window) << c.offset.x << "," << c.offset.y;

    // A small grid is never wider than itself.
    const KingdomPlane small(3, kPhone);
    const CellWindow all = cellWindow(small, kPhone, small.centredOn(2, 2));
    EXPECT_EQ(all.lastRow - all.firstRow + 1, 3);
    EXPECT_TRUE(all.contains(1, 1) && all.contains(3, 3));
}

TEST(KingdomMap, TheBackdropMovesByWholeTilesAndCoversTheScreen) {
    for (const double shift : {0.0, -1.0, -639.0, -640.0, -1500.0}) {
        const Vec2 start = backdropShift({shift, shift});
        EXPECT_EQ(std::fmod(start.x, kKingdomBackdropTile), 0);
        EXPECT_LE(start.x, -shift) << shift;
        EXPECT_GE(start.x + backdropTiles(kPhone).width * kKingdomBackdropTile, -shift + kPhone.width) << shift;
        EXPECT_LE(start.y, -shift) << shift;
        EXPECT_GE(start.y + backdropTiles(kPhone).height * kKingdomBackdropTile, -shift + kPhone.height) << shift;
    }
    EXPECT_EQ(backdropTiles(kPhone), Size(4, 5));
}

} // namespace
} // namespace brim::rules
