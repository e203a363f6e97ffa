#include <gtest/gtest.h>

#include "app/config/tables/TableStore.h"
#include "app/config/ui/shops.h"
#include "app/rules/wishing.h"

namespace brim::rules {
namespace {

// The question before the first paid wish comes once a day: when the free wishes are gone and no paid one was made.
TEST(Wishing, OnlyTheFirstPaidWishOfTheDayIsAsked) {
    TableStore tables;
    constexpr int kLevel = 10;
    const int paid = wishesADay() - freeWishes(kLevel);
    ASSERT_GT(freeWishes(kLevel), 0);
    EXPECT_TRUE(isFirstPaidWish({.nShopingWishNums = paid, .nFreeWishNums = 0}, kLevel));
    EXPECT_FALSE(isFirstPaidWish({.nShopingWishNums = paid - 1, .nFreeWishNums = 0}, kLevel));
    EXPECT_FALSE(isFirstPaidWish({.nShopingWishNums = paid, .nFreeWishNums = 1}, kLevel));
    EXPECT_EQ(freeWishes(0), 0);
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

TEST(Wishing, PricesGrowWithEachPaidWishUpToACeiling) {
    EXPECT_LT(wishPrice(1, 0), wishPrice(1, 1));
    EXPECT_EQ(wishPrice(1, 10'000), wishPrice(1, 100'000));
}

} // namespace
} // namespace brim::rules
