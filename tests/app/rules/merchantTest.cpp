#include <gtest/gtest.h>

#include "app/rules/merchant.h"

namespace brim::rules {
namespace {

// A price is paid by an amount that reaches it, in a resource or in credits alike: only a smaller amount is short.
TEST(Merchant, AnAmountEqualToThePriceAffordsIt) {
    struct Case {
        int64_t held, price;
        bool affords;
    };
    for (const auto& [held, price, affords] :
         std::vector<Case>{{5000, 5000, true}, {4999, 5000, false}, {5001, 5000, true}, {0, 0, true}, {0, 1, false}}) {
        EXPECT_EQ(canAfford(held, price), affords) << held << " for " << price;
    }
}

// After a renewal the first refresh is free; then they cost 20, 50, 100 and at most 200 credits.
TEST(Merchant, TheFirstRefreshOfAPeriodIsFreeAndTheCostStopsRising) {
    for (const auto& [refreshes, cost] :
         std::vector<std::pair<int, int>>{{-3, 0}, {0, 0}, {1, 20}, {2, 50}, {3, 100}, {4, 200}, {5, 200}, {50, 200}})
        EXPECT_EQ(merchantRefreshCost(refreshes), cost) << refreshes;
}

} // namespace
} // namespace brim::rules
