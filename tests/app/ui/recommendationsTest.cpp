#include "app/ui/recommendations.h"

#include <gtest/gtest.h>

#include "app/config/buildingIds.h"
#include "app/routes/account.h"
#include "protocol/ProtocolConst.h"
#include "tests/app/support/PlayerRun.h"

namespace brim {
namespace {

constexpr int kNow = 1'700'000'000;

struct RecommendationsTest : testing::Test {
    RecommendationsTest() {
        proto::SCUserData login = test::plainLogin();
        login.stData.stBuilding.vItem.at(buildingSlot::kCommandCenter).nLevel = 12;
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
    EXPECT_GT(run.ui.pushed.size(), 1u);

    run.change(proto::ProtocolConst::PlayInfoChange_nPFNextTime, 0, kNow + 3600);
    utils::pushRecommedView();
    EXPECT_EQ(ratingPrompts(), 1u);
    playerinfoMgr().curTime = kNow + 3600;
    utils::pushRecommedView();
    EXPECT_EQ(ratingPrompts(), 2u);
}

} // namespace
} // namespace brim
