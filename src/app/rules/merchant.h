#pragma once

#include <cstdint>

// The mystery merchant, for its screens and the stand-in alike.
namespace brim::rules {

/// How often the merchant renews his wares, in seconds of the server's clock.
inline constexpr int kMerchantRenewal = 4 * 3600;
/// A grade from which a refresh asks first.
inline constexpr int kPreciousWareGrade = 5;

/// A price is paid by an amount that reaches it.
constexpr bool canAfford(int64_t held, int64_t price) {
    return held >= price;
}

/// In credits, after this many refreshes since the last renewal: the first is free.
int merchantRefreshCost(int refreshes);

} // namespace brim::rules
