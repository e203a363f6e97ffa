#include <gmock/gmock.h>

#include "protocol/change.h"
#include "protocol/connection.h"
#include "protocol/item.h"
#include "protocol/task.h"
#include "tests/devserver/WorldFixture.h"

namespace brim::server {
namespace {

using namespace proto;
using namespace ProtocolConst;

/// The stand-in counts the daily missions into the day's points, readies the boxes at their scores and pays them once.
class DailyTest : public WorldFixture {
protected:
    DailyTest() : WorldFixture("daily-accounts") {}

    DailyTask daily() {
        DailyTask copy;
        world->act(*account, [&](Player& player) { copy = player.data().stDaily; });
        return copy;
    }

    void complete(int mission) {
        world->act(*account, [&](Player& player) {
            auto& item = *findBy(player.data().stDaily.taskInfo.vTask, &DailyTaskItem::nExlID, mission);
            item.nCur = item.nMax;
        });
    }
};

TEST_F(DailyTest, ACompletedMissionAddsItsPointsAndReadiesTheBoxesItReaches) {
    EXPECT_EQ(daily().taskRewardInfo.vRewardState.size(), 8u);
    complete(4); // 5 × 5 points
    EXPECT_EQ(daily().nScore, 25);
    EXPECT_EQ(daily().taskRewardInfo.vRewardState[0].nState, 0);
    sent.clear();
    complete(8); // 30 points more
    EXPECT_EQ(daily().nScore, 55);
    EXPECT_EQ(daily().taskRewardInfo.vRewardState[0].nState, 1);
    EXPECT_EQ(daily().taskRewardInfo.vRewardState[1].nState, 0);
    bool sawBox = false;
    for (const auto& change : take<SCPlayerInfoChange>())
        for (const auto& item : change.vItems)
            sawBox = sawBox || (item.nType == DAILY_TASK_REWARD_STATE_CHANGE && item.nID == 1 && item.nChangeTo == 1);
    EXPECT_TRUE(sawBox);
}

TEST_F(DailyTest, AReadyBoxPaysOnceAndAShownCompletionIsAcknowledged) {
    world->handle(*account, CSDailyTaskRewardReq{.nExcelId = 1});
    EXPECT_EQ(take<SCErrorMsg>().size(), 1u);
    complete(4);
    complete(8);
    world->handle(*account, CSDailyTaskRewardReq{.nExcelId = 1});
    const auto paid = take<SCUseItemResp>();
    ASSERT_EQ(paid.size(), 1u);
    EXPECT_EQ(paid[0].nType, REWARD_TYPE_TASK);
    EXPECT_FALSE(paid[0].vItems.empty());
    EXPECT_EQ(daily().taskRewardInfo.vRewardState[0].nState, 2);
    world->handle(*account, CSDailyTaskRewardReq{.nExcelId = 1});
    EXPECT_EQ(take<SCErrorMsg>().size(), 1u);

    world->handle(*account, CSPlayDailyMoveReq{.nExcelId = 4});
    EXPECT_THAT(take<SCPlayDailyMoveResp>(), testing::ElementsAre(SCPlayDailyMoveResp{.nExcelId = 4, .nOk = 1}));
    world->handle(*account, CSPlayDailyMoveReq{.nExcelId = 9}); // not complete
    EXPECT_EQ(take<SCErrorMsg>().size(), 1u);
}

TEST_F(DailyTest, MidnightRenewsTheDayWhichTheClientSeesAtItsNextLogin) {
    complete(4);
    sent.clear();
    clock.advance(24h);
    world->tick();
    EXPECT_EQ(daily().nScore, 0);
    EXPECT_EQ(daily().taskInfo.vTask[3].nCur, 0);
    for (const auto& change : take<SCPlayerInfoChange>())
        for (const auto& item : change.vItems)
            EXPECT_NE(item.nType, DAILY_TASK_TASK_NUMS_CHANGE);
}

} // namespace
} // namespace brim::server
