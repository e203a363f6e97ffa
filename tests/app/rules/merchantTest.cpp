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

TEST(Merchant, TheFirstRefreshOfAPeriodIsFreeAndTheCostStopsRising) {
    EXPECT_EQ(merchantRefreshCost(0), 0);
    EXPECT_GT(merchantRefreshCost(1), 0);
    EXPECT_LE(merchantRefreshCost(1), merchantRefreshCost(2));
    EXPECT_EQ(merchantRefreshCost(50), merchantRefreshCost(4));
    EXPECT_EQ(merchantRefreshCost(-3), 0);
}

} // namespace
} // namespace brim::rules
