#pragma once

#include <vector>

namespace brim {

namespace table {
class items_Item;
}

namespace rules {

struct RewardGroupItem {
    int id = 0;
    /// Null if the item table has no such row.
    const table::items_Item* item = nullptr;
    int count = 0;
};

/// The items of a row of reward_reward, in order. A group that is missing or malformed is reported, and has none.
std::vector<RewardGroupItem> rewardGroupItems(int group);

} // namespace rules
} // namespace brim
