/*
 * Checks the rules for timed activities: the time left, when to ask the server again, the place of
 * a phase among its siblings, and the point boxes and rank rewards. Times and scores go in as
 * plain numbers, so no clock is needed. The tests that look up table rows keep a TableStore in
 * scope, though no call takes it as an argument.
 */
#include <gtest/gtest.h>

#include "app/config/tables/TableStore.h"
#include "app/rules/activities.h"
#include "tables/activity_config_points_level.h"
#include "tables/activity_config_points_ranking.h"

namespace brim::rules {
namespace {

// Running gives 100 - 40 = 60. Upcoming gives 50 - 60 = -10: an overdue time stays negative, which
// the grace period of the next test relies on. Another state has no time left at all.
TEST(ActivityTime, CountsToTheEndWhileRunningAndToTheStartWhileWaiting) {
    EXPECT_EQ(activityTimeLeft({.nEndTime = 100, .nNextTime = 50, .nState = kActivityRunning}, 40), 60);
    EXPECT_EQ(activityTimeLeft({.nEndTime = 100, .nNextTime = 50, .nState = kActivityUpcoming}, 60), -10);
    EXPECT_EQ(activityTimeLeft({.nEndTime = 100, .nState = 2}, 40), std::nullopt);
}

// The grace ends strictly below -5. After a request at 96 only 4 seconds have passed at 100, after
// one at 95 exactly 5, which is enough.
TEST(ActivityReask, WaitsPastTheGraceAndFiveSecondsAfterTheLastRequest) {
    EXPECT_FALSE(ActivityReask::isDue(-5, 100, std::nullopt));
    EXPECT_TRUE(ActivityReask::isDue(-5.01, 100, std::nullopt));
    EXPECT_FALSE(ActivityReask::isDue(-60, 100, 96));
    EXPECT_TRUE(ActivityReask::isDue(-60, 100, 95));
}

TEST(ActivityPhases, AreNumberedAmongTheirSiblings) {
    TableStore tables;
    EXPECT_EQ(phaseNumber(203)->number, 3);
    EXPECT_EQ(phaseNumber(203)->count, 7);
    EXPECT_EQ(phaseNumber(801)->number, 1);
    EXPECT_EQ(phaseNumber(801)->count, 3);
    EXPECT_EQ(phaseNumber(200), std::nullopt);
    EXPECT_EQ(phaseNumber(12345), std::nullopt);
}

TEST(PointBoxes, TakeTheBandOfTheBaseLevel) {
    TableStore tables;
    // A missing box reads as -1, so it cannot pass for a threshold of 0.
    const auto thresholds = [](int activity, int level) {
        std::array<int, 3> scores{};
        const auto boxes = pointBoxes(activity, level);
        for (size_t box = 0; box < boxes.size(); ++box)
            scores[box] = boxes[box] ? boxes[box]->score1() : -1;
        return scores;
    };
    EXPECT_EQ(thresholds(201, 12), (std::array{294030, 1176120, 2646270}));
    EXPECT_EQ(thresholds(201, 6), (std::array{40440, 161760, 363960}));
    EXPECT_EQ(thresholds(201, 7), (std::array{128640, 514560, 1157760}));
    EXPECT_EQ(thresholds(202, 1), (std::array{195, 390, 1170}));
    EXPECT_EQ(thresholds(202, 30), (std::array{915, 1830, 5490}));
    EXPECT_EQ(thresholds(202, 31), (std::array{915, 1830, 5490}));
    EXPECT_EQ(pointBoxes(200, 10)[0], nullptr);
}

TEST(PointsFill, RunsStraightBetweenTheBoxes) {
    const std::array thresholds{195, 390, 1170};
    EXPECT_DOUBLE_EQ(pointsFill(0, thresholds), 0);
    // Each box takes a third of the bar, however far apart the scores are: 300 lies 105 of 195
    // points into the second third, about 0.513. The last value passes 32 bits and still stops at
    // 1.
    EXPECT_NEAR(pointsFill(300, thresholds), 1.0 / 3 + (105.0 / 195) / 3, 1e-9);
    EXPECT_NEAR(pointsFill(390, thresholds), 2.0 / 3, 1e-9);
    EXPECT_DOUBLE_EQ(pointsFill(1170, thresholds), 1);
    EXPECT_DOUBLE_EQ(pointsFill(50'000'000'000, thresholds), 1);
}

TEST(RankRewards, NameTheRanksThatEachRowCovers) {
    TableStore tables;
    // A row holds only the last rank it covers, so the text needs the row before: 5 then 10 gives
    // "6~10", 4 then 5 just "5". The rows must therefore come in rising order.
    const auto texts = [](int group) {
        std::vector<std::string> names;
        int previous = 0;
        for (const auto* row : rankingRows(group)) {
            names.push_back(rankRangeText(previous, row->ranking()));
            previous = row->ranking();
        }
        return names;
    };
    EXPECT_EQ(texts(2001), (std::vector<std::string>{"1", "2", "3", "4", "5", "6~10", "11~20", "21~50", "51~100"}));
    const auto overall = texts(200);
    ASSERT_EQ(overall.size(), 25u);
    EXPECT_EQ(overall[19], "20");
    EXPECT_EQ(overall.back(), "71~100");
}

} // namespace
} // namespace brim::rules
