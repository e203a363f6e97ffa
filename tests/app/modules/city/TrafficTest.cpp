/*
 * Checks how ship counts become parked models under a limit, and how a direction picks one of four
 * headings.
 */
#include "app/modules/city/traffic.h"

#include <gtest/gtest.h>

namespace brim {
namespace {

TEST(Traffic, AModelStandsForEveryStarted500ShipsWithTheHeaviestFirst) {
    EXPECT_EQ(parkedClasses({0, 0, 0, 0}, 50), std::vector<int>{});
    EXPECT_EQ(parkedClasses({500, 0, 0, 0}, 50), (std::vector{1}));
    EXPECT_EQ(parkedClasses({501, -3, 0, 0}, 50), (std::vector{1, 1}));
    EXPECT_EQ(parkedClasses({1200, 0, 0, 300}, 50), (std::vector{4, 1, 1, 1}));
}

TEST(Traffic, TheClassesShareAFullAirfield) {
    const auto classes = parkedClasses({30'000, 30'000, 30'000, 30'000}, 50);
    // Each class would ask for 60 models; 50 places give 12 apiece, and the two left over go to
    // classes 1 and 2.
    for (const auto& [shipClass, models] : {std::pair{1, 13}, {2, 13}, {3, 12}, {4, 12}})
        EXPECT_EQ(std::ranges::count(classes, shipClass), models);
}

TEST(Traffic, EveryDirectionHasAPicture) {
    // The last four lie on the axes between quadrants: (0, -1) counts as 1, not 2.
    const std::pair<Vec2, int> cases[] = {{{-2, -1}, 1}, {{2, -1}, 2}, {{2, 1}, 3}, {{-2, 1}, 4},
                                          {{0, -1}, 1},  {{1, 0}, 2},  {{0, 1}, 3}, {{-1, 0}, 4}};
    for (const auto& [way, heading] : cases)
        EXPECT_EQ(headingOf({}, way), heading) << way.x << ", " << way.y;
}

} // namespace
} // namespace brim
