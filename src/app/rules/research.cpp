/*
 * Judges whether a technology's next level can be researched, from the levels held and the
 * academy's level. Level rows are found by a computed key, and each obstacle is collected
 * separately, so several can be reported at once.
 */
#include "app/rules/research.h"

#include "tables/technology_data.h"
#include "tables/technology_index.h"

namespace brim::rules {

// Technology 12 at level 3 has the key 1203. A level above 99 would run into the keys of the next
// technology.
const table::technology_data* techLevelRow(int technology, int level) {
    return level > 0 ? table::technology_data::find(technology * kLevelsPerTechnology + level) : nullptr;
}

std::vector<int> formersOf(const table::technology_index& technology) {
    std::vector<int> formers;
    // A column without a former technology holds kEmpty and is passed over.
    for (const int former : {technology.former1(), technology.former2(), technology.former3(), technology.former4()})
        if (former != table::kEmpty)
            formers.push_back(former);
    return formers;
}

std::vector<int> missingFormers(const table::technology_index& technology, const std::map<int, int>& levelByUnit) {
    std::vector<int> missing;
    for (const int former : formersOf(technology))
        if (const auto found = levelByUnit.find(former); found == levelByUnit.end() || found->second < 1)
            missing.push_back(former);
    return missing;
}

ResearchObstacles researchObstacles(const table::technology_index& technology, const std::map<int, int>& levelByUnit,
                                    int academyLevel) {
    const auto held = levelByUnit.find(technology.id());
    const int level = held != levelByUnit.end() ? held->second : 0;
    ResearchObstacles obstacles;
    const auto* next = techLevelRow(technology.id(), level + 1);
    // The index row's maximum and a missing level row each end the research.
    obstacles.isMaxLevel = level >= technology.MaxLevel() || !next;
    obstacles.missingFormers = missingFormers(technology, levelByUnit);
    // Without a next row there is no required level to compare, so the academy is not blamed.
    obstacles.isAcademyTooLow = next && academyLevel < next->DependLvevl();
    return obstacles;
}

} // namespace brim::rules
