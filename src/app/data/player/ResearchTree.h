#pragma once

#include <map>
#include <vector>

namespace brim {

/// What the player has made of a row of technology_index.
struct ResearchUnit {
    int id = 0;
    bool isLocked = true;
    /// The units that must have been researched first.
    std::vector<int> formerArray;
    /// The row of the tree in which it is drawn.
    int UIline = 0;
    int nowLevel = 0;
};

/// The same for a row of technology_group. It is locked while all its units are.
struct ResearchGroup {
    int id = 0;
    bool isLocked = true;
    std::vector<int> unitArray;
    /// The sums of its units' researched and highest levels.
    int completeLv = 0;
    int totalLv = 0;
};

/// Which technologies are open, given those researched and the academy's level.
struct ResearchTree {
    std::map<int, ResearchGroup> groupTable;
    std::map<int, ResearchUnit> units;

    static ResearchTree build(const std::map<int, int>& levelByUnit, int academyLevel);

    const ResearchUnit* findUnit(int id) const;
};

} // namespace brim
