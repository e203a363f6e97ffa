/*
 * Checks the small map of the kingdom: the conversion between tiles and points on its diamond in
 * both directions, the limits on moving it, the line between a drag and a tap, and the
 * neighbouring kingdoms its arrows lead to. The two conversions must agree, since a tap on a
 * marker has to lead back to its tile.
 */
#include "app/rules/miniMap.h"

#include <gtest/gtest.h>

namespace brim::rules {
namespace {

TEST(MiniMap, TilesLieOnTheDiamond) {
    struct Case {
        Tile tile;
        Vec2 point;
    };
    // A step in x goes 1125/1001 right and 1125/2002 down, a step in y as far left and down. Tile
    // 0,0 is thus the top corner, and 1000,1000 ends about 1.1 above the bottom.
    const Case cases[] = {
        {{0, 0}, {1125, 1125}},
        {{1000, 0}, {1125 + 1000 * 1125.0 / 1001, 1125 - 1000 * 1125.0 / 2002}},
        {{0, 1000}, {1125 - 1000 * 1125.0 / 1001, 1125 - 1000 * 1125.0 / 2002}},
        {{1000, 1000}, {1125, 1125 - 2000 * 1125.0 / 2002}},
    };
    for (const auto& [tile, point] : cases) {
        const Vec2 on = convertToMapPos(tile);
        EXPECT_NEAR(on.x, point.x, 1e-9) << tile.x << "," << tile.y;
        EXPECT_NEAR(on.y, point.y, 1e-9) << tile.x << "," << tile.y;
    }
}

TEST(MiniMap, APointNamesTheTileUnderItAndOnlyOnTheMap) {
    EXPECT_EQ(returnBigMap({1125, 1125}), (Tile{0, 0}));
    // Halfway down, x + y is 1001 and x - y is 0, so both are 500.5 and round up to 501.
    EXPECT_EQ(returnBigMap({1125, 562.5}), (Tile{501, 501}));
    // The box's top-left corner is (-500, 501), off the map; so is anything above or below the band.
    EXPECT_EQ(returnBigMap({0, 1125}), std::nullopt);
    EXPECT_EQ(returnBigMap({1125, 1126}), std::nullopt);
    EXPECT_EQ(returnBigMap({1125, -1}), std::nullopt);
    // The bottom corner's tile has a coordinate of 1001.
    EXPECT_EQ(returnBigMap({1125, 0}), std::nullopt);
}

TEST(MiniMap, AMarkerAndATapOnItAgreeUpToRounding) {
    for (const Tile tile : {Tile{1, 1}, Tile{312, 640}, Tile{999, 3}, Tile{500, 500}, Tile{1000, 1000}}) {
        const std::optional<Tile> back = returnBigMap(convertToMapPos(tile));
        ASSERT_TRUE(back.has_value()) << tile.x << "," << tile.y;
        // Rounding on the way back may land on the next tile, so one tile of difference is allowed
        // on each axis.
        EXPECT_LE(std::abs(back->x - tile.x), 1) << tile.x << "," << tile.y;
        EXPECT_LE(std::abs(back->y - tile.y), 1) << tile.x << "," << tile.y;
    }
}

TEST(MiniMap, TheNodeIsKeptOverTheScreen) {
    // The lower limit for y depends on the screen's height, 1136 - 650 = 486 here and 960 - 650 =
    // 310 below, while the upper one stays 650. x is held between -485 and 1125.
    EXPECT_EQ(clampMiniMapCentre({0, 400}, 1136), (Vec2{0, 486}));
    EXPECT_EQ(clampMiniMapCentre({-900, 900}, 1136), (Vec2{-485, 650}));
    EXPECT_EQ(clampMiniMapCentre({1300, 0}, 960), (Vec2{1125, 310}));
}

TEST(MiniMap, AShortLastStepEndsAsATap) {
    const double speed = 12;
    EXPECT_FALSE(isMiniMapDrag({0, 0}, speed));
    // Each axis is judged alone: 0.8 * 12 = 9.6 stays under 10 on both, though the diagonal would
    // be about 13.6. Exactly 10 counts as a drag.
    EXPECT_FALSE(isMiniMapDrag({0.8, -0.8}, speed));
    EXPECT_TRUE(isMiniMapDrag({10 / speed, 0}, speed));
    EXPECT_TRUE(isMiniMapDrag({0, -4}, speed));
}

TEST(MiniMap, TheArrowsNameTheKingdomsBesideTheOneOnView) {
    std::vector<proto::ServerItem> servers;
    for (int id = 1; id <= 9; ++id)
        servers.push_back({.ID = static_cast<int16_t>(id), .sName = "K" + std::to_string(id)});
    const ServerGrid grid(servers);
    // The result of at() is dereferenced unchecked, so this may be asked only for cells that hold
    // a kingdom.
    const auto idAt = [&](ServerGrid::Cell cell) { return grid.at(cell)->ID; };
    // 0 stands for an edge without a neighbour, which is free to use because the IDs start at 1.
    // The edges come in the order row before, column before, row after, column after.
    const auto ids = [](const std::array<const proto::ServerItem*, 4>& beside) {
        std::array<int, 4> found{};
        for (size_t edge = 0; edge < beside.size(); ++edge)
            found[edge] = beside[edge] ? beside[edge]->ID : 0;
        return found;
    };
    // The first kingdom stands in the middle, with a neighbour on every edge.
    const ServerGrid::Cell middle = *grid.find(1);
    EXPECT_EQ(ids(miniMapNeighbours(grid, 1)),
              (std::array<int, 4>{idAt({middle.row - 1, middle.column}), idAt({middle.row, middle.column - 1}),
                                  idAt({middle.row + 1, middle.column}), idAt({middle.row, middle.column + 1})}));
    // At the top-left corner only the row below and the column after hold one.
    const int corner = idAt({1, 1});
    EXPECT_EQ(ids(miniMapNeighbours(grid, corner)), (std::array<int, 4>{0, 0, idAt({2, 1}), idAt({1, 2})}));
    // A kingdom that is not in the grid has no neighbours, rather than those of some default cell.
    EXPECT_EQ(ids(miniMapNeighbours(grid, 77)), (std::array<int, 4>{}));
}

} // namespace
} // namespace brim::rules
