/*
 * Checks the order in which rescue missions are listed, plus the colour of an unknown mission and
 * the refresh price.
 */
#include "app/rules/rescue.h"

#include <gtest/gtest.h>

#include "app/config/tables/TableStore.h"

namespace brim::rules {
namespace {

/// Level 1's missions: 110001 is colour 1, 110006 colour 6.
proto::RescuemissionItem mission(int pos, int colour, int state) {
    return {.nPos = pos, .nId = 110000 + colour, .nState = state};
}

TEST(Rescue, RunningMissionsComeFirstThenTheBrightestColours) {
    TableStore tables;
    const std::vector missions{
        mission(1, 2, kRescueReady), mission(2, 6, kRescueRewardWaiting), mission(3, 1, kRescueRunning),
        mission(4, 5, kRescueDone),  mission(5, 4, kRescueReady),         mission(6, 3, kRescueRunning),
    };
    std::vector<int> places;
    // The list holds pointers into missions, which must therefore outlive it. Place 3 precedes 6
    // despite its lower colour, because running missions are not sorted by colour; the others
    // follow as colours 6, 4 and 2.
    for (const auto* listed : rescueOrder(missions))
        places.push_back(listed->nPos);
    EXPECT_EQ(places, (std::vector{3, 6, 2, 5, 1})) << "running in record order, then by colour; done ones go";

    EXPECT_EQ(rescueColor(999), 0);
    EXPECT_EQ(rescueRefreshPrice(), 200);
}

} // namespace
} // namespace brim::rules
