/*
 * Claims the seven-day sign-in and the online reward, both of which depend on the time. Requests
 * go straight to the world, and the manual clock is moved to open the next day or to end a wait.
 * The sign-in test also checks the order of messages, so it looks at the captured list itself.
 */
#include <gmock/gmock.h>

#include "protocol/benefit.h"
#include "protocol/connection.h"
#include "protocol/item.h"
#include "tests/devserver/WorldFixture.h"

namespace brim::server {
namespace {

using namespace proto;
using namespace ProtocolConst;

/// The stand-in opens a sign-in day each day and waits between online rewards.
class SignInTest : public WorldFixture {
protected:
    SignInTest() : WorldFixture("signin-accounts") {}

    // Returns a copy taken inside act(), which later changes do not reach; call it again after
    // each step to see the new state.
    PlayerData record() {
        PlayerData copy;
        world->act(*account, [&](Player& player) { copy = player.data(); });
        return copy;
    }
};

TEST_F(SignInTest, TheClaimAnnouncesItsItemsBeforeTheNewSignInAndTheNextDayOpensADayLater) {
    const auto days = record().stSevenDR.vRewards;
    ASSERT_EQ(days.size(), 7u);
    // nState runs from 0, not open yet, through 1, ready to claim, to 2, claimed. The second day
    // is still at 0, so claiming it first is an error.
    EXPECT_EQ(days[0].nState, 1);
    EXPECT_EQ(days[1].nState, 0);
    world->handle(*account, CSSevenDayRewardReq{.nId = days[1].nId});
    EXPECT_EQ(take<SCErrorMsg>().size(), 1u);

    world->handle(*account, CSSevenDayRewardReq{.nId = days[0].nId});
    ASSERT_EQ(sent.size() >= 2, true);
    // Both iterators point into sent, so nothing may be sent or cleared until their last use.
    const auto item = std::ranges::find_if(sent, [](const Message& m) { return m.find<SCUseItemResp>() != nullptr; });
    const auto signIn =
        std::ranges::find_if(sent, [](const Message& m) { return m.find<SCSevenDayRewardResp>() != nullptr; });
    ASSERT_NE(item, sent.end());
    ASSERT_NE(signIn, sent.end());
    EXPECT_LT(item, signIn);
    EXPECT_EQ(item->find<SCUseItemResp>()->nType, REWARD_TYPE_SEVENDAY);
    EXPECT_EQ(signIn->find<SCSevenDayRewardResp>()->sevenDayRewardInfo.vRewards[0].nState, 2);
    sent.clear();

    // A day's jump and one tick open the second day, and the single message counted below is the
    // one that announces it.
    clock.advance(24h);
    world->tick();
    EXPECT_EQ(record().stSevenDR.vRewards[1].nState, 1);
    EXPECT_EQ(received<SCSevenDayRewardResp>().size(), 1u);
}

// The claim names the count it is for. The early refusal leaves that count as it was, so the same
// number is accepted once the wait is over.
TEST_F(SignInTest, AnEarlyOnlineClaimIsRefusedAndAClaimSetsTheNextWait) {
    const OnlineRewardInfo before = record().stOnlineRI;
    world->handle(*account, CSOnlineRewardGetReq{.nCount = before.nCounts});
    EXPECT_EQ(take<SCErrorMsg>().size(), 1u);
    // Lands one second past the due time: with 60 seconds left, the clock moves 61.
    clock.advance(Seconds(before.nNextTime - clock.wall().count() + 1));
    world->handle(*account, CSOnlineRewardGetReq{.nCount = before.nCounts});
    const auto answers = take<SCOnlineRewardGetResp>();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].nOk, 1);
    EXPECT_EQ(answers[0].onlineRewardInfo.nCounts, before.nCounts + 1);
    EXPECT_GT(answers[0].onlineRewardInfo.nNextTime, before.nNextTime);
}

} // namespace
} // namespace brim::server
