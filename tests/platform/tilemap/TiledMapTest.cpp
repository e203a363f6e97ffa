/*
 * Writes small TMX maps as test resources, loads them into the scene and checks tile ids,
 * isometric positions, drawing and errors. The fixture registers the tile sheet before any test
 * loads a map that names it. From there load() fills in the map's size and the content of its
 * ground layer, so each test differs in its data alone.
 */
#include "platform/tilemap/TiledMap.h"

#include <gmock/gmock.h>

#include "platform/base/codec.h"
#include "tests/support/SceneTest.h"
#include "tests/support/resources.h"

namespace brim {
namespace {

constexpr Color kRed = Color::hex(0xff0000);

class TiledMapTest : public test::SceneTest {
protected:
    /// Tile 1 is white and tile 2 red; both are a dot in the middle of the box.
    TiledMapTest() {
        Bitmap sheet(512, 128);
        // Each dot is 32 by 32 around the middle of its 256 by 128 tile: 112 to 143 across and 48
        // to 79 down. The red one lies 256 further right, at 368.
        for (int i = 0; i < 32 * 32; ++i) {
            sheet.at(112 + i % 32, 48 + i / 32) = kWhite;
            sheet.at(368 + i % 32, 48 + i / 32) = kRed;
        }
        frameCache().add("tiles.png", sheet);
    }

    TiledMap& load(int columns, int rows, std::string_view data) {
        test::addResource(
            "map/test.tmx",
            fmt::format(R"(<map orientation="isometric" width="{}" height="{}" tilewidth="256" tileheight="128">
  <tileset firstgid="1" tilewidth="256" tileheight="128"><image source="tiles.png"/></tileset>
  <layer name="ground">{}</layer>
  <layer name="marks" visible="0"/>
</map>)",
                        columns, rows, data));
        return scene().add<TiledMap>("map/test");
    }
};

TEST_F(TiledMapTest, TheKingdomDrawsExactlyTheTilesInSightAtItsFarCorners) {
    std::string ids(1001 * 1001 * 4, '\0');
    // An id takes four bytes with the lowest first, so setting every fourth byte to 1 fills the
    // map with tile 1.
    for (size_t i = 0; i < ids.size(); i += 4)
        ids[i] = 1;
    TiledMap& map = load(
        1001, 1001,
        fmt::format(R"(<data encoding="base64" compression="zlib">{}</data>)", codec::toBase64(codec::deflate(ids))));
    TileLayer& ground = map.layer("ground");
    EXPECT_EQ(map.size(), Size(1001 * 256, 1001 * 128));
    // A step in x goes half a tile right and down, a step in y half a tile left and down. Tile (7,
    // 3) is thus at (128 * 1004, 64 * 1990), with heights counted from the bottom.
    EXPECT_EQ(ground.positionOf(7, 3), Vec2(128 * (1000 + 7 - 3), 64 * (2000 - 7 - 3)));
    EXPECT_FALSE(map.layer("marks").isVisible());

    for (const auto& [x, y] : {std::pair{0, 0}, {1000, 0}, {0, 1000}, {1000, 1000}, {500, 501}}) {
        const Vec2 center = ground.positionOf(x, y) + Vec2(128, 64);
        EXPECT_NEAR(map.grid().tileAt(center).distanceTo({x + 0.5, y + 0.5}), 0, 1e-6);
        ground.setTile(x, y, 2);
        // Brings the middle of the red tile under the pixel that is read next; its neighbours are
        // white there.
        map.setPosition(Vec2(301, 555) - center);
        EXPECT_EQ(pixelAt({301, 555}), kRed);

        int inSight = 0;
        // Counts by trying each tile nearby, so the square must reach beyond the scene's edges.
        // contains() drops places off the map, such as -15 at the first corner. A tile drawn
        // needlessly fails the check as much as a missing one.
        for (int i = x - 15; i <= x + 15; ++i)
            for (int j = y - 15; j <= y + 15; ++j)
                inSight += map.grid().contains(i, j) &&
                           Rect(map.toWorld(ground.positionOf(i, j)), {256, 128}).intersects(scene().localBox());
        EXPECT_EQ(director().stats().quads, inSight);
    }
}

TEST_F(TiledMapTest, ReadsCsvRowByRow) {
    const TileLayer& ground = load(3, 2, "<data encoding='csv'>\n0,0,1,\n2,0,0\n</data>").layer("ground");
    EXPECT_EQ(ground.tile(2, 0), 1);
    EXPECT_EQ(ground.tile(0, 1), 2);
    // Outside the map there is no tile. A plain row-by-row index would give -1 + 1 * 3 = 2 and
    // find the 1 at the end of the row above.
    EXPECT_EQ(ground.tile(-1, 1), 0);
    EXPECT_EQ(ground.positionOf(0, 1).x, 0);
    EXPECT_EQ(ground.positionOf(2, 1).y, 0);
}

TEST_F(TiledMapTest, MalformedDataNamesItsLine) {
    // The map holds two tiles and the sheet has ids 1 and 2: one id is too few, 3 is past the
    // sheet, "x" is no number and "!" is not base64.
    for (const std::string_view data : {"<data encoding='csv'>1</data>", "<data encoding='csv'>1,3</data>",
                                        "<data encoding='csv'>1,x</data>", "<data encoding='base64'>!</data>"})
        EXPECT_THAT([&] { load(2, 1, data); },
                    testing::ThrowsMessage<ParseError>(testing::StartsWith("map/test.tmx:3:")))
            << data;
}

} // namespace
} // namespace brim
