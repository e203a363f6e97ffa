/*
 * Checks the packed bytes that carry territory to the map: encode writes a table of castles and
 * one of flags, each mapping a tile to an alliance, and decode reads them back or gives nothing.
 * Ids shrink to 16 bits on the way, so callers compare them through carriedId.
 */
#include "app/data/alliance/AllianceOverlay.h"

#include <gtest/gtest.h>

namespace brim {
namespace {

std::string bytes(std::initializer_list<int> values) {
    std::string out;
    for (const int value : values)
        out.push_back(static_cast<char>(value));
    return out;
}

int tileOf(int x, int y) {
    return x * 10000 + y;
}

TEST(AllianceOverlay, HoldsTheCastlesThenTheFlagsEachBehindItsLength) {
    EXPECT_EQ(allianceOverlay::encode({}, {}), bytes({0, 0, 0, 0}));

    // Each table opens with its length in bytes, high byte first. One entry takes 6: four for the
    // tile, two for the id. Tile 5000600 is 0x004C4D98.
    const TileOwners castles{{tileOf(500, 600), 7}};
    const TileOwners flags{{tileOf(503, 598), 7}};
    const std::string overlay = allianceOverlay::encode(castles, flags);
    EXPECT_EQ(overlay,
              bytes({0x00, 0x06, 0x00, 0x4C, 0x4D, 0x98, 0x00, 0x07, 0x00, 0x06, 0x00, 0x4C, 0xC2, 0xC6, 0x00, 0x07}));
    const auto back = allianceOverlay::decode(overlay);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->castles, castles);
    EXPECT_EQ(back->flags, flags);
}

TEST(AllianceOverlay, CarriesTheLowestSixteenBitsOfAnAllianceId) {
    // 40'000 survives, so the two bytes are read as unsigned; 70'000 comes back as 4464.
    const TileOwners castles{{tileOf(1, 1), 40'000}, {tileOf(2, 2), 70'000}};
    const auto back = allianceOverlay::decode(allianceOverlay::encode(castles, {}));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->castles, (TileOwners{{tileOf(1, 1), 40'000}, {tileOf(2, 2), 70'000 - 0x10000}}));
    EXPECT_EQ(allianceOverlay::carriedId(70'000), 70'000 - 0x10000);
    EXPECT_EQ(allianceOverlay::carriedId(0), 0);
    EXPECT_EQ(allianceOverlay::carriedId(-1), -1);
}

TEST(AllianceOverlay, BytesThatTheLayoutDoesNotDescribeGiveNothing) {
    const std::string whole = allianceOverlay::encode({{tileOf(3, 4), 5}}, {{tileOf(6, 7), 5}});
    // No shorter prefix may pass as a smaller overlay. Below, a spare byte is refused, and so is a
    // length of 5, which is no multiple of 6.
    for (size_t length = 0; length < whole.size(); ++length)
        EXPECT_FALSE(allianceOverlay::decode(std::string_view(whole).substr(0, length))) << length;
    EXPECT_FALSE(allianceOverlay::decode(whole + '\0'));
    EXPECT_FALSE(allianceOverlay::decode(bytes({0, 5, 0, 0, 0, 0, 0, 0, 0})));
}

} // namespace
} // namespace brim
