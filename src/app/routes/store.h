#pragma once

#include <string>
#include <vector>

#include "framework/EventMgr.h"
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

} // namespace brim::route

namespace brim::event {

BRIM_EVENT(REFRESH_MONTH_CARD_INFO);
BRIM_EVENT(REFRESH_DAILY_BUY_PRODUCT);
BRIM_EVENT(REFRESH_WISHING);

} // namespace brim::event
