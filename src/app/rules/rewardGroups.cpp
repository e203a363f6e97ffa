/*
 * Joins the parallel id and count lists of a reward row into items, looking up each item's own
 * row.
 */
#include "app/rules/rewardGroups.h"

#include "platform/base/Errors.h"
#include "platform/base/Log.h"
#include "tables/items_Item.h"
#include "tables/reward_reward.h"

namespace brim::rules {

std::vector<RewardGroupItem> rewardGroupItems(int group) {
    const auto* row = table::reward_reward::find(group);
    if (!row) {
        reportError(fmt::format("can not find reward_reward {}", group));
        return {};
    }
    const auto ids = row->dis();
    const auto counts = row->num();
    // The lists are paired by position, so unequal lengths would read past the shorter one.
    if (ids.size() != counts.size()) {
        logError("reward configuration error, display cnt should equals to number cnt. Id:{}", group);
        return {};
    }
    std::vector<RewardGroupItem> items;
    // An id without an item row stays in the list with a null item, so readers have to check it.
    for (size_t i = 0; i < ids.size(); ++i)
        items.push_back({.id = ids[i], .item = table::items_Item::find(ids[i]), .count = counts[i]});
    return items;
}

} // namespace brim::rules
