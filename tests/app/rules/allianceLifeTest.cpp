#include <gtest/gtest.h>

#include "app/config/tables/TableStore.h"
#include "app/rules/allianceLife.h"
#include "protocol/ProtocolConst.h"
#include "protocol/records/GangTechItem.h"
#include "tables/alliance_technology_data.h"
#include "tables/alliance_technology_index.h"

namespace brim::rules {
namespace {

using namespace ProtocolConst;

// 125 credits for each 4 hours, rounded up, so that a single second still costs one.
TEST(DonationCooldown, CostsByTheQuarterDayRoundedUp) {
    for (const auto& [seconds, credits] : std::vector<std::pair<double, int64_t>>{
             {3600, 32}, {14'400, 125}, {1, 1}, {0.2, 1}, {10'800, 94}, {0, 0}, {-5, 0}}) {
        EXPECT_EQ(donationCooldownPrice(seconds), credits) << seconds;
    }
}

// What arrives is rounded down after the tax, in 64 bits: a march's load times 1000 passes 2^31.
TEST(Aid, TaxIsTakenInWholeUnitsWithoutOverflow) {
    EXPECT_EQ(aidArrives(90, 300), 63);
    EXPECT_EQ(aidArrives(5'000'000, 300), 3'500'000);
    EXPECT_EQ(aidArrives(-5, 300), 0);
    EXPECT_EQ(aidArrives(999, 0), 999);
    EXPECT_EQ(aidArrives(999, 1000), 0);
}

TEST(Help, ABarThatTakesNoHelpIsEmpty) {
    EXPECT_DOUBLE_EQ(helpShare(3, 0), 0);
    EXPECT_DOUBLE_EQ(helpShare(5, 10), 0.5);
    EXPECT_DOUBLE_EQ(helpShare(12, 10), 1);
}

TEST(Help, SubjectsComeFromTheirTables) {
    TableStore tables;
    const auto building = helpSubject(CDFUN_TYPE_BLDLVUP, 6013);
    ASSERT_TRUE(building);
    EXPECT_EQ(building->level, 13);
    EXPECT_FALSE(helpSubject(CDFUN_TYPE_BLDLVUP, 1));
    EXPECT_FALSE(helpSubject(CDFUN_TYPE_TRAIN, 101));
    EXPECT_TRUE(helpSubject(CDFUN_TYPE_TRAIN, 90000021));
    EXPECT_FALSE(helpSubject(CDFUN_TYPE_REPAIR, 0));
}

// The first state that applies: research, no next level, full stars and points, else collecting; and the last lit
// star pulses only while the points are short.
TEST(Technology, StateAndPulse) {
    TableStore tables;
    const auto& castle = table::alliance_technology_index::get(107);
    const int points = allianceTechLevel(107, 1)->Points();
    struct Case {
        int level, gathered, stars, underResearch;
        TechState state;
        bool pulses;
    };
    for (const auto& [level, gathered, stars, underResearch, state, pulses] : std::vector<Case>{
             {0, 0, 0, 0, TechState::Collecting, true},
             {0, points, 0, 0, TechState::Collecting, false},
             {0, points - 1, 1, 0, TechState::Collecting, true},
             {0, points, 1, 0, TechState::Ready, false},
             {0, points, 1, 107, TechState::Researching, false},
             {1, 0, 0, 0, TechState::Finished, false},
         }) {
        const proto::GangTechItem item{.UnitID = 107, .nLevel = level, .nCurGongxian = gathered, .nStar = stars};
        EXPECT_EQ(allianceTechState(castle, item, underResearch), state) << level << " " << gathered << " " << stars;
        EXPECT_EQ(isStarPulsing(castle, item), pulses) << level << " " << gathered << " " << stars;
    }
    EXPECT_FALSE(allianceTechLevel(107, 0));
    EXPECT_FALSE(allianceTechLevel(107, 2));
}

// Levels add up, and a per-mille buff reads in tenths of a per cent.
TEST(Technology, EffectsSumTheLevels) {
    TableStore tables;
    // 201 adds 5 per mille at each level, 103 fifteen of a whole number.
    EXPECT_EQ(allianceTechEffect(201, 1), "0.5%");
    EXPECT_EQ(allianceTechEffect(201, 3), "1.5%");
    EXPECT_EQ(allianceTechEffect(103, 1), "15");
    EXPECT_EQ(allianceTechEffect(103, 2), "30");
    EXPECT_EQ(allianceTechEffect(999, 1), "");
}

} // namespace
} // namespace brim::rules
