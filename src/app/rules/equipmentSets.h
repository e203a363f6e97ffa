#pragma once

#include <span>
#include <string>
#include <vector>

namespace brim {

namespace table {
class equipment_set_group;
}

namespace rules {

/// Two or more worn pieces that belong together.
struct WornSet {
    int type = 0;
    std::vector<int> list;
    /// Empty and null if no row of the table knows the type.
    std::string name;
    const table::equipment_set_group* config = nullptr;
};

/// The sets among the worn equipment ids (0 is an empty slot), the one with the fewest pieces first.
std::vector<WornSet> computeBuff(std::span<const int> wornIds);

} // namespace rules
} // namespace brim
