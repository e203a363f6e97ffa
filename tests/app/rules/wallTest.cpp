#include <gtest/gtest.h>

#include "app/config/tables/TableStore.h"
#include "app/data/countdown/Countdown.h"
#include "app/rules/wall.h"

namespace brim::rules {
namespace {

// Bars over the city are shares of a maximum or of a total time, and a record can carry 0 for either before the
// server has sent it: such a bar reads whole, never a division by zero.
TEST(Shares, AZeroWholeReadsAsIntact) {
    TableStore tables;
    struct Case {
        int defence, most;
        double fraction;
        bool isDamaged;
    };
    for (const auto& [defence, most, fraction, isDamaged] : std::vector<Case>{
             {0, 0, 1, false},
             {500, 0, 1, false},
             {-20, 0, 1, false},
             {-20, 1000, 0, true},
             {250, 1000, 0.25, true},
             {1000, 1000, 1, false},
             {1200, 1000, 1, false},
         }) {
        const WallStatus wall = wallStatus({.nDefValue = defence, .nMaxDefValue = most}, 0);
        EXPECT_DOUBLE_EQ(wall.fraction, fraction) << defence << " of " << most;
        EXPECT_EQ(wall.isDamaged, isDamaged) << defence << " of " << most;
    }

    struct Timed {
        double done;
        int all;
        double fraction;
    };
    for (const auto& [done, all, fraction] :
         std::vector<Timed>{{0, 0, 1}, {30, 0, 1}, {-5, 60, 0}, {15, 60, 0.25}, {90, 60, 1}}) {
        EXPECT_DOUBLE_EQ((Countdown{.nCurFinTime = done, .nAllTime = all}).fraction(), fraction)
            << done << " of " << all;
    }
}

} // namespace
} // namespace brim::rules
