#pragma once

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
