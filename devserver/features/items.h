#pragma once

#include <initializer_list>
#include <utility>

#include "devserver/core/Player.h"
#include "tables/items_Item.h"

namespace brim::server {

using Goods = std::vector<proto::itemData>;

/// Some items of one row, which are being used: from the bag, or as they are bought. They are paid for already.
struct ItemUse {
    const table::items_Item& item;
    int count = 1;
    /// What the answer tells the client to announce, and how.
    Goods granted;
    int rewardType = ProtocolConst::REWARD_TYPE_ITEM;

    /// What they carry together: an amount, or seconds.
    int64_t amount() const { return int64_t{item.para_changenum()} * count; }
};

/// Says what using an item of these kinds (`item_paratype`) does. A kind without an effect is refused.
void onItemUse(std::initializer_list<int> kinds, void (*effect)(Player&, ItemUse&));

// Each of these grants, and adds what it granted to `goods`, one entry for each id.
void grantInto(Goods& goods, Player& player, int id, int64_t count);
/// Everything in a row of reward_reward.
void grantRewardGroup(Goods& goods, Player& player, int group, int times = 1);
/// One entry of a row of drop_data, drawn by weight.
void grantDrop(Goods& goods, Player& player, int dropId);
/// The same draw, granting nothing yet: the item id and its count.
std::pair<int, int> drawDrop(Player& player, int dropId);

} // namespace brim::server
