/*
 * Calls `utils::pushRecommedView` again and again for a logged-in player and checks which views it
 * pushes. The fixture's player has a command center of level 12 and a rating time that has already
 * passed; the tests then move the clock, the server's time, the day and the battle flag between
 * calls.
 */
#include "app/ui/recommendations.h"

#include <gtest/gtest.h>

#include "app/config/buildingIds.h"
#include "app/routes/account.h"
#include "app/routes/commander.h"
#include "app/routes/store.h"
#include "protocol/ProtocolConst.h"
#include "tests/app/support/PlayerRun.h"

namespace brim {
namespace {

constexpr int kNow = 1'700'000'000;

struct RecommendationsTest : testing::Test {
    RecommendationsTest() {
        proto::SCUserData login = test::plainLogin();
        login.stData.stBuilding.vItem.at(buildingSlot::kCommandCenter).nLevel = 12;
        // A minute before the clock set below, so the prompt is due at the first call.
        login.stData.stBasic.nPFNextTime = kNow - 60;
        run.logIn(std::move(login));
        playerinfoMgr().curTime = kNow;
    }

    size_t ratingPrompts() const { return run.ui.all<route::RatingView>().size(); }

    test::PlayerRun run;
};

TEST_F(RecommendationsTest, TheRatingPromptComesOnceForEachTimeThatTheServerNames) {
    utils::pushRecommedView();
    EXPECT_EQ(ratingPrompts(), 1u);
    // Closing the prompt asks for the next pop-up while the time is still due.
    utils::pushRecommedView();
    utils::pushRecommedView();
    EXPECT_EQ(ratingPrompts(), 1u);
    // The repeated calls did push other views, so the single prompt is not due to calls that did
    // nothing.
    EXPECT_GT(run.ui.pushed.size(), 1u);

    // A new time makes the prompt possible again, but not before the clock reaches it; a clock
    // equal to the time already counts as due.
    run.change(proto::ProtocolConst::PlayInfoChange_nPFNextTime, 0, kNow + 3600);
    utils::pushRecommedView();
    EXPECT_EQ(ratingPrompts(), 1u);
    playerinfoMgr().curTime = kNow + 3600;
    utils::pushRecommedView();
    EXPECT_EQ(ratingPrompts(), 2u);
}

TEST_F(RecommendationsTest, TheDaysPopUpsComeOnceEachAndNotRightAfterABattle) {
    // A time of 0 means no rating prompt, although 0 lies before the clock; the two views expected
    // below leave no room for one.
    run.change(proto::ProtocolConst::PlayInfoChange_nPFNextTime, 0, 0);
    globalVar().NowDay = 14;
    shared().isInBattle = true;
    // The call after a battle pushes nothing but uses up the flag, so the next call goes on as
    // usual.
    utils::pushRecommedView();
    EXPECT_TRUE(run.ui.pushed.empty());
    EXPECT_FALSE(shared().isInBattle);

    // One view opens per call, and the third call finds nothing left for the day.
    for (int call = 0; call < 3; ++call)
        utils::pushRecommedView();
    ASSERT_EQ(run.ui.pushed.size(), 2u);
    EXPECT_EQ(run.ui.pushed[0].name(), "DailyShowVIPInfo");
    EXPECT_EQ(run.ui.pushed[1].name(), "ProductPopupView");
    EXPECT_EQ(gLocalSaveData().NowDay, 14);
}

TEST(Recommendations, NothingOpensForAYoungBase) {
    test::PlayerRun run;
    // The login is left as it comes, without the fixture's command center level or rating time.
    run.logIn();
    globalVar().NowDay = 14;
    utils::pushRecommedView();
    EXPECT_TRUE(run.ui.pushed.empty());
}

} // namespace
} // namespace brim
