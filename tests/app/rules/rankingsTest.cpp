/*
 * Checks three rules of the ranking screens: the shade behind a place, which boards rank
 * alliances, and which rows each loading step adds. Places and rows both count from 1.
 */
#include <gmock/gmock.h>

#include "app/rules/rankings.h"
#include "protocol/ProtocolConst.h"

namespace brim::rules {
namespace {

TEST(RankingsTest, OnlyTheFirstThreePlacesAreShadedFading) {
    // The shade roughly halves from place to place. Anything outside 1 to 3, including 0 and
    // negative places, has no shade at all, which differs from a shade of 0.
    EXPECT_EQ(placeShade(1), 255);
    EXPECT_EQ(placeShade(2), 128);
    EXPECT_EQ(placeShade(3), 64);
    EXPECT_EQ(placeShade(4), std::nullopt);
    EXPECT_EQ(placeShade(0), std::nullopt);
    EXPECT_EQ(placeShade(-1), std::nullopt);
}

TEST(RankingsTest, AllianceBoardsAreTheServersTwoAndTheTerritory) {
    EXPECT_TRUE(isAllianceBoard(ProtocolConst::ALLIANCE_POWER_RANKINGS));
    EXPECT_TRUE(isAllianceBoard(ProtocolConst::ALLIANCE_KILL_RANKINGS));
    EXPECT_TRUE(isAllianceBoard(kTerritoryBoard));
    for (const int commanders : {ProtocolConst::COMMANDER_POWER_RANKINGS, ProtocolConst::COMMANDER_KILL_RANKINGS,
                                 ProtocolConst::COMMANDER_BASE_RANKINGS, ProtocolConst::COMMANDER_LEVEL_RANKINGS})
        EXPECT_FALSE(isAllianceBoard(commanders)) << commanders;
}

// 25 rows come in three steps of ten, ten and five; 10 in one; none in one that adds nothing.
TEST(RankingsTest, RowsComeTenAtATime) {
    struct Case {
        int batch;
        size_t count;
        // Both ends are inclusive. A step that adds nothing has last one below first, as in 11 to
        // 10 for step 2 of 10 rows, so a loop from first to last does not run.
        size_t first, last;
        bool isFinal;
    };
    for (const Case& c : {Case{1, 25, 1, 10, false}, Case{2, 25, 11, 20, false}, Case{3, 25, 21, 25, true},
                          Case{1, 10, 1, 10, true}, Case{1, 0, 1, 0, true}, Case{2, 10, 11, 10, true}}) {
        // Step 3 of 25 rows starts at 21 and would end at 30, but is cut to 25. Reaching the count
        // is what makes a step final, so exactly 10 rows are finished in step 1.
        const Batch batch = rankingBatch(c.batch, c.count);
        EXPECT_EQ(batch.first, c.first) << c.batch << " of " << c.count;
        EXPECT_EQ(batch.last, c.last) << c.batch << " of " << c.count;
        EXPECT_EQ(batch.isFinal, c.isFinal) << c.batch << " of " << c.count;
    }
}

} // namespace
} // namespace brim::rules
