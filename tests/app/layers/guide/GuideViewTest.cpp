/*
 * Checks how a guide step's view closes and what it reports. Two counters, one for the guide's end
 * event and one for the camera callback, tell a step that ran its time from a view that was closed
 * early. The last test looks at the pointing finger on the mask's hole.
 */
#include <gtest/gtest.h>

#include "app/config/guide/guideConfig.h"
#include "app/routes/guide.h"
#include "tests/app/support/ClientTest.h"

namespace brim {
namespace {

class GuideViewTest : public test::ClientTest {
protected:
    GuideViewTest() {
        eventMgr().addEventListener(event::GUIDE_END, bind([this] { ++ends; }));
    }

    // Hands the step over by address, so callers pass a named step and not a temporary.
    void open(const GuideStep& step) {
        UIMgr().pushView(route::GuideView{{.guideData = &step, .endCamera = bind([this] { ++cameraStops; })}});
    }
    bool isOpen() const { return UIMgr().getView<route::GuideView>() != nullptr; }

    int ends = 0;
    int cameraStops = 0;
};

TEST_F(GuideViewTest, AWaitingStepEndsItselfOnceAndStopsTheCamera) {
    const GuideStep waits{.guideViewRes = "tutorial_forbiddenop_mask", .wait = 1s};
    open(waits);
    // The advances of 0.9 and 0.2 seconds stand on either side of the one second wait.
    advance(0.9s);
    EXPECT_EQ(ends, 0);
    EXPECT_EQ(cameraStops, 0);
    advance(0.2s);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(cameraStops, 1);
    EXPECT_FALSE(isOpen());

    // Closed before its time, it stops the camera and ends nothing.
    open(waits);
    advance(0.5s);
    UIMgr().clearView();
    // Runs past the moment at which the wait would have ended, to show that a closed view fires no
    // late end: ends stays at 1 while the camera count goes from 1 to 2.
    advance(1s);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(cameraStops, 2);

    // A wait of zero still counts as a wait, so the view ends and closes within two frames.
    const GuideStep atOnce{.guideViewRes = "tutorial_forbiddenop_mask", .wait = 0s};
    open(atOnce);
    advanceFrames(2);
    EXPECT_EQ(ends, 2);
    EXPECT_FALSE(isOpen());
}

TEST_F(GuideViewTest, AHoleHasAFingerUnlessTheStepForbidsIt) {
    for (const bool nofinger : {false, true}) {
        const GuideStep step{.guideViewRes = "tutorial_task", .nofinger = nofinger};
        UIMgr().clearView();
        advanceFrames(2);
        open(step);
        advanceFrames(2);
        Node& hole = UIMgr().getView<route::GuideView>()->get("Image_mask");
        EXPECT_EQ(hole.findChild("Armature_finger") != nullptr, !nofinger) << nofinger;
    }
}

} // namespace
} // namespace brim
