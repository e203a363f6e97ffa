/*
 * Advances a bare login to a given guide step and checks the resources, buildings, ships, items
 * and countdowns that the base then holds. All cases build their login through baseAt and differ
 * just in the step and in what they look at. The expected values are totals over the steps so far,
 * so a change to one step shows in the rows after it.
 */
#include "app/data/guide/scriptedBase.h"

#include <gtest/gtest.h>

namespace brim {
namespace {

// The lists are given their sizes first because entries are addressed by index, and indexing a
// vector does not make it grow.
proto::SCUserData baseAt(int step) {
    proto::SCUserData login;
    login.stCD.vCDs = {{._id = 1}};
    login.stData.stResouce.vRes.resize(4);
    login.stData.stBuilding.vItem.resize(52);
    login.stData.stBuInfo.stRes.vItem.resize(20);
    login.stData.stBuInfo.stProd.vItem.resize(5);
    login.stData.stDaily.taskRewardInfo.vRewardState.resize(5);
    MineCountdowns mines{{._id = 11}, {._id = 12}, {._id = 13}};
    advanceScriptedBase(login, mines, step);
    return login;
}

TEST(ScriptedBase, HoldsWhatTheStepsUpToTheSavedOneHaveDone) {
    // Rows can fall as well as rise, since steps also spend. From step 12 to 16 crystal drops by
    // 325 (21060 to 20735) as a sixth building appears; from 20 to 21 it gains 800 and electricity
    // 1200.
    const struct {
        int step, power, crystal, electricity, buildings;
    } cases[] = {{2, 0, 0, 0, 0},
                 {3, 1085, 19900, 0, 1},
                 {8, 1147, 20160, 20590, 3},
                 {12, 1154, 21060, 22240, 5},
                 {16, 1154, 20735, 22240, 6},
                 {17, 1181, 20735, 22240, 7},
                 {20, 1181, 14655, 16335, 7},
                 {21, 1181, 15455, 17535, 7}};
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.step);
        const proto::PlayerData data = baseAt(expected.step).stData;
        EXPECT_EQ(data.stBasic.nFP, expected.power);
        EXPECT_EQ(data.stResouce.vRes[1].nValue, expected.crystal);
        EXPECT_EQ(data.stResouce.vRes[2].nValue, expected.electricity);
        EXPECT_EQ(std::ranges::count(data.stBuilding.vItem, 1, &proto::BuildingItem::nLevel), expected.buildings);
    }
}

// A game saved in the training comes back past it: its ships are there from then on, and only once.
TEST(ScriptedBase, TheFirstShipsStandFromTheTrainingOn) {
    for (const auto& [step, ships] : {std::pair(4, 0u), {5, 1u}, {8, 1u}, {21, 1u}}) {
        const proto::PlayerData data = baseAt(step).stData;
        ASSERT_EQ(data.stForce.vForce.size(), ships) << step;
        // Step 4 has no ships, and its empty list must not be indexed.
        if (ships > 0) {
            EXPECT_EQ(data.stForce.vForce[0].nAlive, 600) << step;
        }
    }
}

// A game left after the guide's third claim comes back to what the guide leaves at its end, as when played through.
TEST(ScriptedBase, FromTheThirdClaimOnTheBaseIsWhatTheGuideLeaves) {
    proto::SCUserData login = baseAt(21);
    EXPECT_EQ(login.stData.stLevelup.vItem.at(0).nValue, 210);
    ASSERT_EQ(login.stData.stTrap.vTrap.size(), 1u);
    EXPECT_EQ(login.stData.stTrap.vTrap[0].nCnt, 200);
    std::vector<std::pair<int, int>> bag;
    for (const proto::itemData& stack : login.stItem.vItems)
        bag.emplace_back(stack.nItemID, stack.nCnt);
    // Compared as a sequence, so the order of the stacks counts too.
    EXPECT_EQ(bag, (std::vector<std::pair<int, int>>{{12101, 6}, {12102, 1}, {14004, 1}, {14007, 1}}));
    // The traps come from a step after 17, so a base at 17 must not have them yet.
    EXPECT_TRUE(baseAt(17).stData.stTrap.vTrap.empty());
}

TEST(ScriptedBase, EachMineHasItsCountdown) {
    const proto::SCUserData login = baseAt(12);
    // The countdown that baseAt puts in, plus one for each of the three mines.
    ASSERT_EQ(login.stCD.vCDs.size(), 4u);
    EXPECT_EQ(login.stCD.vCDs[2]._id, login.stData.stBuInfo.stRes.vItem[5].nPdCDID);
    EXPECT_EQ(login.stCD.vCDs[2].nCurFinTime, 2400);
    EXPECT_EQ(login.stCD.vCDs[3]._id, login.stData.stBuInfo.stRes.vItem[6].nPdCDID);
}

} // namespace
} // namespace brim
