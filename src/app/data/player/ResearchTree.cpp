/*
 * Builds a snapshot of the technology tree from the tables, the researched levels and the
 * academy's level. Groups come first, then each unit is described and added to its group's sums.
 * The tree doesn't follow later changes of its inputs; they need a new build.
 */
#include "app/data/player/ResearchTree.h"

#include <algorithm>

#include "app/rules/research.h"
#include "tables/technology_data.h"
#include "tables/technology_group.h"
#include "tables/technology_index.h"

namespace brim {
namespace {

constexpr int kUnitsPerGroup = 100;

ResearchUnit describe(const table::technology_index& row, const std::map<int, int>& levelByUnit, int academyLevel) {
    ResearchUnit unit = {.id = row.id(), .formerArray = rules::formersOf(row), .UIline = row.display_row()};
    if (const auto level = levelByUnit.find(unit.id); level != levelByUnit.end())
        unit.nowLevel = level->second;

    // Level 1 decides whether research can start. A unit without a row for it stays locked, and
    // that test comes first to guard the dereference.
    const auto* firstLevel = rules::techLevelRow(unit.id, 1);
    unit.isLocked =
        !firstLevel || firstLevel->DependLvevl() > academyLevel || !rules::missingFormers(row, levelByUnit).empty();
    return unit;
}

} // namespace

ResearchTree ResearchTree::build(const std::map<int, int>& levelByUnit, int academyLevel) {
    ResearchTree tree;
    for (const auto& row : table::technology_group::rows())
        tree.groupTable[row.id()] = {.id = row.id()};

    for (const auto& row : table::technology_index::rows()) {
        // Unit 302 belongs to group 3; a unit whose group has no row is left out.
        const auto found = tree.groupTable.find(row.id() / kUnitsPerGroup);
        if (found == tree.groupTable.end())
            continue;
        ResearchGroup& group = found->second;
        const ResearchUnit& unit = tree.units[row.id()] = describe(row, levelByUnit, academyLevel);
        // One open unit clears the flag for good; a group without units stays locked.
        group.isLocked &= unit.isLocked;
        group.unitArray.push_back(unit.id);
        group.totalLv += row.MaxLevel();
        // A level of 7 where the highest is 5 counts as 5, so completeLv can't pass totalLv.
        group.completeLv += std::clamp(unit.nowLevel, 0, row.MaxLevel());
    }
    return tree;
}

const ResearchUnit* ResearchTree::findUnit(int id) const {
    const auto found = units.find(id);
    return found != units.end() ? &found->second : nullptr;
}

} // namespace brim
