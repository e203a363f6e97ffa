/*
 * Checks who may move a base by the item, what a move costs at a given base level, and how a
 * player's permits and stock are held against that cost. The cases sit on the edges, where a
 * comparison that is off by one would show.
 */
#include "app/rules/immigration.h"

#include <gtest/gtest.h>

namespace brim::rules {
namespace {

// Level 5 still passes and 6 does not. The age limit is given in minutes but compared in seconds:
// 172800 * 60 = 10368000, where one second less passes and the exact limit fails.
TEST(Immigration, OnlyAYoungAccountWithASmallBaseMovesByTheItem) {
    constexpr int kLevel = 5, kMinutes = 172800;
    EXPECT_TRUE(canToolMove(5, 0, kLevel, kMinutes));
    EXPECT_FALSE(canToolMove(6, 0, kLevel, kMinutes));
    EXPECT_TRUE(canToolMove(1, int64_t{kMinutes} * 60 - 1, kLevel, kMinutes));
    EXPECT_FALSE(canToolMove(1, int64_t{kMinutes} * 60, kLevel, kMinutes));
}

// Each started five levels cost a permit, with one as the least: 5 gives 1, 6 gives 2 and 15 gives
// 3.
TEST(Immigration, TheCostGrowsWithTheBase) {
    EXPECT_EQ(immigrationCost(0).permits, 1);
    EXPECT_EQ(immigrationCost(5).permits, 1);
    EXPECT_EQ(immigrationCost(6).permits, 2);
    EXPECT_EQ(immigrationCost(15).permits, 3);
    EXPECT_LT(immigrationCost(10).caps[1], immigrationCost(11).caps[1]);
}

TEST(Immigration, TheConditionsCountEnoughAndOverAtTheirEdges) {
    const std::array caps{100, 200, 300, 400};
    struct Case {
        int owned;
        std::array<int64_t, 4> stock;
        ImmigrationCheck expected;
    };
    const Case cases[]{
        {3, {100, 200, 300, 400}, {.hasPermits = true, .isOverCap = false}}, // equal counts as enough, and not over
        {2, {0, 0, 0, 0}, {.hasPermits = false, .isOverCap = false}},
        {3, {0, 201, 0, 0}, {.hasPermits = true, .isOverCap = true}}, // one above a cap
        {4, {101, 0, 0, 0}, {.hasPermits = true, .isOverCap = true}},
    };
    for (const Case& c : cases) {
        const ImmigrationCheck check = checkImmigration(c.owned, 3, caps, c.stock);
        EXPECT_EQ(check.hasPermits, c.expected.hasPermits) << c.owned;
        EXPECT_EQ(check.isOverCap, c.expected.isOverCap) << c.stock[0] << "," << c.stock[1];
    }
}

// Two caps cover resources 0 and 1 only, so the 999999 held of 2 and 3 is not compared. With no
// caps at all, no stock is over.
TEST(Immigration, AResourceWithoutACapIsNeverOverIt) {
    const std::array caps{100, 200};
    EXPECT_EQ(capOf(caps, 2), std::nullopt);
    EXPECT_EQ(capOf(caps, 1), 200);
    EXPECT_FALSE(checkImmigration(1, 1, caps, std::array<int64_t, 4>{0, 0, 999999, 999999}).isOverCap);
    EXPECT_FALSE(checkImmigration(1, 1, {}, std::array<int64_t, 4>{9, 9, 9, 9}).isOverCap);
}

} // namespace
} // namespace brim::rules
