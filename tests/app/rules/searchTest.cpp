/*
 * Checks the level picker of the map search. A kind indexes the list of caps, and its saved level
 * can then be changed by slider, by plus and minus, or by typing. Saved levels are read without
 * reference to the cap, so the slider and the buttons have to cope with a level above it.
 */
#include "app/rules/search.h"

#include <gtest/gtest.h>

#include <vector>

namespace brim::rules {
namespace {

TEST(Search, EachKindHasTheCapAtItsPlaceAndAMissingOneHasOne) {
    // Kinds count from 0. A kind outside the list, or a cap of 0, gives 1, so there is always a
    // level to search for.
    const std::vector<int> caps{8, 8, 8, 8, 8, 10};
    EXPECT_EQ(searchCap(caps, 0), 8);
    EXPECT_EQ(searchCap(caps, 5), 10);
    EXPECT_EQ(searchCap(std::vector<int>{8, 8}, 3), 1);
    EXPECT_EQ(searchCap({}, kFirstSearchKind), 1);
    EXPECT_EQ(searchCap(caps, -1), 1);
    EXPECT_EQ(searchCap(std::vector<int>{0}, 0), 1);
}

TEST(Search, AFirstSearchStartsAtLevelOne) {
    EXPECT_EQ(savedSearchKind(std::nullopt), kFirstSearchKind);
    EXPECT_EQ(savedSearchKind(5), 5);
    EXPECT_EQ(savedSearchKind(6), kFirstSearchKind); // a settings file that names no kind
    EXPECT_EQ(savedSearchKind(-1), kFirstSearchKind);
    EXPECT_EQ(savedSearchLevel({}, kFirstSearchKind), 1);
    EXPECT_EQ(savedSearchLevel({{3, 7}}, 3), 7);
    EXPECT_EQ(savedSearchLevel({{3, 7}}, 2), 1);
}

TEST(Search, TheSliderNeverGivesLevelZero) {
    struct Case {
        int percent, cap, level;
    };
    // The level is cut down to a whole number and then held between 1 and the cap: 99% of 8 is
    // 7.92 and gives 7, while 12% is 0.96 and is raised to 1.
    const Case cases[] = {{0, 8, 1},   {12, 8, 1},  {13, 8, 1},  {25, 8, 2},    {99, 8, 7},
                          {100, 8, 8}, {100, 1, 1}, {50, 10, 5}, {150, 10, 10}, {-5, 10, 1}};
    for (const auto& [percent, cap, level] : cases)
        EXPECT_EQ(searchLevelAt(percent, cap), level) << percent << "% of " << cap;
    // The fraction has to survive the way back: level 3 of 8 is 37.5%, and a slider set to 37%
    // would read 2.96 and drop to level 2.
    EXPECT_EQ(searchSliderPercent(4, 8), 50);
    // As it is, never cut to a whole per cent.
    EXPECT_EQ(searchSliderPercent(3, 8), 37.5);
    EXPECT_DOUBLE_EQ(searchSliderPercent(1, 3), 100.0 / 3);
    EXPECT_EQ(searchSliderPercent(12, 8), 100); // a saved level above the cap
}

TEST(Search, PlusAndMinusStopAtTheEndsAndALevelAboveTheCapOnlyComesDown) {
    EXPECT_EQ(searchLevelUp(7, 8), 8);
    EXPECT_EQ(searchLevelUp(8, 8), 8);
    // A level of 12 above a cap of 8 is neither raised nor pulled down to the cap; minus lowers it
    // one step at a time.
    EXPECT_EQ(searchLevelUp(12, 8), 12);
    EXPECT_EQ(searchLevelDown(12), 11);
    EXPECT_EQ(searchLevelDown(2), 1);
    EXPECT_EQ(searchLevelDown(1), 1);
}

TEST(Search, ATypedLevelIsTakenFromOneToTheCap) {
    // Out-of-range input is refused, not clamped, so 9 with a cap of 8 gives no level.
    EXPECT_EQ(typedSearchLevel("1", 8), 1);
    EXPECT_EQ(typedSearchLevel("8", 8), 8);
    EXPECT_EQ(typedSearchLevel("9", 8), std::nullopt);
    EXPECT_EQ(typedSearchLevel("0", 8), std::nullopt);
    EXPECT_EQ(typedSearchLevel("", 8), std::nullopt);
    EXPECT_EQ(typedSearchLevel("5a", 8), std::nullopt);
    EXPECT_EQ(typedSearchLevel("-3", 8), std::nullopt);
}

} // namespace
} // namespace brim::rules
