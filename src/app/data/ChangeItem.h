#pragma once

#include <string>

namespace brim {

/// One entry of a change message, whichever of its lists carried it. What that list lacks is 0 or empty.
struct ChangeItem {
    /// The change code.
    int nType = 0;
    /// What changed. For a level item, the level track.
    int nID = 0;
    /// The new value, which replaces the old one.
    int nChangeTo = 0;
    /// The new value of a string item.
    std::string sChangeTo;
    /// The material of a workshop item.
    int nItemID = 0;
};

} // namespace brim
