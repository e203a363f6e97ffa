/*
 * Computes task progress, sorting keys, reward lists and the fill of the daily bar from plain
 * numbers and one table row, without keeping any state.
 */
#include "app/rules/tasks.h"

#include <algorithm>
#include <tuple>

#include "tables/task_task.h"

namespace brim::rules {

double taskFraction(int progress, int target) {
    // This also keeps the division below from a zero target.
    if (target <= 0)
        return 0;
    return std::clamp(static_cast<double>(progress) / target, 0.0, 1.0);
}

bool isTaskFinished(int progress, int target) {
    return target > 0 && progress >= target;
}

std::tuple<int, int, int> taskOrder(const TaskSortKey& key) {
    // Tuples compare in ascending order, so the negated status puts 1 before 0.
    return {-key.status, key.priority, key.id};
}

std::vector<std::pair<int, int>> taskRewards(const table::task_task& row) {
    const std::pair<int, int> columns[] = {
        {row.RewardType1(), row.RewardQuantity1()}, {row.RewardType2(), row.RewardQuantity2()},
        {row.RewardType3(), row.RewardQuantity3()}, {row.RewardType4(), row.RewardQuantity4()},
        {row.RewardType5(), row.RewardQuantity5()}, {row.RewardType6(), row.RewardQuantity6()},
        {row.RewardType7(), row.RewardQuantity7()}};
    std::vector<std::pair<int, int>> rewards;
    // Item id 0 is a valid reward; only negative ids are skipped.
    for (const auto& [item, count] : columns)
        if (item >= 0 && count > 0)
            rewards.emplace_back(item, count);
    return rewards;
}

double dailyBarFraction(int score, std::span<const int> boxScores) {
    if (boxScores.empty())
        return 0;
    // The number of boxes sets the segment's width, however far apart their scores are. With boxes
    // at 20 and 40, a score of 30 fills 0.5 + 10/20 × 0.5 = 0.75.
    const double segment = 1.0 / static_cast<double>(boxScores.size());
    double fraction = 0;
    int previousEnd = 0;
    for (const int boxScore : boxScores) {
        if (score >= boxScore) {
            fraction += segment;
            previousEnd = boxScore;
            continue;
        }
        if (boxScore > previousEnd)
            fraction += static_cast<double>(std::max(score - previousEnd, 0)) / (boxScore - previousEnd) * segment;
        break;
    }
    // Adding up rounded segments may end slightly above 1.
    return std::min(fraction, 1.0);
}

} // namespace brim::rules
