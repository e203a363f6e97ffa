#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/EventMgr.h"
#include "platform/base/Owner.h"
#include "protocol/records/itemData.h"

namespace brim {

struct BagChange {
    int id = 0;
    /// The change code.
    int type1 = 0;
};

namespace route {

/// Uses a number of an item in the bag, which the player chooses.
struct UseItemLayer {
    int itemId = 0;
    std::optional<int> cap;
};

/// Lists the goods that using an item has granted.
struct UseSuccessLayer {
    std::vector<proto::itemData> vItems;
};

/// Asks once before an item is used, or, without an action, tells something.
struct UseSingleItemLayer {
    Callback<void()> callback;
    /// Empty leaves the layout's own question.
    std::string tips;
    /// Empty heads it as an item's use, or as a notice where there is no action.
    std::string title;
};

/// The bag, and the item store. An item that it is given changes nothing yet.
struct PackageLayer {
    int itemId = 0;
};

/// A few items to use or to buy and use at once; in mode "ENERGY", those that fill the stamina.
struct BuyItemListLayer {
    std::vector<int> itemIds;
    std::string fromType;
};

} // namespace route

namespace event {

BRIM_EVENT(CHECK_BAG_INFO, BagChange);
BRIM_EVENT(REFRESH_ITEM_NEW_NUM);

} // namespace event
} // namespace brim
