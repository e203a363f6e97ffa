#pragma once

#include <string>

#include "platform/base/Owner.h"

// The timed buffs of the base (`route::CityBuffLayer`, their list, is in buildings.h).
namespace brim::route {

/// The items that start one buff: those in the bag to use, the others to buy and use at once.
struct CityBuffListLayer {
    /// The `item_paratype` of its items.
    int itemKind = 0;
    /// Both already in words.
    std::string tip;
    std::string title;
    /// A row of city_buff_sheet.
    int buffId = 0;
    /// Runs after an item was used or bought.
    Callback<void()> callback;
};

} // namespace brim::route
