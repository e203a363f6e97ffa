#include <gtest/gtest.h>

#include "app/config/tables/TableStore.h"
#include "app/config/ui/shops.h"
#include "app/rules/wishing.h"
#include "protocol/ProtocolConst.h"

namespace brim::rules {
namespace {

// The question before the first paid wish comes once a day: when the free wishes are gone and the paid ones left are
// still the day's 200 less the air supply's free ones, 5 at its first level and 9 at its tenth.
TEST(Wishing, OnlyTheFirstPaidWishOfTheDayIsAsked) {
    TableStore tables;
    EXPECT_EQ(wishesADay(), 200);
    EXPECT_EQ(freeWishes(1), 5);
    EXPECT_EQ(freeWishes(10), 9);
    EXPECT_EQ(freeWishes(0), 0);
    struct Case {
        int paidLeft, freeLeft, level;
        bool isFirst;
    };
    for (const Case c : {Case{191, 0, 10, true}, Case{190, 0, 10, false}, Case{192, 0, 10, false},
                         Case{191, 1, 10, false}, Case{195, 0, 1, true}, Case{191, 0, 1, false}, Case{200, 0, 0, true}})
        EXPECT_EQ(isFirstPaidWish({.nShopingWishNums = c.paidLeft, .nFreeWishNums = c.freeLeft}, c.level), c.isFirst)
            << c.paidLeft << " paid and " << c.freeLeft << " free left at level " << c.level;
}

TEST(Wishing, ResourcesOpenWithTheCommandCenter) {
    TableStore tables;
    EXPECT_EQ(resourceUnlockLevel(1), 1);
    EXPECT_EQ(resourceUnlockLevel(2), 1);
    EXPECT_EQ(resourceUnlockLevel(3), 10);
    EXPECT_EQ(resourceUnlockLevel(0), 15);
}

// The usual multipliers fly 3, 6, 15 and 30 icons; any other flies 3 for each unit, from 3 up to 30.
TEST(Wishing, IconsFollowTheMultiplier) {
    for (const auto& [multiple, icons] : std::vector<std::pair<int, int>>{
             {1, 3}, {2, 6}, {5, 15}, {10, 30}, {3, 9}, {7, 21}, {20, 30}, {0, 3}, {-4, 3}}) {
        EXPECT_EQ(uiConfig::wishingAwardItemCount(multiple), icons) << multiple;
    }
}

// A paid wish costs 20 credits for crystal or electricity, 40 for gas and 60 for antimatter, 5 more for each paid wish
// of the day before it, and never above 500.
TEST(Wishing, PricesGrowWithEachPaidWishUpToACeiling) {
    using namespace ProtocolConst;
    struct Case {
        int resource, paid, price;
    };
    for (const Case c : {Case{GAME_RESOURCE_TYPE_CRYSTAL, 0, 20}, Case{GAME_RESOURCE_TYPE_ELEC, 0, 20},
                         Case{GAME_RESOURCE_TYPE_GAS, 0, 40}, Case{GAME_RESOURCE_TYPE_ANTIMASTER, 0, 60},
                         Case{GAME_RESOURCE_TYPE_CRYSTAL, 3, 35}, Case{GAME_RESOURCE_TYPE_GAS, 1, 45},
                         Case{GAME_RESOURCE_TYPE_CRYSTAL, 95, 495}, Case{GAME_RESOURCE_TYPE_CRYSTAL, 96, 500},
                         Case{GAME_RESOURCE_TYPE_ANTIMASTER, 100, 500}, Case{GAME_RESOURCE_TYPE_ELEC, 10'000, 500}})
        EXPECT_EQ(wishPrice(c.resource, c.paid), c.price) << c.resource << " after " << c.paid;
}

} // namespace
} // namespace brim::rules
