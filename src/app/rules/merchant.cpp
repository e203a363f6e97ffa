/*
 * Looks up a refresh's price by count: below 0 costs nothing, from 4 on costs 200.
 */
#include "app/rules/merchant.h"

#include <algorithm>
#include <array>

namespace brim::rules {

int merchantRefreshCost(int refreshes) {
    constexpr std::array kCosts = {0, 20, 50, 100, 200};
    return kCosts[static_cast<size_t>(std::clamp(refreshes, 0, static_cast<int>(kCosts.size()) - 1))];
}

} // namespace brim::rules
