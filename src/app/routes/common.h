#pragma once

#include <optional>
#include <string>

#include "platform/base/Geometry.h"
#include "platform/base/Owner.h"

// The dialogs that confirm a spending of credits. Each offers the credits store, and stays open, when they are short.
namespace brim::route {

/// Buys a quantity of a store item, which the player chooses.
struct BuyConfirmLayer {
    int itemId = 0;
    /// The place on the screen to which the item flies when it has gone into the bag. Without one it is used at once.
    std::optional<Vec2> shopButton;
    /// The most that may be bought.
    std::optional<int> cap;
};

/// Asks once more before several are bought.
struct BuyConfirmAgainView {
    int itemId = 0;
    int count = 1;
    bool isBuyAndUse = false;
    Callback<void()> callback;
};

/// Finishes a countdown at its live price. For work that has not begun, give `seconds`, `price` and a callback instead.
struct BuyConfirmCDCreditLayer {
    int cdID = -1;
    /// Sends the request, in place of the dialog's own.
    Callback<void()> callback;
    std::optional<double> seconds;
    std::optional<double> price;
};

/// Any price, with the caller's words.
struct BuyConfirmCommonView {
    std::string message;
    std::string caption;
    double price = 0;
    Callback<void()> callback;
    /// A countdown whose time is shown.
    std::optional<int> cdID;
};

/// The price of a wish or a donation.
struct BuyConfirmSwishingView {
    Callback<void()> callback;
    double price = 0;
    /// Empty leaves the layout's own.
    std::string message;
};

} // namespace brim::route
