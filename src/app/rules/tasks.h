#pragma once

#include <span>
#include <tuple>
#include <utility>
#include <vector>

namespace brim::table {
class task_task;
} // namespace brim::table

namespace brim::rules {

/// How far a task's bar is filled: its progress against its target, at most whole; empty without a target.
double taskFraction(int progress, int target);
/// A task whose bar is full.
bool isTaskFinished(int progress, int target);

/// The main task that stands once the main line is over, "All Tasks Complete": its goal is out of reach and nothing
/// leads to it, so it shows its title alone, without a bar or a way to go.
inline constexpr int kMainLineOver = 99999;

struct TaskSortKey {
    /// 1 once its reward waits.
    int status = 0;
    /// `Propity` of its row.
    int priority = 0;
    int id = 0;
};
/// Sorts the side tasks: done ones first, then by priority, then by id.
std::tuple<int, int, int> taskOrder(const TaskSortKey& key);

/// A task row's rewards, as item id and count, in column order; those of no count are left out.
std::vector<std::pair<int, int>> taskRewards(const table::task_task& row);

/// How far the daily missions' bar is filled at a score: eight equal segments, each ending at its box's score, which
/// rise in order.
double dailyBarFraction(int score, std::span<const int> boxScores);

} // namespace brim::rules
