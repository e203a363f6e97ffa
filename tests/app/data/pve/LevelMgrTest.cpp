/*
 * Drives the level manager through a logged-in player whose current dungeon is 110311. The first
 * test mixes local wins with changes from the server to see which of them can move the player into
 * another chapter. The second opens a dungeon and follows the requests out and the answers back
 * into the shared battle data.
 */
#include "app/data/pve/LevelMgr.h"

#include <gtest/gtest.h>

#include "app/routes/pve.h"
#include "protocol/ProtocolConst.h"
#include "protocol/pve.h"
#include "tests/app/support/PlayerRun.h"

namespace brim {
namespace {

using namespace ProtocolConst;
using namespace proto;

class LevelMgrTest : public testing::Test, public test::PlayerRun {
protected:
    LevelMgrTest() {
        auto login = test::plainLogin();
        login.stData.stDun.nCurDunID = 110311;
        logIn(login);
    }
};

TEST_F(LevelMgrTest, OnlyTheServerLeadsIntoTheNextChapter) {
    EXPECT_EQ(levelMgr().getChapterTotalStar(2), 12);
    EXPECT_EQ(levelMgr().getChapterTotalStar(3), 10);
    EXPECT_EQ(levelMgr().getChapterTotalStar(4), 0);
    for (const auto& [won, current] : {std::pair{110304, 110311}, {110311, 110312}, {110312, 110312}}) {
        // Winning 110304, behind the current 110311, moves nothing, and winning 110311 steps to
        // 110312. Winning 110312, the last step tried here, stays put: chapter 4 opens only by the
        // server's change to 110401 below.
        levelMgr().openNewDun(won);
        EXPECT_EQ(levelMgr().curDunID(), current);
    }
    change(PlayInfoChange_CurDunID, 0, 110312);
    EXPECT_FALSE(levelMgr().takeIsNewChapter());
    change(PlayInfoChange_CurDunID, 0, 110401);
    EXPECT_TRUE(levelMgr().takeIsNewChapter());
    EXPECT_TRUE(levelMgr().isChapterUnlock(4));

    change(DUNGEON_CHANGE_STAR, 110304, 3);
    change(DUNGEON_CHANGE_STAR, 110312, 2);
    change(DUNGEON_CHANGE_STAR, 990000, 3);
    EXPECT_EQ(levelMgr().netData(110304)->nStar, 3);
    EXPECT_EQ(levelMgr().netData(110312)->nStar, 2);
    EXPECT_FALSE(levelMgr().netData(990000));
}

TEST_F(LevelMgrTest, ARunSendsBothRequestsAndKeepsTheLaterAnswer) {
    // An old result is planted first, so that the check after openDun proves it was cleared.
    shared().dunData.emplace();
    levelMgr().openDun(110311, {{90000001, 20}, {90000002, 5}});
    EXPECT_FALSE(shared().dunData);
    EXPECT_EQ(net.sent<CSOpenDungeonReq>().at(0).nStar, -1);
    EXPECT_EQ(net.sent<CSDunResultReq>().at(0).stFM.vTroop.size(), 2u);
    EXPECT_EQ(ui.all<route::BattleScene>().size(), 1u);

    net.receive(SCOpenDungeonResp{{.nLoss = 1}});
    net.receive(SCDunResultResp{{.nLoss = 2}});
    // Both answers write the same dunData, so the second one's loss of 2 replaces the first one's
    // 1.
    EXPECT_EQ(shared().dunData->nLoss, 2);
}

} // namespace
} // namespace brim
