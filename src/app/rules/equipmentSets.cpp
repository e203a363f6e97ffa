/*
 * Groups the worn ids by the type inside their digits and turns groups of two or more into sets,
 * smallest first. A set's name and config come from the first table row that lists its type.
 */
#include "app/rules/equipmentSets.h"

#include <algorithm>
#include <map>

#include "platform/base/strings.h"
#include "tables/equipment_set_group.h"

namespace brim::rules {
namespace {

constexpr int kFirstSetType = 100;

/// The second to fourth digits of the id.
int setTypeOf(int equipmentId) {
    // For example, 1101234 gives 101. The digits count from the left, so the id must be positive;
    // computeBuff drops the others first.
    return static_cast<int>(parseInteger(std::to_string(equipmentId).substr(1, 3)).value_or(0));
}

const table::equipment_set_group* groupOf(int type) {
    for (const auto& group : table::equipment_set_group::rows())
        if (std::ranges::count(group.group_list(), type) > 0)
            return &group;
    return nullptr;
}

} // namespace

std::vector<WornSet> computeBuff(std::span<const int> wornIds) {
    std::map<int, std::vector<int>> byType;
    for (const int id : wornIds)
        if (id > 0)
            byType[setTypeOf(id)].push_back(id);

    std::vector<WornSet> sets;
    for (auto& [type, ids] : byType) {
        if (type < kFirstSetType || ids.size() < 2)
            continue;
        const auto* group = groupOf(type);
        sets.push_back({type, std::move(ids), group ? group->set_name() : std::string(), group});
    }
    // The map yields types in ascending order, and the stable sort keeps that order among sets of
    // equal size.
    std::ranges::stable_sort(sets, {}, [](const WornSet& set) { return set.list.size(); });
    return sets;
}

} // namespace brim::rules
