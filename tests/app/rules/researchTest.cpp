/*
 * Checks how long a research level takes and what stands in the way of the next one.
 * researchObstacles compares a technology's row with the player's levels and the academy's level,
 * and reports each kind of obstacle separately so that several can hold at once.
 */
#include "app/rules/research.h"

#include <gtest/gtest.h>

#include "app/config/tables/TableStore.h"
#include "app/rules/prices.h"
#include "tables/technology_data.h"
#include "tables/technology_index.h"

namespace brim::rules {
namespace {

TEST(Research, JudgesTheNextLevel) {
    TableStore tables;
    // Level 1 of Crystal Refine takes 1800 s at the normal speed.
    EXPECT_EQ(researchSeconds(*techLevelRow(101, 1), 1250), 1440);
    EXPECT_EQ(researchSeconds(*techLevelRow(101, 1), kNormalSpeed), 1800);

    const auto& gas = table::technology_index::get(106); // needs 104 and 105, and the academy at 10
    struct Case {
        std::map<int, int> levels;
        int academy;
        std::vector<int> missing;
        bool isAcademyTooLow;
    };
    // A former technology counts from level 1 on. One recorded at level 0 is as missing as one
    // absent from the map, and the missing ids come back in a fixed order. An academy at exactly
    // 10 is enough.
    for (const auto& [levels, academy, missing, isAcademyTooLow] : {
             Case{{}, 9, {104, 105}, true},
             Case{{{104, 1}}, 10, {105}, false},
             Case{{{104, 0}, {105, 1}}, 10, {104}, false},
             Case{{{104, 3}, {105, 1}}, 12, {}, false},
         }) {
        const ResearchObstacles obstacles = researchObstacles(gas, levels, academy);
        EXPECT_EQ(obstacles.missingFormers, missing);
        EXPECT_EQ(obstacles.isAcademyTooLow, isAcademyTooLow);
        EXPECT_EQ(obstacles.any(), !missing.empty() || isAcademyTooLow);
    }
    EXPECT_TRUE(researchObstacles(table::technology_index::get(201), {{201, 5}}, 30).isMaxLevel);
}

} // namespace
} // namespace brim::rules
