#pragma once

#include <map>
#include <vector>

namespace brim {

namespace table {
class technology_data;
class technology_index;
} // namespace table

/// What the researched technologies do, and what research asks for.
namespace rules {

/// The levels of a technology in `technology_data`: technology * 100 + level.
inline constexpr int kLevelsPerTechnology = 100;
/// Speeds are per mille of the normal one.
inline constexpr int kNormalSpeed = 1000;

/// Null for a level that the table does not have.
const table::technology_data* techLevelRow(int technology, int level);

/// Why the next level of a technology may not be researched now. Resources are judged apart, since credits can make
/// them up.
struct ResearchObstacles {
    bool isMaxLevel = false;
    /// Former technologies that have no level yet.
    std::vector<int> missingFormers;
    bool isAcademyTooLow = false;

    bool any() const { return isMaxLevel || !missingFormers.empty() || isAcademyTooLow; }
};
ResearchObstacles researchObstacles(const table::technology_index& technology, const std::map<int, int>& levelByUnit,
                                    int academyLevel);

/// The former technologies that a row names, in the order of its columns.
std::vector<int> formersOf(const table::technology_index& technology);
/// Those of them that have no level yet. A technology held at level 0 has none.
std::vector<int> missingFormers(const table::technology_index& technology, const std::map<int, int>& levelByUnit);

} // namespace rules
} // namespace brim
