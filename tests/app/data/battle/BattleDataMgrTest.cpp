/*
 * Feeds battle lists, pushes and change codes to a logged-in player and reads the outcome back
 * through battleDataMgr(). The fixture receives one list of two red-alert battles, ids 1 and 2,
 * and each test starts from there. Input builds on what came before, so the order of the calls
 * decides the result.
 */
#include "app/data/battle/BattleDataMgr.h"

#include <gtest/gtest.h>

#include "app/routes/battle.h"
#include "protocol/ProtocolConst.h"
#include "tests/app/support/PlayerRun.h"

namespace brim {
namespace {

using namespace ProtocolConst;
using namespace proto;

class BattleDataMgrTest : public testing::Test, public test::PlayerRun {
protected:
    BattleDataMgrTest() {
        logIn();
        net.receive(attacks);
    }

    const SCBatIngListResp attacks{
        .stInfo = {{{._id = 1, .stBasic = {.bRedAlert = 1}}, {._id = 2, .stBasic = {.bRedAlert = 1}}}}};
};

TEST_F(BattleDataMgrTest, TheAlarmSoundsOnceAndReturnsWithTheNextList) {
    EXPECT_EQ(sound.mixer().history().size(), 1u);
    // Ignoring both battles silences the alarm only until a list arrives: the same two ids raise
    // it again.
    battleDataMgr().ignore(1);
    battleDataMgr().ignore(2);
    EXPECT_FALSE(battleDataMgr().isBeAttacking());
    net.receive(attacks);
    EXPECT_TRUE(battleDataMgr().isBeAttacking());

    battleDataMgr().GuideAttack(false);
    battleDataMgr().GuideAttack(true);
    EXPECT_TRUE(battleDataMgr().isBeAttacking());
    EXPECT_TRUE(battleDataMgr().getBeAttackingData(true).empty());
}

TEST_F(BattleDataMgrTest, ARemovedBattleIsNotHandedOutAsNew) {
    change(BattleIngInfo_DEL, 1, 0);
    EXPECT_EQ(battleDataMgr().getBeAttackingData(true).size(), 1u);
    EXPECT_EQ(battleDataMgr().getBeAttackingData(false), BattleDataMgr::Battles{battleDataMgr().find(2)});
    EXPECT_TRUE(battleDataMgr().getUnionBattleList(false).empty());
}

TEST_F(BattleDataMgrTest, PushesAndCodesEditARally) {
    const auto member = [&](int kind, int troop, int pid) {
        net.receive(PushRallyCellChange{.nRallyID = 1,
                                        .bAttk = 1,
                                        .nChangeType = kind,
                                        .nCurShipNum = pid,
                                        .nTpID = troop,
                                        .stInfo = {.nTpID = troop, .nPid = pid}});
    };
    // Kind 1 adds a troop, 3 replaces the one with its nTpID, 2 removes it. Troops 10 and 11 join,
    // 11 becomes pid 3's and 10 leaves, so one unit remains. Removing the unknown 99 drops no unit
    // but still sets the ship count to 5.
    member(1, 10, 1);
    member(1, 11, 2);
    member(3, 11, 3);
    member(2, 10, 4);
    member(2, 99, 5);
    change(RallyChange_State, 1, RALLYSTATE_GOOUT);
    change(BattleRallyCDStartTime, 1, 20);
    change(BattleRallyCDEndTime, 1, 30);

    const Battle& rally = *battleDataMgr().find(1);
    ASSERT_EQ(rally.stAttk.vUnit.size(), 1u);
    EXPECT_EQ(rally.stAttk.vUnit[0].nPid, 3);
    EXPECT_EQ(rally.stAttk.nCurShipNum, 5);
    EXPECT_EQ(std::tuple(rally.stBasic.nState, rally.stBasic.nStartTime, rally.stBasic.nEndTime),
              std::tuple(RALLYSTATE_GOOUT, 20, 30));

    watch(event::REFRESH_RALLY);
    change(BattleRallyInfo_DEL, 1, 0);
    EXPECT_FALSE(battleDataMgr().find(1));
    EXPECT_EQ(heard, std::vector<std::string>{"REFRESH_RALLY"});
}

TEST_F(BattleDataMgrTest, AReinforcementLeavesByItsValue) {
    net.receive(
        SCGetReinforcementResp{{{{"Ada", 1, {{{41, 5}, {42, 0}}}}, {"Bo", 2, {{{41, 7}}}}, {"Cy", 3, {{{41, 100}}}}}}});
    // The change's value, 3, names the row to drop, not its id, 1: Cy's 100 ships go and 5 + 7 =
    // 12 stay, where dropping row 1 would leave 107. Type 42 counts 0 and gets no entry.
    change(REINFORCEMENT_DEL, 1, 3);
    EXPECT_EQ(battleDataMgr().getTotalReinfoceList().total, 12);
    EXPECT_EQ(battleDataMgr().getTotalReinfoceList().byShipType, (std::map<int, int64_t>{{41, 12}}));
}

} // namespace
} // namespace brim
