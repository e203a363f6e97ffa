/*
 * Checks the task rules for bar fractions, completion and list order with literal values, without
 * any table.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "app/rules/tasks.h"

namespace brim::rules {
namespace {

// Running totals, not the points each box adds; the segments are equally long although the gaps
// between the scores differ.
constexpr std::array kBoxScores{30, 70, 120, 180, 260, 340, 420, 520};

TEST(TaskRules, TheDailyBarFillsEightEqualSegmentsThatEndAtTheBoxes) {
    // A score of 50 lies halfway from 30 to 70, so it fills one and a half of eight segments,
    // 0.1875. Scores outside the range clamp to 0 and 1.
    const struct {
        int score;
        double fraction;
    } cases[] = {{0, 0}, {15, 0.0625}, {30, 0.125}, {50, 0.1875}, {520, 1}, {9000, 1}, {-5, 0}};
    for (const auto& each : cases)
        EXPECT_DOUBLE_EQ(dailyBarFraction(each.score, kBoxScores), each.fraction) << each.score;
    EXPECT_EQ(dailyBarFraction(100, {}), 0);
}

TEST(TaskRules, ABarWithoutATargetIsEmptyAndAFullOneNeverOverflows) {
    // A target of 0 gives an empty bar instead of a division by zero.
    EXPECT_EQ(taskFraction(3, 0), 0);
    EXPECT_FALSE(isTaskFinished(0, 0));
    EXPECT_EQ(taskFraction(7, 5), 1);
    EXPECT_TRUE(isTaskFinished(7, 5));
    EXPECT_DOUBLE_EQ(taskFraction(2, 8), 0.25);
    EXPECT_FALSE(isTaskFinished(4, 5));
}

TEST(TaskRules, DoneSideTasksComeFirstThenByPriorityThenById) {
    std::vector<TaskSortKey> tasks{{.status = 0, .priority = 0, .id = 5},
                                   {.status = 1, .priority = 2, .id = 9},
                                   {.status = 1, .priority = 1, .id = 12},
                                   {.status = 1, .priority = 1, .id = 11}};
    // taskOrder is the projection, so the keys it returns are compared: status 1 goes first, then
    // the lower priority number, then the lower id.
    std::ranges::sort(tasks, {}, taskOrder);
    std::vector<int> ids;
    for (const auto& task : tasks)
        ids.push_back(task.id);
    EXPECT_EQ(ids, (std::vector{11, 12, 9, 5}));
}

} // namespace
} // namespace brim::rules
