/*
 * Checks the texts of VIP privileges, the lists that compare a level with the next, and which
 * rewards can still be taken. The texts depend on the privilege's kind, and the lists reuse them
 * for their current and next columns.
 */
#include <gtest/gtest.h>

#include "app/config/tables/TableStore.h"
#include "app/rules/vip.h"

namespace brim::rules {
namespace {

TEST(VipPrivileges, AmountsReadAsMinutesNumbersOrRates) {
    // Kind 6 is stored in seconds, 360 for six minutes; kinds 1 and 7 are tenths of a percent, so
    // 40 reads 4.0%.
    EXPECT_EQ(privilegeText(6, 360), "6m");
    EXPECT_EQ(privilegeText(6, 2700), "45m");
    EXPECT_EQ(privilegeText(10, 1), "1");
    EXPECT_EQ(privilegeText(1, 100), "10.0%");
    EXPECT_EQ(privilegeText(7, 40), "4.0%");
    // A missing privilege shows zero in the form of its kind.
    EXPECT_EQ(missingPrivilegeText(10), "0");
    EXPECT_EQ(missingPrivilegeText(3), "0.0%");
}

// Each step adds one kind, which comes first; the last level lists its own alone.
TEST(VipPrivileges, ComparisonListsPutTheNewKindFirst) {
    TableStore tables;
    const auto lists = getVIPConfig();
    // lists[n] belongs to level n + 1 and compares it with the level after.
    const PrivilegeList& first = lists[0];
    ASSERT_EQ(first.size(), 3u);
    EXPECT_EQ(first[0].kind, 8);
    EXPECT_TRUE(first[0].isNew);
    // A new kind has no current value, only a next one.
    EXPECT_FALSE(first[0].current);
    EXPECT_EQ(first[1].kind, 6);
    EXPECT_EQ(first[1].current->text, "6m");
    EXPECT_EQ(first[1].next->text, "7m");
    EXPECT_EQ(first[2].kind, 7);

    const PrivilegeList& sixth = lists[5];
    EXPECT_EQ(sixth.front().kind, 10);
    EXPECT_EQ(sixth.front().next->text, "1");

    const PrivilegeList& last = lists[kVipTopLevel - 1];
    EXPECT_EQ(last.size(), 11u);
    for (const PrivilegeRow& row : last) {
        EXPECT_FALSE(row.next);
        EXPECT_FALSE(row.isNew);
    }
    EXPECT_EQ(lists[8].front().kind, 4);
    EXPECT_EQ(lists[8].size(), 11u);
}

TEST(VipRewards, PacksOfReachedLevelsSellOnceAndShortRecordsCountAsTaken) {
    proto::VipRewardInfo rewards;
    rewards.vReward.resize(10);
    // Index 1 is level 2. bGet1 marks the pack as bought and bGet2 the daily reward as taken, each
    // without touching the other.
    rewards.vReward[1].bGet1 = 1;
    rewards.vReward[2].bGet2 = 1;
    EXPECT_TRUE(isPackBuyable(rewards, 1, 3));
    EXPECT_TRUE(isPackBuyable(rewards, 3, 3));
    EXPECT_FALSE(isPackBuyable(rewards, 2, 3));
    // The last argument is the level reached, and level 4 lies above it.
    EXPECT_FALSE(isPackBuyable(rewards, 4, 3));
    EXPECT_TRUE(isDailyTaken(rewards, 3));
    EXPECT_FALSE(isDailyTaken(rewards, 4));
    EXPECT_TRUE(isDailyTaken(proto::VipRewardInfo{}, 1));
}

} // namespace
} // namespace brim::rules
