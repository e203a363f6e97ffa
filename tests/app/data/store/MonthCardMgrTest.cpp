/*
 * Follows the monthly card and the daily sale from login, through single changes sent by the
 * server, to a second login. Each change names its entry by string id and says by its type which
 * figure moves, so the login has to list an entry before a change can reach it.
 */
#include "app/data/store/MonthCardMgr.h"

#include <gtest/gtest.h>

#include "protocol/ProtocolConst.h"
#include "tests/app/support/PlayerRun.h"

namespace brim {
namespace {

using namespace ProtocolConst;
using namespace proto;

class MonthCardMgrTest : public testing::Test, public test::PlayerRun {};

TEST_F(MonthCardMgrTest, CardsFollowTheServerAndEndWithTheAccount) {
    auto login = test::plainLogin();
    login.stData.stMonthly.vItems = {{.sId = "MonthCardG1"}};
    login.stData.stNewShop = {.nRewardReceived = 1, .vDaily = {{.sId = "dailysale2"}}};
    logIn(login);
    // The card is listed but has no days left, and the daily reward is marked as received, so
    // neither check may hold.
    EXPECT_FALSE(cards.isOwned() || cards.isCanGetReward());

    net.receive(SCStringInfoChange{.sId = "MonthCardG1", .nType = MONTHLY_DAYS_REMAIN_CHANGED, .nChangeTo = 30});
    net.receive(SCStringInfoChange{.sId = "MonthCardG1", .nType = MONTHLY_GAINED_CHANGED, .nChangeTo = 1});
    net.receive(SCStringInfoChange{.sId = "dailysale2", .nType = RMBSHOP_DAILY_BOUGHT, .nChangeTo = 1});
    net.receive(SCStringInfoChange{.sId = "unlisted", .nType = MONTHLY_GAINED_CHANGED, .nChangeTo = 1});
    EXPECT_TRUE(cards.isOwned() && cards.isMonthCardCanGetReward());
    EXPECT_EQ(cards.findDailySale("dailysale2")->nBuyed, 1);

    // The new login lists no card and no sale, so nothing of the former state may survive it.
    logIn();
    EXPECT_FALSE(cards.findCard() || cards.findDailySale("dailysale2"));
    EXPECT_TRUE(cards.isCanGetReward()) << "the free daily box";
}

} // namespace
} // namespace brim
