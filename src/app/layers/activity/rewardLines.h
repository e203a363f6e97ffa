#pragma once

// What the points screen and the rank reward list share: a reward group's item lines.

#include "app/rules/rewardGroups.h"
#include "app/ui/WidgetsOf.h"
#include "app/ui/components/ItemTile.h"
#include "app/ui/richText/RichText.h"
#include "app/util/itemTexts.h"
#include "app/util/numbers.h"
#include "platform/widget/Text.h"
#include "tables/reward_reward.h"

namespace brim::activity {

/// Fills a line of `ui/Node/reward_row` with an item of a reward group: its tile, its name and "X" and its count.
inline void fillRewardLine(WidgetsOf line, const rules::RewardGroupItem& item) {
    const auto goods = utils::findGoods(item.id);
    line.root().get<ItemTile>("Tile_item").showGoods(item.id);
    line.root().get<RichText>("Text_name").setString(goods ? goods->name : "");
    line.setText("Text_count", "X" + utils::thousands(static_cast<double>(item.count)));
}

/// The items of a reward group that the tables know; a group or an item that they lack leaves its line out.
inline std::vector<rules::RewardGroupItem> knownItems(int group) {
    if (!table::reward_reward::find(group))
        return {};
    std::vector<rules::RewardGroupItem> items = rules::rewardGroupItems(group);
    std::erase_if(items, [](const rules::RewardGroupItem& item) { return !utils::findGoods(item.id); });
    return items;
}

} // namespace brim::activity
