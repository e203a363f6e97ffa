#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/DataBindingManager.h"
#include "framework/EventMgr.h"
#include "platform/base/Owner.h"
#include "platform/scene/Node.h"
#include "protocol/records/SMShopItem.h"
#include "protocol/records/itemData.h"

namespace brim::route {

/// The credits store.
struct EarnCreditLayer {};

/// The goods of a purchase.
struct PaySuccessView {
    std::vector<proto::itemData> vItems;
    /// Empty leaves the layout's own.
    std::string title;
};

/// A purchase of credits alone.
struct PayCreditSuccessView {
    std::vector<proto::itemData> vItems;
};

/// Offers the recommended pack with its time left, or the pack of this key, which it sells only if `flag` says so.
struct ProductPopupView {
    std::string packKey;
    bool flag = false;
};

/// What a box holds: a daily sale of the credits store by its key, or for the VIP screens "vipLevel" (the pack of a
/// VIP level) and "vipDaily" (a VIP level's daily reward), with the level in `param`.
struct DailySaleInfo {
    struct Param {
        int level = 0;
        std::string packType;
    };
    std::string key;
    std::optional<Param> param;
};

/// The boxes of the cumulative-purchase event.
struct CMulativePurchaseLayer {};

/// Rents the second builder.
struct BuyRobotTimeView {};

/// The monthly card.
struct ProductMonthCardView {};

/// The mystery merchant.
struct SmShopLayer {};

/// Buys one of the merchant's wares, which flies in from its slot. A renewal of the slot closes it.
struct BuySmConfirmLayer {
    proto::SMShopItem ware;
    Handle<Node> slot;
};

} // namespace brim::route

namespace brim::event {

BRIM_EVENT(REFRESH_MONTH_CARD_INFO);
BRIM_EVENT(REFRESH_DAILY_BUY_PRODUCT);
BRIM_EVENT(REFRESH_WISHING);

/// The credits store's packs, or its credit bundles, have changed.
BRIM_EVENT(REFESH_PACKAGE);
BRIM_EVENT(REFESH_ITEMS);
/// With the product id of a pack that is no longer on sale.
BRIM_EVENT(RMBSHOP_PKG_DEL, std::string);

/// The cumulative-purchase event: the credits bought, and its boxes or its end.
BRIM_EVENT(CHANGE_BUY_DIAMOND);
BRIM_EVENT(CHANGE_BUY_PACKAGE);

// The mystery merchant.
BRIM_EVENT(CHANGE_SM_SUPER_ITEM);
BRIM_EVENT(CHANGE_SM_FLUSH_COST);
/// With the one slot that was refilled after a purchase.
BRIM_EVENT(BUY_SM_ITEM, int);
/// With the slots that a refresh has filled.
BRIM_EVENT(CHANGE_SM_COMMON_ITEM, std::vector<int>);

} // namespace brim::event

namespace brim::store {

/// When the cumulative-purchase event ends; 0 while there is none.
BRIM_STORE_KEY(BUY_DIAMOND_REWARD, int);

} // namespace brim::store
