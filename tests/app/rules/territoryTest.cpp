#include "app/rules/territory.h"

#include <gtest/gtest.h>

namespace brim::rules {
namespace {

constexpr int kOurs = 7;
constexpr int kTheirs = 9;

TEST(Territory, ACastleHoldsTwelveTilesSquareAndWinsOverAFlag) {
    const TileOwners owners = territoryOwners({{Tile(100, 100).id(), kOurs}}, {{Tile(106, 100).id(), kTheirs}});
    EXPECT_EQ(owners.at(Tile(94, 94).id()), kOurs);
    EXPECT_EQ(owners.at(Tile(105, 105).id()), kOurs);
    EXPECT_FALSE(owners.contains(Tile(93, 100).id()));
    // The flag's square overlaps the castle's; the castle keeps its tiles.
    EXPECT_EQ(owners.at(Tile(104, 100).id()), kOurs);
    EXPECT_EQ(owners.at(Tile(108, 100).id()), kTheirs);
    // At the edge the square is clipped.
    EXPECT_EQ(territoryOwners({{Tile(0, 0).id(), kOurs}}, {}).size(), 36u);
}

TEST(Territory, ACastleNeedsGroundThatIsNoOneElses) {
    const TileOwners owners = territoryOwners({{Tile(200, 200).id(), kTheirs}}, {});
    EXPECT_TRUE(CanBuild(Site::Castle, {300, 300}, kOurs, owners));
    EXPECT_FALSE(CanBuild(Site::Castle, {211, 200}, kOurs, owners)); // reaches their tile 205
    EXPECT_TRUE(CanBuild(Site::Castle, {212, 200}, kOurs, owners));
    EXPECT_TRUE(CanBuild(Site::Castle, {205, 200}, kTheirs, owners)); // their own ground
    EXPECT_FALSE(CanBuild(Site::Castle, {512, 500}, kOurs, owners));  // reaches the throne's square
    EXPECT_TRUE(CanBuild(Site::Castle, {513, 500}, kOurs, owners));
    EXPECT_FALSE(CanBuild(Site::Castle, {300, 300}, 0, owners)); // without an alliance
}

TEST(Territory, AFlagHasToTouchItsOwnTerritory) {
    const TileOwners owners = territoryOwners({{Tile(200, 200).id(), kOurs}}, {});
    EXPECT_TRUE(CanBuild(Site::Flag, {207, 200}, kOurs, owners));  // its square overlaps
    EXPECT_TRUE(CanBuild(Site::Flag, {208, 200}, kOurs, owners));  // beside it
    EXPECT_FALSE(CanBuild(Site::Flag, {209, 200}, kOurs, owners)); // a tile away
    EXPECT_FALSE(CanBuild(Site::Flag, {207, 200}, kTheirs, owners));
}

} // namespace
} // namespace brim::rules
