#include "app/modules/map/geometry.h"

#include <gtest/gtest.h>

#include <set>

namespace brim::worldMap {
namespace {

constexpr Size kPhone{640, 1136};

TEST(WorldMapGeometry, TilesAndPointsConvertBothWays) {
    EXPECT_EQ(tileToPosition({0, 0}), Vec2(128000, 128000));
    EXPECT_EQ(tileToPosition({1000, 1000}), Vec2(128000, 0));
    EXPECT_EQ(tileToPosition({1000, 0}), Vec2(256000, 64000));
    for (const Tile tile : {Tile{0, 0}, Tile{500, 500}, Tile{1000, 3}, Tile{7, 999}}) {
        EXPECT_EQ(tileUnder(tileCentre(tile)), tile) << tile.x << "," << tile.y;
        // The other form names the tile a row further down.
        EXPECT_EQ(pixelToTile(tileCentre(tile)), (Tile{tile.x + 1, tile.y + 1}));
    }
    // Beyond the diamond the tiles go on, unclamped.
    EXPECT_EQ(tileUnder(tileCentre({0, 0}) + Vec2(0, 128)), Tile(-1, -1));
}

TEST(WorldMapGeometry, ACentredTileLiesInTheMiddleOfTheScreen) {
    for (const double scale : {1.0, 0.4}) {
        const View view{centredOn({300, 700}, kPhone, scale), scale, kPhone};
        EXPECT_EQ(view.toScreen(tileCentre({300, 700})), kPhone.center());
        EXPECT_EQ(tileUnder(view.toMap(kPhone.center())), Tile(300, 700));
    }
}

TEST(WorldMapGeometry, TheCentreTileFollowsTheView) {
    const View view{centredOn({420, 611}, kPhone), 1, kPhone};
    // The centre point lies a little below and right of the middle, on the next row.
    EXPECT_EQ(view.centreTile(), Tile(421, 611));
    EXPECT_EQ(shownCoordinates(view), Tile(420, 611));
    // Beyond the map's top corner the panel shows 1.
    EXPECT_EQ(shownCoordinates({centredOn({0, 0}, kPhone) + Vec2(0, -300), 1, kPhone}), Tile(1, 1));
    const Rect kept = view.keptArea();
    EXPECT_EQ(kept.size(), Size(3840, 6400));
    EXPECT_EQ(kept.center(), view.centrePoint());
}

TEST(WorldMapGeometry, TheCoordinatesNameTheTileUnderTheMiddleAtAnyZoom) {
    // Points across one tile's diamond, near its edges, at the zooms a pinch reaches.
    const Tile tile{487, 519};
    for (const double scale : {1.0, 0.99, 0.62, 0.5, 0.4}) {
        for (const Vec2 inside : {Vec2(0, 0), Vec2(0, 60), Vec2(0, -60), Vec2(120, 0), Vec2(-120, 0), Vec2(60, 28)}) {
            // The map moved so that this point of the tile lies under the middle of the screen.
            const Vec2 position = kPhone.center() - (tileCentre(tile) + inside) * scale;
            EXPECT_EQ(shownCoordinates({position, scale, kPhone}), tile) << scale << " " << inside.x << "," << inside.y;
        }
    }
}

TEST(WorldMapGeometry, StepsStopAtThePositionBounds) {
    const View view{{200, 250}, 1, kPhone};
    const Step step = clampStep(view, {100, 100});
    EXPECT_EQ(step.position, Vec2(256, 292));
    EXPECT_EQ(step.applied, Vec2(56, 42));
}

TEST(WorldMapGeometry, AViewOutsideTheCornerBoundsMayStillComeBack) {
    // Centred on the left edge, the corner tile lies far out on x.
    const View edge{centredOn({0, 500}, kPhone), 1, kPhone};
    ASSERT_LT(edge.cornerTile().x, 5);
    const Vec2 inwards(-400, 200), outwards(400, -200);
    EXPECT_TRUE(clampStep(edge, inwards).isAllowed);
    EXPECT_FALSE(clampStep(edge, outwards).isAllowed);
    // A view in range is refused a step that would leave it.
    const View inside{centredOn({500, 500}, kPhone), 1, kPhone};
    EXPECT_TRUE(clampStep(inside, outwards).isAllowed);
    // Opened at the bottom of the map on a tall screen, the corner row lies past 1006.
    const View bottom{centredOn({500, 1000}, kPhone), 1, kPhone};
    EXPECT_GT(bottom.cornerTile().y, 1006);
    EXPECT_TRUE(clampStep(bottom, {0, 60}).isAllowed);
}

TEST(WorldMapGeometry, ASegmentTouchesARectangleItCrosses) {
    const Rect rect(0, 0, 100, 100);
    EXPECT_TRUE(segmentTouches({50, 50}, {500, 500}, rect));    // one end inside
    EXPECT_TRUE(segmentTouches({-50, 50}, {150, 50}, rect));    // both outside, crossing
    EXPECT_FALSE(segmentTouches({-50, 150}, {150, 350}, rect)); // wholly outside
    EXPECT_FALSE(segmentTouches({200, 200}, {200, 200}, rect)); // a point outside
    EXPECT_TRUE(segmentTouches({-10, 110}, {110, -10}, rect));  // across a corner
}

TEST(WorldMapGeometry, TheBorderShowsOnTheEdgesThatTheViewComesNear) {
    EXPECT_TRUE(borderPieces({500, 500}).empty());
    // The far column shows from 993 on, the far row only beyond 1000.
    EXPECT_EQ(borderPieces({993, 500}).size(), 13u);
    EXPECT_TRUE(borderPieces({500, 1000}).empty());
    EXPECT_EQ(borderPieces({500, 1001}).size(), 13u);
    // Near a corner both edges show, and tile (0, 0) has a piece on each: their keys differ.
    const auto corner = borderPieces({3, 5});
    std::set<int64_t> keys;
    for (const BorderPiece& piece : corner)
        keys.insert(piece.key());
    EXPECT_EQ(keys.size(), corner.size());
    const auto onTop = std::ranges::count_if(corner, [](const auto& p) { return p.edge == BorderPiece::Edge::Top; });
    EXPECT_GT(onTop, 0);
    EXPECT_LT(onTop, static_cast<long>(corner.size()));
}

TEST(WorldMapGeometry, TheArrowHomeIsRaisedByAQuarterScreenLessATileAndAHalf) {
    const Tile home{480, 520};
    for (const double scale : {1.0, 0.5}) {
        const View centred{centredOn(home, kPhone, scale), scale, kPhone};
        const Vec2 homeOrigin = centred.origin();
        const Vec2 lift(kPhone.width / 4 - 128 * scale * scale, kPhone.height / 4 - 192 * scale * scale);
        EXPECT_NEAR(homeVector(centred, homeOrigin).x, lift.x, 1e-9);
        EXPECT_NEAR(homeVector(centred, homeOrigin).y, lift.y, 1e-9);
        // Moved away, the vector follows the base's place on the screen.
        const View moved{centred.position + Vec2(-300, 500), scale, kPhone};
        const Vec2 onScreen = moved.toScreen(tileCentre(home)) - kPhone.center();
        EXPECT_NEAR(homeVector(moved, homeOrigin).x, onScreen.x + lift.x, 1e-9);
        EXPECT_NEAR(homeVector(moved, homeOrigin).y, onScreen.y + lift.y, 1e-9);
    }
}

} // namespace
} // namespace brim::worldMap
