/*
 * Sets up a player's login and checks the answers computed from it: ships at home, upkeep,
 * unlocks, shield, repairs, rescues, research and reward groups. The tests edit the fixture's
 * login first and then pass it to logIn, and some go on with a server change to see the answer
 * move. The research, dock and reward cases need no login, as they work on arguments and tables.
 */
#include "app/config/buildingIds.h"
#include "app/data/player/PlayerDataMgr.h"
#include "app/rules/rewardGroups.h"
#include "app/rules/unlocks.h"
#include "tables/building_data_building_data.h"
#include "tables/ship_ship.h"
#include "tables/technology_data.h"
#include "tests/app/support/PlayerRun.h"
#include "tests/support/ExpectedErrors.h"

namespace brim {
namespace {

using namespace ProtocolConst;
using testing::ElementsAre;
using testing::Pair;
using testing::UnorderedElementsAre;

struct QueriesTest : testing::Test, test::PlayerRun {
    proto::SCUserData login = test::plainLogin();
    // A reference into login, so it has to be declared after it. Edits count once logIn has been
    // given the login.
    proto::PlayerData& data = login.stData;
};

TEST_F(QueriesTest, ShipsThatAreOutAreNotAtHome) {
    data.stForce.vForce = {{.nExlID = 1, .nAlive = 100}, {.nExlID = 2, .nAlive = 5, .nInjured = 3}};
    data.stTrap.vTrap = {{.nID = 8, .nCnt = 4}, {.nID = 9, .nCnt = 6}};
    data.stTroop.vTroop = {
        {.nID = 1, .nState = TROOP_STATE_BACK, .nTargetPos = 50, .stFM = {{{1, 30}, {2, 5}}}},
        {.nID = 2, .nState = TROOP_STATE_MINE, .nTargetPos = 60, .stFM = {{{1, 20}, {3, 9}}}, .nLineID = 4}};
    logIn(login);
    const PlayerinfoMgr& player = playerinfoMgr();
    // Ship 1 has 100 alive, with 30 and 20 of them in the two troops, so 50 are at home. Ship 2
    // has all 5 out and stays in this list with 0.
    EXPECT_THAT(player.getForceData(), ElementsAre(Pair(1, 50), Pair(2, 0)));

    const ForceTotals totals = player.getForceTotalData();
    EXPECT_THAT((std::array{totals.alive, totals.injured, totals.trapCount}), ElementsAre(105, 3, 10));
    // Unlike the list above, the totals leave out a ship with none at home.
    EXPECT_THAT(totals.shipsAtHome, ElementsAre(Pair(1, 50)));
    // Ship 3 flies in a troop but is not among the player's forces, so it is not counted as out.
    EXPECT_THAT(totals.shipsOut, ElementsAre(Pair(1, 50), Pair(2, 5)));
    EXPECT_THAT(totals.shipsInjured, ElementsAre(Pair(2, 3)));

    EXPECT_FALSE(player.canChuZheng());
    // The troop at 50 is on its way back: it is found by position, but findForceGreed passes over
    // it and finds the one still mining at 60.
    EXPECT_TRUE(player.findTroopByPos(50) && !player.findForceGreed(50) && player.findForceGreed(60));
    EXPECT_EQ(player.findTrapByLineID(4), 2);
    EXPECT_EQ(player.findTrapByLineID(5), -1);
}

TEST_F(QueriesTest, UpkeepIsSummedBeforeItIsRoundedAndDoesNotOverflow) {
    const auto& ship = *std::ranges::max_element(table::ship_ship::rows(), {}, &table::ship_ship::upkeep);
    data.stForce.vForce = {{.nExlID = ship.id(), .nAlive = 1'999'999'999}, {.nExlID = 1, .nAlive = 5}};
    logIn(login);
    // The cast comes before the product because 1,999,999,999 times an upkeep of 2 is already
    // beyond a 32-bit int. The division by 1000 is done once, at the end.
    EXPECT_EQ(playerDataMgr().getUpKeepNum(), int64_t(1'999'999'999) * ship.upkeep() / 1000);
}

TEST_F(QueriesTest, TheCommandCenterOpensResourcesAndEndsTheNewcomersMove) {
    // Created 60 s before the login's clock, so the player counts as a newcomer until the command
    // center has grown.
    data.stLInfo.nCreateTimes = data.stBasic.nTimeStamp - 60;
    logIn(login);
    EXPECT_THAT(playerDataMgr().getResUnlockList(9),
                UnorderedElementsAre(GAME_RESOURCE_TYPE_CRYSTAL, GAME_RESOURCE_TYPE_ELEC));
    EXPECT_TRUE(playerDataMgr().getResUnlockList(10).contains(GAME_RESOURCE_TYPE_GAS));
    EXPECT_TRUE(playerDataMgr().isCanToolImmigrant());
    EXPECT_FALSE(playerDataMgr().isTelePortUnlock());

    change(BUILDING_CGN_LEVEL, buildingSlot::kCommandCenter, 15);
    EXPECT_EQ(playerDataMgr().getResUnlockNum(), 4);
    EXPECT_FALSE(playerDataMgr().isCanToolImmigrant());
    EXPECT_TRUE(playerDataMgr().isTelePortUnlock());
}

TEST_F(QueriesTest, TheShieldEndsWithItsCountdown) {
    data.stCityBuf.vBuf = {{.nID = 1, .nCdID = 3}};
    login.stCD.vCDs = {{._id = 3, .nAllTime = 100}};
    logIn(login);
    EXPECT_TRUE(playerDataMgr().isHaveShield());
    // The shield's own entry is still there. What ends it is that countdown 3, which it names, is
    // gone after this empty list.
    net.receive(proto::SCCDData{});
    EXPECT_FALSE(playerDataMgr().isHaveShield());
}

TEST_F(QueriesTest, TheWallRestsBetweenRepairsAndAWaitingRewardOutranksARunningRescue) {
    data.stWallStatusInfo.nPreRepairTimes = data.stBasic.nTimeStamp - 1000;
    data.stRescue.vRescure = {{.nPos = 1, .nState = 1}, {.nPos = 2, .nState = 2}};
    logIn(login);
    // The last repair was 1000 s ago and 800 s remain, so the wall rests 1800 s between repairs.
    EXPECT_EQ(playerinfoMgr().getRepairLeftTime(), 800);
    EXPECT_EQ(playerDataMgr().getRescueState(), 2);
    change(RESCUE_MISSION_STATE_CHANGED, 2, 3);
    // With position 2 moved on to state 3, the running rescue at position 1 is what remains to be
    // reported.
    EXPECT_EQ(playerDataMgr().getRescueState(), 1);
}

TEST_F(QueriesTest, ResearchNeedsTheAcademyAndEveryPrerequisite) {
    // Read from the table, so that needed - 1 stays just below the limit if the data changes.
    const int needed = table::technology_data::get(10301).DependLvevl();
    const auto isOpen = [](const std::map<int, int>& researched, int academy) {
        return !ResearchTree::build(researched, academy).units.at(103).isLocked;
    };
    EXPECT_TRUE(isOpen({{101, 1}, {102, 1}}, needed));
    EXPECT_FALSE(isOpen({{101, 1}, {102, 1}}, needed - 1));
    EXPECT_FALSE(isOpen({{101, 1}}, needed));
    // A prerequisite held at level 0 has not been researched, as the technology's own screen says.
    EXPECT_FALSE(isOpen({{101, 1}, {102, 0}}, needed));

    EXPECT_TRUE(ResearchTree::build({}, 0).groupTable.at(1).isLocked);
    const ResearchGroup group = ResearchTree::build({{101, 2}, {102, 3}, {201, 1}}, needed).groupTable.at(1);
    EXPECT_FALSE(group.isLocked);
    // Levels 2 and 3 of technologies 101 and 102. The level of 201 belongs to another group and is
    // not added.
    EXPECT_EQ(group.completeLv, 5);
}

TEST_F(QueriesTest, EachDockLevelPointsAtTheNextShip) {
    const auto unlocks = rules::shipUnlocks();
    ASSERT_FALSE(unlocks.empty());
    // Checks the unlock list and the building table against each other. nextUnlock includes the
    // level it is given, so asking at the unlock level finds that very ship, and asking one level
    // higher must find a later one or nothing.
    for (const auto& [ship, unlock] : unlocks) {
        const auto [type, level] = unlock;
        EXPECT_EQ(table::building_data_building_data::get(type * 1000 + level).building_para1(), ship);
        EXPECT_EQ(rules::nextUnlock(type, level)->unlockShip, ship);
        if (const auto next = rules::nextUnlock(type, level + 1)) {
            EXPECT_GT(next->unLockLevel, level);
        }
    }
    EXPECT_FALSE(rules::nextUnlock(buildingType::kRadar, 1)->unlockDes.empty());
    EXPECT_FALSE(rules::nextUnlock(buildingType::kCrystalMine, 1));
}

TEST_F(QueriesTest, AMissingRewardGroupIsReported) {
    // Has to exist before the lookup, so that it is there to collect the message.
    const test::ExpectedErrors errors;
    EXPECT_TRUE(rules::rewardGroupItems(-5).empty());
    EXPECT_THAT(errors.messages(), ElementsAre("can not find reward_reward -5"));
}

} // namespace
} // namespace brim
