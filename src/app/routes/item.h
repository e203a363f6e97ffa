#pragma once

#include <optional>
#include <vector>

#include "framework/EventMgr.h"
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

/// The bag.
struct PackageLayer {};

} // namespace route

namespace event {

BRIM_EVENT(CHECK_BAG_INFO, BagChange);
BRIM_EVENT(REFRESH_ITEM_NEW_NUM);

} // namespace event
} // namespace brim
