/*
 * Checks which picture a base shows for its look number and level, and that the ghost chooses
 * alike.
 */
#include "app/modules/map/baseLooks.h"

#include <gtest/gtest.h>

#include "app/config/GlobalVar.h"
#include "app/config/tables/TableStore.h"

namespace brim::worldMap {
namespace {

// Neither member is passed to the functions under test; the fixture keeps both alive throughout
// each test.
struct BaseLooks : testing::Test {
    GlobalVar language;
    TableStore tables;
};

TEST_F(BaseLooks, ASkinWithoutAPictureShowsTheLevelOnTheMapAndInTheGhost) {
    const BaseLook level12{"worldmap_city", "map_city_lv12"};
    const BaseLook skin1{"baseskin", "baseskin_1"};
    struct Case {
        int look;
        BaseLook shown;
    };
    // Look 7 shows its own level picture despite level 12, while 99 and 150 fall back to the
    // base's level.
    for (const auto& [look, shown] : {Case{7, {"worldmap_city", "map_city_lv7"}}, Case{100, level12}, Case{101, skin1},
                                      Case{99, level12}, Case{150, level12}}) {
        SCOPED_TRACE(look);
        EXPECT_EQ(lookOf({.nLevel = 12, .nWaiguan = look}), shown);
    }
    // Level pictures stay within 1 to 30: level 40 shows 30, and level 0 below shows 1.
    EXPECT_EQ(lookOf({.nLevel = 40, .nWaiguan = 100}), BaseLook("worldmap_city", "map_city_lv30"));
    EXPECT_EQ(ghostLook(100, 12), level12);
    EXPECT_EQ(ghostLook(101, 12), skin1);
    EXPECT_EQ(ghostLook(150, 0), BaseLook("worldmap_city", "map_city_lv1"));
}

} // namespace
} // namespace brim::worldMap
