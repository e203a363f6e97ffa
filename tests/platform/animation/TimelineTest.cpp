/*
 * Plays the clips written inside layouts and checks what they do to the nodes they name. The card
 * layout includes the badge layout, so two timelines run side by side in one tree. Clips count 60
 * frames to a second, so most checks look at frame 30, the middle of the clip.
 */
#include "platform/animation/Timeline.h"

#include <gmock/gmock.h>

#include "platform/layout/Layouts.h"
#include "platform/widget/Image.h"
#include "tests/support/SceneTest.h"
#include "tests/support/resources.h"

namespace brim {
namespace {

constexpr std::string_view kBadge = R"(<Node width="20" height="20">
  <Image name="icon" frame="red.png"/>
  <Timeline play="beat">
    clip beat 60 loop
      icon pulse 2 60
  </Timeline>
</Node>)";

constexpr std::string_view kCard = R"(<Node width="100" height="100">
  <Image name="face" frame="red.png"/>
  <Include name="badge" layout="badge"/>
  <Timeline>
    clip show 60
      . opacity 0: 0  60: 200
      face
        move 0: -40 0  60: 0 0 quadIn
        color 0: #000000  60: #c86400
        frame 0: red.png  30: blue.png
        visible 0: on  45: off
        event 30 sfx@pop.wav
  </Timeline>
</Node>)";

class TimelineTest : public test::SceneTest {
protected:
    TimelineTest() {
        addPicture("red.png");
        addPicture("blue.png");
        test::addResource("badge.layout", kBadge);
        test::addResource("card.layout", kCard);
    }

    Layouts _layouts;
};

TEST_F(TimelineTest, AClipMovesItsOwnCopyOfTheLayoutBesideANestedOne) {
    const Node& card = scene().addChild(loadLayout("card"));
    const Node& other = scene().addChild(loadLayout("card"));
    Image& face = card.get<Image>("face");
    const Vec2 rest = face.position();
    std::string heard;
    Timeline::of(card).play("show").onFrameEvent(
        bind([&](Node& node, std::string_view text) { heard += fmt::format("{} {}", node.name(), text); }));
    // The pose of frame 0 is applied by play() itself, before time passes.
    EXPECT_EQ(card.opacity(), 0);

    step(0.5s);
    EXPECT_EQ(card.opacity(), 100);
    // At half time quadIn has covered 0.5 * 0.5 = 0.25 of the way from -40 to 0, which leaves -30.
    // The colour has no easing and is simply halved: c8 becomes 64, and 64 becomes 32.
    EXPECT_EQ(face.position(), rest + Vec2(-30, 0));
    EXPECT_EQ(face.color(), Color::hex(0x643200));
    EXPECT_EQ(face.frameName(), "blue.png");
    EXPECT_EQ(heard, "face sfx@pop.wav");
    EXPECT_EQ(card.get("icon").scaleX(), 2);
    EXPECT_EQ(other.get("face").position(), rest);

    face.setY(500);
    step(0.5s);
    // The clip moves the face relative to its place, so a y set from outside survives: x gains its
    // remaining 30 and y, keyed 0 at both ends, stays 500.
    EXPECT_EQ(face.position(), Vec2(rest.x, 500));
    EXPECT_FALSE(face.isVisible());
}

TEST_F(TimelineTest, PausesResumesAndMayBeEndedByItsLastFrame) {
    const Handle<Node> card = scene().addChild(loadLayout("card"));
    // The handler removes the very card whose clip is running. The handle does not keep the card
    // alive, so it can show that the card is gone.
    Timeline& timeline = Timeline::of(*card).play("show").onLastFrame(bind([&] { card->removeFromParent(); }));
    timeline.pauseAtFrame(30);
    advance(2s);
    EXPECT_EQ(card->opacity(), 100);
    timeline.resume();
    advance(0.5s);
    EXPECT_FALSE(card);
}

TEST_F(TimelineTest, RunsOnAnotherNodeThatLacksSomeOfItsTargets) {
    Node& node = scene().add();
    Timeline::load(node, "badge");
    Timeline& timeline = Timeline::load(node, "res/card.layout").play("show");
    // A path and a bare name mean the same layout, so loading it again gives back the running
    // timeline. The node has no face; those tracks are passed over, and the one for the node
    // itself still plays.
    EXPECT_EQ(&Timeline::load(node, "card"), &timeline);
    step(1s);
    EXPECT_EQ(node.opacity(), 200);
}

TEST_F(TimelineTest, AMisspeltNodeIsAnErrorAtItsLineOfTheLayout) {
    EXPECT_THAT([] { layouts().build("<Node>\n<Timeline>\n clip a 5\n  ghost spin 5\n</Timeline></Node>", {}, "f"); },
                testing::ThrowsMessage<ParseError>(testing::StartsWith("f:4:")));
}

} // namespace
} // namespace brim
