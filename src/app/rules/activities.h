#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "protocol/records/GActivtyItem.h"

namespace brim::table {
class activity_config_points_level;
class activity_config_points_ranking;
} // namespace brim::table

namespace brim::rules {

inline constexpr int kActivityUpcoming = 0, kActivityRunning = 1;
/// The server's mark of a points activity.
inline constexpr int kPointsActivityType = 1;
/// A phase of the event monsters' activity, whose families come onto the map while it runs.
inline constexpr int kFirstMonsterPhase = 801, kLastMonsterPhase = 803;

/// The seconds to an activity's end while it runs, or to its start while it waits; they go below zero once the time
/// has passed. None in any other state.
std::optional<double> activityTimeLeft(const proto::GActivtyItem& item, double now);

/// A phase's place among its main activity's phases, by ascending id: phase 203 is the 3rd of 7.
struct PhaseNumber {
    int number = 0;
    int count = 0;
};
/// None for a main activity, and for an id that the table lacks.
std::optional<PhaseNumber> phaseNumber(int activity);

/// The activity centre asks for a fresh list when a row's time has passed by more than five seconds, once for each
/// row, and never sooner than five seconds after its last request, so that a server slow to move an activity on is
/// not asked without pause.
struct ActivityReask {
    static constexpr double kGraceSeconds = 5;
    static constexpr double kLeastInterval = 5;

    /// Whether a row that has not asked yet asks now.
    static bool isDue(double timeLeft, double now, std::optional<double> lastAskedAt);
};

/// The three boxes of a points activity for a base level, in order; a box that the table lacks is null.
std::array<const table::activity_config_points_level*, 3> pointBoxes(int activity, int baseLevel);
/// The points bar's fill, 0 to 1: the boxes stand at a third, two thirds and the end, and the fill runs straight
/// between them.
double pointsFill(int64_t points, const std::array<int, 3>& thresholds);

/// The rows of a ranking group, by their last rank.
std::vector<const table::activity_config_points_ranking*> rankingRows(int group);
/// The ranks that a row covers: "6~10" after a row that ends at 5, "3" after one that ends at 2.
std::string rankRangeText(int previousRanking, int ranking);

} // namespace brim::rules
