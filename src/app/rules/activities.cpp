/*
 * Answers questions about timed activities, their phases, point boxes and rankings from the tables
 * and the caller's clock. Nothing here keeps state, so the calls need no order. Box and ranking
 * lookups hand out pointers to table rows, while the bar's fill and the rank texts work on plain
 * numbers.
 */
#include "app/rules/activities.h"

#include <algorithm>

#include <fmt/core.h>

#include "tables/activity_config_points_level.h"
#include "tables/activity_config_points_ranking.h"
#include "tables/activity_config_time_config.h"

namespace brim::rules {

using Activity = table::activity_config_time_config;

std::optional<double> activityTimeLeft(const proto::GActivtyItem& item, double now) {
    if (item.nState == kActivityRunning)
        return item.nEndTime - now;
    if (item.nState == kActivityUpcoming)
        return item.nNextTime - now;
    return std::nullopt;
}

std::optional<PhaseNumber> phaseNumber(int activity) {
    const Activity* row = Activity::find(activity);
    if (!row || row->belongto() == table::kEmpty)
        return std::nullopt;
    // Counting the ids up to and including its own gives the place, in whatever order the table's
    // rows stand.
    PhaseNumber phase;
    for (const Activity& each : Activity::rows()) {
        if (each.belongto() != row->belongto())
            continue;
        ++phase.count;
        if (each.id() <= activity)
            ++phase.number;
    }
    return phase;
}

bool ActivityReask::isDue(double timeLeft, double now, std::optional<double> lastAskedAt) {
    // At exactly five seconds past nothing is asked yet. After a request at 100, the next can go
    // out from 105 on.
    return timeLeft < -kGraceSeconds && (!lastAskedAt || now - *lastAskedAt >= kLeastInterval);
}

std::array<const table::activity_config_points_level*, 3> pointBoxes(int activity, int baseLevel) {
    constexpr int kBands = 6;
    std::array<const table::activity_config_points_level*, 3> boxes{};
    for (int box = 1; box <= 3; ++box) {
        // The first band whose top reaches the level, else the last there is.
        for (int band = 1; band <= kBands; ++band) {
            // Activity 12, box 2, band 3 has the id 120203.
            const auto* row = table::activity_config_points_level::find(activity * 10000 + box * 100 + band);
            if (!row)
                continue;
            // Kept before the test, so a level above every band still gets the last row found.
            boxes[box - 1] = row;
            if (row->BaseLevel() >= baseLevel)
                break;
        }
    }
    return boxes;
}

double pointsFill(int64_t points, const std::array<int, 3>& thresholds) {
    constexpr double kThird = 1.0 / 3;
    double fill = 0;
    int64_t reached = 0;
    for (const int threshold : thresholds) {
        if (points >= threshold) {
            fill += kThird;
            reached = threshold;
            continue;
        }
        // With thresholds 100, 300 and 600, 200 points fill one third plus half of the next, 0.5.
        // The test avoids a division by zero when the threshold is 0 and the points are negative.
        if (threshold > reached)
            fill += kThird * static_cast<double>(points - reached) / static_cast<double>(threshold - reached);
        break;
    }
    return std::clamp(fill, 0.0, 1.0);
}

std::vector<const table::activity_config_points_ranking*> rankingRows(int group) {
    std::vector<const table::activity_config_points_ranking*> rows;
    for (const auto& row : table::activity_config_points_ranking::rows())
        if (row.id() / 100 == group)
            rows.push_back(&row);
    std::ranges::stable_sort(rows, {}, &table::activity_config_points_ranking::ranking);
    return rows;
}

std::string rankRangeText(int previousRanking, int ranking) {
    if (ranking <= previousRanking + 1)
        return std::to_string(ranking);
    return fmt::format("{}~{}", previousRanking + 1, ranking);
}

} // namespace brim::rules
