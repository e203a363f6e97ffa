/*
 * Completes daily missions, directly or by playing the actions behind them, and checks the points,
 * the reward boxes and the messages that follow. Changes are made inside world->act, and by the
 * time it returns the day's score and boxes have been brought up to date. The daily helper then
 * gives a copy to look at. Moving the clock on by a day and ticking starts a new set of counts.
 */
#include <gmock/gmock.h>

#include <functional>
#include <map>

#include "devserver/features/daily.h"
#include "protocol/change.h"
#include "protocol/city.h"
#include "protocol/connection.h"
#include "protocol/item.h"
#include "protocol/rank.h"
#include "protocol/store.h"
#include "protocol/task.h"
#include "tables/items_Item.h"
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

    // Only the count is set to its maximum. Points and box states follow from it without a further
    // call. The mission must be in the day's list, as the search result is dereferenced unchecked.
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
    // Drops the messages of the first mission, so the box change looked for below must come from
    // the second.
    sent.clear();
    complete(8); // 30 points more
    // 25 + 30 = 55 reaches the first box, which 25 did not, but not yet the second.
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
    // A box goes from 0, not reached, to 1, ready, and 2, paid. This request comes at 0 and the
    // last one at 2, and both are refused.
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
    // The reset is made silently: no change of a mission's count may be pushed to a client that is
    // still online.
    for (const auto& change : take<SCPlayerInfoChange>())
        for (const auto& item : change.vItems)
            EXPECT_NE(item.nType, DAILY_TASK_TASK_NUMS_CHANGE);
}

TEST_F(DailyTest, WhatThePlayerDoesElsewhereCountsForItsMission) {
    // The copy needs a name here, since findBy returns a pointer into it that must stay valid
    // until nCur is read.
    const auto completions = [&](int mission) {
        const DailyTask now = daily();
        return findBy(now.taskInfo.vTask, &DailyTaskItem::nExlID, mission)->nCur;
    };
    const auto* crate = table::items_Item::findBy(&table::items_Item::item_paratype, 4);
    ASSERT_NE(crate, nullptr);
    const struct {
        int mission;
        std::function<void()> act;
    } cases[] = {
        {3, [&] { world->handle(*account, CSWishingWellReq{.nType = GAME_RESOURCE_TYPE_CRYSTAL}); }},
        {22, [&] { world->handle(*account, CSUseItemReq{.nItemID = crate->id(), .nCnt = 2}); }},
        // The crystal mine's boost, and not the solar plant's.
        {23, [&] { world->handle(*account, CSResBoostReq{.nBldPos = 1}); }},
        {29, [&] { world->handle(*account, CSMobaiReq{.nExcelID = 1}); }},
    };
    const int scoreBefore = daily().nScore;
    for (const auto& [mission, act] : cases) {
        // Each action starts with an empty list, so an error is blamed on the right mission.
        sent.clear();
        act();
        EXPECT_TRUE(take<SCErrorMsg>().empty()) << mission;
        // Mission 22 counts the items used and not the requests, so one request for two crates
        // gives 2.
        EXPECT_EQ(completions(mission), mission == 22 ? 2 : 1) << mission;
    }
    EXPECT_EQ(completions(24), 0);
    // In the order of the cases: one wish at 1 point, two crates at 2 points each, 5 for the boost
    // and 30 for the last, 40 in all. A point more would mean that some action counted for another
    // mission too.
    EXPECT_EQ(daily().nScore - scoreBefore, 1 * 1 + 2 * 2 + 5 + 30);
}

TEST_F(DailyTest, GatheringCountsByTheDaysAmountOfTheMissionsResource) {
    // Books an amount as gathered and returns the counts of missions 11 to 14, so each check also
    // shows that the other resources' missions did not move.
    const auto gather = [&](int resource, int64_t amount) {
        world->act(*account,
                   [&](Player& player) { countDailyAmount(player, dailyKind::kGathering, resource, amount); });
        std::map<int, int> counts;
        for (const DailyTaskItem& mission : daily().taskInfo.vTask)
            if (mission.nExlID >= 11 && mission.nExlID <= 14)
                counts[mission.nExlID] = mission.nCur;
        return counts;
    };
    using Counts = std::map<int, int>;
    // The first 3000 crystal is too little for a count but is remembered: with the next 3000 the
    // day's amount is 6000 and mission 11 moves to 1. The parentheses around Counts keep its
    // commas from splitting the macro's arguments.
    EXPECT_EQ(gather(GAME_RESOURCE_TYPE_CRYSTAL, 3000), (Counts{{11, 0}, {12, 0}, {13, 0}, {14, 0}}));
    EXPECT_EQ(gather(GAME_RESOURCE_TYPE_CRYSTAL, 3000), (Counts{{11, 1}, {12, 0}, {13, 0}, {14, 0}}));
    // 833 gas a time, up to the mission's five.
    EXPECT_EQ(gather(GAME_RESOURCE_TYPE_GAS, 833 * 7), (Counts{{11, 1}, {12, 0}, {13, 5}, {14, 0}}));
    clock.advance(24h);
    world->tick();
    // The remembered amount is reset at midnight along with the counts. Had the 6000 of the day
    // before stayed, 4000 more would have made 10000 and raised mission 11 above 0.
    EXPECT_EQ(gather(GAME_RESOURCE_TYPE_CRYSTAL, 4000), (Counts{{11, 0}, {12, 0}, {13, 0}, {14, 0}}));
}

} // namespace
} // namespace brim::server
