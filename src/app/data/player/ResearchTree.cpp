#include "app/data/player/ResearchTree.h"

#include <algorithm>

#include "tables/technology_data.h"
#include "tables/technology_group.h"
#include "tables/technology_index.h"

namespace brim {
namespace {

constexpr int kUnitsPerGroup = 100;
constexpr int kLevelsPerUnit = 100;

ResearchUnit describe(const table::technology_index& row, const std::map<int, int>& levelByUnit, int academyLevel) {
    ResearchUnit unit = {.id = row.id(), .UIline = row.display_row()};
    for (const int former : {row.former1(), row.former2(), row.former3(), row.former4()})
        if (former != table::kEmpty)
            unit.formerArray.push_back(former);
    if (const auto level = levelByUnit.find(unit.id); level != levelByUnit.end())
        unit.nowLevel = level->second;

    const auto* firstLevel = table::technology_data::find(unit.id * kLevelsPerUnit + 1);
    unit.isLocked = !firstLevel || firstLevel->DependLvevl() > academyLevel ||
                    !std::ranges::all_of(unit.formerArray, [&](int former) { return levelByUnit.contains(former); });
    return unit;
}

} // namespace

ResearchTree ResearchTree::build(const std::map<int, int>& levelByUnit, int academyLevel) {
    ResearchTree tree;
    for (const auto& row : table::technology_group::rows())
        tree.groupTable[row.id()] = {.id = row.id()};

    for (const auto& row : table::technology_index::rows()) {
        const auto found = tree.groupTable.find(row.id() / kUnitsPerGroup);
        if (found == tree.groupTable.end())
            continue;
        ResearchGroup& group = found->second;
        const ResearchUnit& unit = tree.units[row.id()] = describe(row, levelByUnit, academyLevel);
        group.isLocked &= unit.isLocked;
        group.unitArray.push_back(unit.id);
        group.totalLv += row.MaxLevel();
        group.completeLv += std::clamp(unit.nowLevel, 0, row.MaxLevel());
    }
    return tree;
}

const ResearchUnit* ResearchTree::findUnit(int id) const {
    const auto found = units.find(id);
    return found != units.end() ? &found->second : nullptr;
}

} // namespace brim
