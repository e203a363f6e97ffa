/*
 * Runs the guide's talking page on the client's clock and checks its entrance, its taps and its
 * choice of portrait. The fixture opens the page with a one-line step and counts the guide's end
 * events. The tests then advance time by the page's own configured durations, so they follow a
 * change of those values.
 */
#include <gtest/gtest.h>

#include "app/config/guide/guideConfig.h"
#include "app/data/player/PlayerinfoMgr.h"
#include "app/routes/guide.h"
#include "tests/app/support/ClientTest.h"

namespace brim {
namespace {

using namespace guideConfig;

class GuideGirlLayerTest : public test::ClientTest {
protected:
    GuideGirlLayerTest() {
        eventMgr().addEventListener(event::GUIDE_END, bind([this] { ++ends; }));
        UIMgr().pushView(route::GuideGirlLayer{{.guideData = &step}});
    }

    // Looks the view up anew on each call, because the gender test replaces it. A view must be
    // open when this is called.
    Node& shown(std::string_view panel, std::string_view name) const {
        return UIMgr().getView<route::GuideGirlLayer>()->get(panel).get(name);
    }

    // The view is given the address of this step, so it is a member that lasts through the test
    // and not a local of the constructor.
    GuideStep step{.guideType = GuideStep::Type::girl, .strArray = {"t2"}};
    int ends = 0;
};

TEST_F(GuideGirlLayerTest, ThePortraitSlidesInEvenlyAndTheTextEasesInAfterIt) {
    const Node& portrait = shown("Panel_girl", "Image_girl");
    const Node& box = shown("Panel_girl", "text_bg");
    const double start = portrait.position().x;
    advance(girl_img_moveTime / 2);
    const double halfWay = portrait.position().x;
    // Half way through its drop the box is more than half seen, as it eases out.
    advance(girl_text_delay_appear + girl_text_moveTime / 2 - girl_img_moveTime / 2);
    EXPECT_GT(box.opacity(), 0.75 * kOpaque);
    EXPECT_LT(box.opacity(), kOpaque);

    advance(1s);
    const double place = portrait.position().x;
    EXPECT_NEAR(std::abs(place - start), girl_img_moveOffset, 1);
    // An even slide is at the mean of its start and end after half its time; an eased one would
    // miss it by more than the 6 points allowed.
    EXPECT_NEAR(halfWay, (start + place) / 2, 6) << "half the way in half the time";
    EXPECT_EQ(box.opacity(), kOpaque);
}

TEST_F(GuideGirlLayerTest, TapsBeforeThePageHasSettledAreIgnored) {
    // One tap comes at once and one as the text begins to appear. Neither may end the step; only
    // the tap after a further second does.
    tap({320, 300});
    advance(girl_text_delay_appear);
    tap({320, 300});
    EXPECT_EQ(ends, 0);
    advance(1s);
    tap({320, 300});
    EXPECT_EQ(ends, 1);
}

TEST_F(GuideGirlLayerTest, ThePlayerSpeaksWithThePortraitOfHisGender) {
    const GuideStep answer{.guideType = GuideStep::Type::girl, .strArray = {"t0_1"}, .talkMan = true};
    for (const auto& [gender, isBoy, isGirl] : {std::tuple{1, true, false}, {2, false, true}, {0, false, false}}) {
        SCOPED_TRACE(gender);
        playerinfoMgr().basic().nGender = gender;
        // Each gender needs a fresh view, so the old one is cleared and given two frames to go
        // before the next is pushed.
        UIMgr().clearView();
        advanceFrames(2);
        UIMgr().pushView(route::GuideGirlLayer{{.guideData = &answer}});
        advance(1s);
        EXPECT_FALSE(UIMgr().getView<route::GuideGirlLayer>()->get("Panel_girl").isShown());
        EXPECT_EQ(shown("Panel_user", "Image_boy").isShown(), isBoy);
        // Gender 0 shows neither portrait, but the text box must still appear.
        EXPECT_EQ(shown("Panel_user", "Image_girl").isShown(), isGirl);
        EXPECT_TRUE(shown("Panel_user", "text_bg").isShown());
    }
}

} // namespace
} // namespace brim
