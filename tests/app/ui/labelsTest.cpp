/*
 * Checks two running labels, a countdown and a power figure that counts up, by stepping the test's
 * time and reading their text.
 */
#include "app/ui/labels.h"

#include "app/data/player/PlayerinfoMgr.h"
#include "app/ui/effects.h"
#include "tests/app/support/ClientTest.h"

namespace brim {
namespace {

class Labels : public test::ClientTest {
protected:
    Text& label = director().runningScene()->add<Text>();
};

TEST_F(Labels, TheSecondsRunOutUnlessTheLabelIsHidden) {
    // The seconds are rounded down: 3.5 shows as 03, and 2.5 a second later as 02.
    utils::updateSendond(label, 3.5);
    EXPECT_EQ(label.string(), ":03:");
    advance(1s);
    EXPECT_EQ(label.string(), ":02:");
    advance(3s);
    EXPECT_EQ(label.string(), "00");

    utils::updateSendond(label, 9);
    label.setVisible(false);
    // One frame while hidden is enough to end the countdown; showing the label again doesn't
    // resume it.
    advanceFrames(1);
    label.setVisible(true);
    advance(2s);
    EXPECT_EQ(label.string(), ":09:");
}

TEST_F(Labels, TheSecondsKeepToTheClockAfterAStallOrASpellInTheBackground) {
    utils::updateSendond(label, 30);
    // Five seconds pass in which no frame runs.
    ManualClock::current().advance(5s);
    advanceFrames(1);
    // 30 less the 5 seconds and one frame is just under 25, so 24 shows.
    EXPECT_EQ(label.string(), ":24:");
}

TEST_F(Labels, ThePowerCountsUpAndStopsAtThePlayersOwn) {
    playerinfoMgr().basic().nFP = 1250;
    utils::upatePowerLabelAnimation(label, 1000, 250);
    advanceFrames(2);
    EXPECT_EQ(label.string(), "1,006");
    advance(2s);
    // The count has ended by now, so a later change of the player's power must not move the label.
    playerinfoMgr().basic().nFP = 2000;
    advanceFrames(2);
    EXPECT_EQ(label.string(), "1,250");
}

} // namespace
} // namespace brim
