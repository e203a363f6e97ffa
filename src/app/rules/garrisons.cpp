/*
 * Counts a garrison's ships, orders its rows and merges newly arrived troops into the list.
 * Merging does not sort, so the order has to be restored afterwards.
 */
#include "app/rules/garrisons.h"

#include <algorithm>

namespace brim::rules {

int64_t shipsIn(const proto::DefTroop& troop) {
    int64_t ships = 0;
    for (const proto::DefItem& item : troop.vForce)
        ships += item.nCount;
    return ships;
}

void sortGarrison(std::vector<proto::DefTroop>& troops, int ownPid) {
    // The partition returns the part after the player's own troops, so the sort by power leaves
    // those untouched.
    const auto others = std::ranges::stable_partition(troops, [&](const auto& troop) { return troop.nPid == ownPid; });
    std::ranges::stable_sort(others, {}, &proto::DefTroop::nFP);
}

void mergeGarrison(std::vector<proto::DefTroop>& listed, std::span<const proto::DefTroop> arriving) {
    for (const proto::DefTroop& troop : arriving) {
        const auto held = std::ranges::find(listed, troop.nTpID, &proto::DefTroop::nTpID);
        // The search includes troops just added, so of two arrivals with the same nTpID the later
        // one stays.
        if (held != listed.end())
            *held = troop;
        else
            listed.push_back(troop);
    }
}

} // namespace brim::rules
