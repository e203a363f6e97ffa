/*
 * Claims both kinds of share reward: nType 0 for a share made, nType 1 for a tier of the download
 * count. A share has to come before its claim, and a cooldown has to pass before the next share.
 * The clock moves only by hand, so the eight hours are a jump followed by a tick.
 */
#include <gmock/gmock.h>

#include "protocol/benefit.h"
#include "protocol/connection.h"
#include "tests/devserver/ServerFixture.h"

namespace brim::server {
namespace {

using namespace proto;

/// The stand-in's share record: the share reward, its cooldown and the recruit tiers.
class ShareTest : public ServerFixture {
protected:
    ShareTest() : ServerFixture("share") {}

    int credits() const { return account->user.stData.stBasic.nRMB; }
};

TEST_F(ShareTest, AShareWaitsForItsRewardFirstTheFirstSharesThenTheLaterOnesAndCoolsDownForEightHours) {
    // Reads what the fixture's login sent, so it has to come before the first ask(), which empties
    // the capture.
    ASSERT_EQ(received<SCGameShareInfoResp>().size(), 1u) << "after the login";
    ask(CSGetGameShareRewardReq{.nType = 0});
    EXPECT_TRUE(isRefused()) << "no share yet";

    ask(CSGameShareReq{.platform = "facebook"});
    const auto shared = received<SCGameShareResp>();
    ASSERT_EQ(shared.size(), 1u);
    // A share later than the last reward is the state in which the claim below is granted.
    EXPECT_GT(shared[0].stInfo.nSharedTime, shared[0].stInfo.nRewardGotTime);
    EXPECT_GT(shared[0].stInfo.nCD, 0);
    ask(CSGameShareReq{.platform = "facebook"});
    EXPECT_TRUE(isRefused()) << "during the cooldown";

    const int before = credits();
    ask(CSGetGameShareRewardReq{.nType = 0});
    ASSERT_EQ(received<SCGetGameShareRewardResp>().size(), 1u);
    EXPECT_EQ(credits(), before + 200) << "the first share's group";
    ask(CSGetGameShareRewardReq{.nType = 0});
    EXPECT_TRUE(isRefused()) << "claimed already";

    // Advancing the clock sends nothing by itself; tick() makes the server notice that the
    // cooldown has ended and announce it once.
    clock.advance(8h);
    server.world().tick();
    const auto fresh = received<SCGameShareInfoResp>();
    ASSERT_EQ(fresh.size(), 1u);
    EXPECT_EQ(fresh[0].stInfo.nCD, 0);
    ask(CSGameShareReq{.platform = "facebook"});
    ask(CSGetGameShareRewardReq{.nType = 0});
    // Unchanged credits would also fit a refused claim, so the check for an error after it is what
    // shows that the claim went through.
    EXPECT_EQ(credits(), before + 200) << "a later share's group holds no credits";
    EXPECT_FALSE(isRefused());
}

TEST_F(ShareTest, ATierPaysOnceItsDownloadsAreReachedAndOnlyOnce) {
    // 30 downloads lie between the tiers: level 2 needs 60 and is refused, while levels 0 and 1
    // are paid.
    server.runCommand("downloads 30");
    ask(CSGetGameShareRewardReq{.nType = 1, .nLevel = 2});
    EXPECT_TRUE(isRefused()) << "60 are needed";
    for (const int level : {0, 1}) {
        ask(CSGetGameShareRewardReq{.nType = 1, .nLevel = level});
        const auto answers = received<SCGetGameShareRewardResp>();
        ASSERT_EQ(answers.size(), 1u) << level;
        // operator[] checks no bounds, so the list must first be known to reach this level: level
        // 1 needs two entries.
        ASSERT_GT(answers[0].stInfo.nDownloadRwdGot.size(), static_cast<size_t>(level));
        EXPECT_EQ(answers[0].stInfo.nDownloadRwdGot[static_cast<size_t>(level)], 1);
    }
    ask(CSGetGameShareRewardReq{.nType = 1, .nLevel = 0});
    EXPECT_TRUE(isRefused()) << "claimed already";
    ask(CSGetGameShareRewardReq{.nType = 1, .nLevel = 5});
    EXPECT_TRUE(isRefused()) << "no such tier";
}

} // namespace
} // namespace brim::server
