/*
 * Checks map arithmetic: tile ids and labels, the screen position of tiles, the spiral layout of
 * servers, and ship headings and curves. The server list test also goes through GlobalVar, which
 * supplies the own server's id and receives its cell.
 */
#include <gtest/gtest.h>

#include "app/config/GlobalVar.h"
#include "app/util/ServerGrid.h"
#include "app/util/flight.h"
#include "app/util/tiles.h"

namespace brim::utils {
namespace {

std::vector<proto::ServerItem> servers(int count) {
    std::vector<proto::ServerItem> list;
    for (int id = 1; id <= count; ++id)
        list.push_back({.ID = id});
    return list;
}

TEST(Tiles, GoToTextAndBack) {
    EXPECT_EQ(getPosStr(Tile{7, 9}.id()), "X:007, Y:009");
    // An id is x * 10000 + y, so 10001000 is tile (1000, 1000).
    EXPECT_EQ(parsePosLabel(getPosStr(10001000)), (Tile{1000, 1000}));
    EXPECT_EQ(parsePosLabel("X:12  Y:34"), (Tile{12, 34}));
    // A missing part, a letter or a number too large for an int gives no tile.
    for (const char* label : {"", "X:12", "X:a Y:3", "X:1 Y:99999999999"})
        EXPECT_FALSE(parsePosLabel(label)) << label;
}

TEST(Tiles, LieInADiamond) {
    const Vec2 top(1001 * 128, 1001 * 128 - 64);
    EXPECT_EQ(computeCoord(top), (Tile{1, 1}));
    // One step in x moves 128 right and 64 down in y; one step in the tile's y moves 128 left and
    // also 64 down.
    EXPECT_EQ(computeCoord(top + Vec2(128, -64)), (Tile{2, 1}));
    EXPECT_EQ(computeCoord(top + Vec2(-128, -64)), (Tile{1, 2}));
}

TEST(ServerGrid, SpiralsOutOfTheMiddle) {
    // The side is the smallest odd number whose square holds the count, and at least 1: 10 servers
    // need 5, as 3 * 3 = 9.
    for (const auto& [count, side] : {std::pair{0, 1}, {1, 1}, {2, 3}, {9, 3}, {10, 5}, {26, 7}})
        EXPECT_EQ(ServerGrid(servers(count)).side(), side) << count;

    const ServerGrid grid(servers(9));
    const int expected[3][3] = {{3, 4, 5}, {2, 1, 6}, {9, 8, 7}};
    // Rows and columns count from 1: cell 5 is row 2, column 3, and holds server 6.
    for (int cell = 0; cell < 9; ++cell)
        EXPECT_EQ(grid.at({cell / 3 + 1, cell % 3 + 1})->ID, expected[cell / 3][cell % 3]);
    EXPECT_FALSE(grid.at({0, 1}));

    GlobalVar run;
    run.ConnectServerID = 10;
    getServerList(servers(10));
    getServerList(servers(3));
    EXPECT_EQ(std::pair(run.mcRow, run.mcCol), std::pair(4, 1)) << "a list without it leaves the own kingdom's cell";
}

TEST(Flight, HeadingsAndFlags) {
    // Headings fall into eighths of 45 degrees, and an edge belongs to the lower one. The
    // numbering wraps from 8 to 1.
    EXPECT_EQ(mapShipAnim(67.5, mapConfig::heroLine), "mapship_gunship_8"); // the edge of the eighth
    EXPECT_EQ(mapShipAnim(68, mapConfig::laserLine), "mapship_lasership_1");
    EXPECT_EQ(mapShipAnim(0, mapConfig::tropedoLine), "mapship_tropedoship_7");
    EXPECT_EQ(getRobotShipAnim(200), 4);
    EXPECT_EQ(getRobotShipAnim(200 + 720), 4);
    // The decimal digits are read from the right, and those beyond the eighth are left out.
    EXPECT_EQ(jiexiMoveLineTroop(1'117'654'321), (std::array{1, 2, 3, 4, 5, 6, 7, 1}));
}

TEST(Flight, CurvesBendTheRightWay) {
    const Vec2 from(10, 10), to(110, 60);
    const BezierLeg icon = computeRes(from, to, true), missile = computeBeizerMissle(from, to, false);
    EXPECT_EQ(icon.endPos, to - from);
    EXPECT_TRUE(icon.c1.x <= -20 && icon.c2.x <= -20 && icon.c1.y >= 20 && icon.c2.y >= 100);
    EXPECT_TRUE(missile.c1.x > 0 && missile.c1.y < 0);

    Vec2 travelled;
    for (const BezierLeg& leg : computeBeizer(from, to, false))
        travelled += leg.endPos;
    // Each leg ends at an offset from its own start, so a sum of zero means the flight returns.
    EXPECT_EQ(travelled, Vec2());
}

} // namespace
} // namespace brim::utils
