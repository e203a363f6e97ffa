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
// The kinds of effect that change how fast the base works.
inline constexpr int kBuildSpeedEffect = 3001;
inline constexpr int kResearchSpeedEffect = 3002;
inline constexpr int kRepairSpeedEffect = 3005;
/// Speeds are per mille of the normal one.
inline constexpr int kNormalSpeed = 1000;

/// Null for a level that the table does not have.
const table::technology_data* techLevelRow(int technology, int level);

/// The sum of the effects of one kind that the researched levels give: per mille, or a plain figure for kinds of type
/// 1. `levelByUnit` holds the level of each technology that has one.
int researchEffect(const std::map<int, int>& levelByUnit, int effectKind);

/// The speeds that research gives the base, per mille.
struct ResearchSpeeds {
    int building = kNormalSpeed;
    int research = kNormalSpeed;
    int repair = kNormalSpeed;
};
ResearchSpeeds researchSpeeds(const std::map<int, int>& levelByUnit);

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

} // namespace rules
} // namespace brim
