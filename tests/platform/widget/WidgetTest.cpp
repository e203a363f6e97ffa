/*
 * Puts widgets at fixed boxes in a test scene, touches them and checks what they report, where
 * they fill and how they are drawn. Most callbacks append to one string, which a test compares and
 * may empty between steps, so the order of events counts as much as the events. Tests of reading
 * direction lay out under "en" and "ar", copy the results and set "en" again before they compare,
 * because the language is shared by everything in the program.
 */
#include <tuple>

#include "platform/text/Fonts.h"
#include "platform/widget/Button.h"
#include "platform/widget/CheckBox.h"
#include "platform/widget/PageView.h"
#include "platform/widget/Panel.h"
#include "platform/widget/Slider.h"
#include "platform/widget/Text.h"
#include "tests/support/SceneTest.h"

namespace brim {
namespace {

class WidgetTest : public test::SceneTest {
protected:
    template <class T = Button>
    T& place(Rect box, Node* parent = nullptr) {
        T& widget = (parent ? *parent : scene()).add<T>();
        // Puts the anchor in the lower left corner, so that the box's origin can serve as the
        // position.
        widget.setAnchor({});
        widget.setPosition(box.origin());
        widget.setSize(box.size());
        return widget;
    }

    void record(Widget& widget, std::string word) {
        // The word is captured by value, as the callback outlives this call.
        widget.setOnClick(bind([this, word] { heard += word; }));
    }

    std::string heard;
};

TEST_F(WidgetTest, ClicksOnlyWhenReleasedInside) {
    Button& button = place({100, 100, 100, 80});
    record(button, "click ");
    // The phase's number picks the letter, so the string must keep to the order of the enum's
    // values.
    button.setOnTouch(bind([this](TouchPhase phase, const Touch&) { heard += "BMEC"[static_cast<int>(phase)]; }));
    button.setClickSound("tick ");
    Widget::clickSounded().connect(bind([this](std::string_view sound) { heard += sound; }));

    tap(button);
    // The touch ends first, then the sound is reported, then the click is heard.
    EXPECT_EQ(std::exchange(heard, ""), "BEtick click ");

    press({150, 150});
    EXPECT_TRUE(button.isPressed());
    moveTo({400, 150});
    EXPECT_FALSE(button.isPressed());
    release({400, 150});
    // Let go outside, the touch is cancelled and not ended, and there is no click.
    EXPECT_EQ(std::exchange(heard, ""), "BMC");

    press({150, 150});
    // Hiding the button cancels its touch at once, so the release that follows reports nothing.
    button.setVisible(false);
    release({150, 150});
    EXPECT_EQ(heard, "BC");
}

TEST_F(WidgetTest, ChoosesWhoHearsATap) {
    record(place<Panel>({0, 0, 640, 400}), "behind ");
    // The group is 150 wide and the button spans 100 to 200, so the button sticks out on the
    // right. The usual tap at 120 lies in both.
    Panel& group = place<Panel>({0, 0, 150, 400});
    Button& button = place({100, 100, 100, 80}, &group);
    record(button, "button ");
    const auto tapped = [this](Vec2 at = {120, 150}) {
        tap(at);
        return std::exchange(heard, "");
    };

    EXPECT_EQ(tapped(), "button ");
    group.setEnabled(false);
    // A disabled group still takes the tap: neither its button nor the panel behind hears it.
    EXPECT_EQ(tapped(), "");
    group.setEnabled(true);
    button.setSwallowTouches(false);
    EXPECT_EQ(tapped(), "button behind ");
    group.setClipping(true);
    // At 180 the tap is on the part of the button that the group now clips away.
    EXPECT_EQ(tapped({180, 150}), "behind ");
    // The rectangle is in the button's own space and starts at 100 + 30 = 130, so a tap at 120
    // misses it.
    button.setHitRect(Rect(30, 0, 70, 80));
    EXPECT_EQ(tapped(), "behind ");
    button.setHitRect({});
    // Unlike a disabled group, a widget that takes no touches lets them through to what lies
    // behind.
    button.setTouchEnabled(false);
    EXPECT_EQ(tapped(), "behind ");
}

TEST_F(WidgetTest, PadsSmallButtonsButNotOverTheirNeighbours) {
    record(place({100, 100, 30, 30}), "left ");
    record(place({132, 100, 30, 30}), "right ");
    // The first tap is 10 points off the left button's corner and still counts. The second is
    // inside the left one, which wins over its neighbour's padding. The third is 13 points past
    // the right one's edge at 162, and the last, 23 past it, is too far.
    for (const Vec2 at : {Vec2(90, 90), Vec2(125, 115), Vec2(175, 115), Vec2(185, 115)})
        tap(at);
    EXPECT_EQ(heard, "left left right ");
}

TEST_F(WidgetTest, SurvivesRemovalFromItsOwnCallbacks) {
    for (const TouchPhase fatal : {TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended}) {
        Panel& window = place<Panel>({0, 0, 640, 400});
        const Handle<Button> button = place({100, 100, 100, 80}, &window);
        button->setOnTouch(bind([&, fatal](TouchPhase phase, const Touch&) {
            // The window goes together with the button whose callback is running, and the rest of
            // the drag has to cope without them. The handle is there to show that the button is
            // gone.
            if (phase == fatal)
                window.removeFromParent();
        }));
        drag({150, 150}, {152, 150}, 2);
        EXPECT_FALSE(button);
    }
}

TEST_F(WidgetTest, ACloneTakesTouchesButNoCallbacks) {
    CheckBox& box = place<CheckBox>({100, 100, 80, 80});
    box.setOnChange(bind([this](bool isChecked) { heard += isChecked ? "on " : "off "; }));
    tap(box);
    // The twin lies over the box at the same place and starts out checked like it. The tap
    // therefore unchecks the twin, unheard, and leaves the box as it was.
    CheckBox& twin = scene().addChild(cloneOf(box));
    tap(twin);
    EXPECT_EQ(heard, "on ");
    EXPECT_TRUE(box.isChecked());
    EXPECT_FALSE(twin.isChecked());
}

TEST_F(WidgetTest, ACheckBoxStandsBeforeItsCaptionInTheWayTheLanguageReads) {
    addPicture("box.png");
    for (const std::string_view language : {"en", "ar"}) {
        fonts().setLanguage(language);
        CheckBox& box = place<CheckBox>({0, 0, 200, 40});
        box.setOffFrame("box.png");
        box.setString("Allies");
        const Rect picture = box.pictureBox();
        fonts().setLanguage("en");
        EXPECT_EQ(picture.x, language == "ar" ? 200 - picture.width : 0) << language;
        // Without a picture of some width, the check of its place would prove little.
        EXPECT_GT(picture.width, 0) << language;
    }
}

TEST_F(WidgetTest, ABarFillsFromWhereLinesStartUnlessItKeepsItsOrder) {
    for (const std::string_view language : {"en", "ar"}) {
        fonts().setLanguage(language);
        Bar& bar = place<Bar>({0, 0, 200, 20});
        bar.setFraction(0.25);
        const Rect reading = bar.fillBox();
        // The same bar is asked again, so the switch has to move the fill of a bar that is already
        // set up.
        bar.setKeepsOrder(true);
        const Rect kept = bar.fillBox();
        // A slider keeps its order unless told otherwise, so its fill starts at the left in both
        // languages.
        const Rect sliding = place<Slider>({0, 0, 200, 20}).fillBox();
        fonts().setLanguage("en");
        EXPECT_EQ(reading, Rect(language == "ar" ? 150 : 0, 0, 50, 20)) << language;
        EXPECT_EQ(kept, Rect(0, 0, 50, 20)) << language;
        EXPECT_EQ(sliding.x, 0) << language;
    }
}

TEST_F(WidgetTest, APageViewStartsWhereLinesStartAndADragTowardsThereTurnsOn) {
    for (const std::string_view language : {"en", "ar"}) {
        fonts().setLanguage(language);
        PageView& pages = place<PageView>({0, 0, 200, 100});
        for (int page = 0; page < 3; ++page)
            pages.addPage(make<Panel>()).setSize({200, 100});
        pages.setCurrentPage(0);
        const double first = pages.offset().x;
        // Towards where lines start: left for "en", right for "ar". The finger ends outside the
        // view, at -50 or 250, and the drag goes on being followed.
        const double towardsStart = language == "ar" ? 150 : -150;
        drag({100, 50}, {100 + towardsStart, 50});
        advance(1s);
        const size_t afterDrag = pages.currentPage();
        const double second = pages.offset().x;
        fonts().setLanguage("en");
        // Three pages of 200 leave 400 to scroll. Read from the right, the first page is at 400,
        // and the second is at 200 either way.
        EXPECT_EQ(first, language == "ar" ? 400 : 0) << language;
        EXPECT_EQ(afterDrag, 1u) << language;
        EXPECT_EQ(second, 200) << language;
    }
}

TEST_F(WidgetTest, ASliderReportsEachNewValueThatThePlayerPicks) {
    Slider& slider = place<Slider>({100, 100, 200, 40});
    slider.setOnChange(bind([this](int64_t value) { heard += std::to_string(value); }));
    slider.setRange(1, 5);
    // Cut to the top of the range, and not reported, since the callback is for what the player
    // picks.
    slider.setValue(99);
    EXPECT_EQ(slider.value(), 5);
    // The drag starts near the far end, where the value is 5 already, and runs off the slider. Its
    // steps of about 10 points are shorter than the 50 between values, so each lower value is
    // heard once.
    drag({295, 120}, {0, 300}, 30);
    EXPECT_EQ(heard, "4321");

    slider.setRange(0, 4'000'000'000);
    // Above what 32 bits hold, and one short of the end, so neither the type nor the fraction may
    // lose the last unit.
    slider.setValue(3'999'999'999);
    EXPECT_EQ(slider.value(), 3'999'999'999);
}

TEST_F(WidgetTest, ASliderThatDoesNotSnapKeepsItsKnobWhereTheFingerLetsItGo) {
    for (const bool snaps : {true, false}) {
        Slider& slider = place<Slider>({100, 100, 200, 40});
        slider.setRange(0, 10);
        slider.setRounding(Slider::Rounding::Up);
        slider.setSnaps(snaps);
        // A knobless slider of 200 points let go 50 points in: a quarter, which picks 3 of 10.
        drag({150, 120}, {150, 121}, 2);
        EXPECT_EQ(slider.value(), 3) << snaps;
        // The picked value is the same in both cases; snapping moves the knob on to that value's
        // own place.
        EXPECT_DOUBLE_EQ(slider.fraction(), snaps ? 0.3 : 0.25) << snaps;
        slider.removeFromParent();
    }
}

TEST_F(WidgetTest, ASliderThatFollowsTheReadingRisesTowardsWhereLinesEnd) {
    for (const std::string_view language : {"en", "ar"}) {
        fonts().setLanguage(language);
        Slider& slider = place<Slider>({100, 100, 200, 40});
        slider.setKeepsOrder(false);
        slider.setRange(0, 10);
        // A knobless slider of 200 points: a touch 40 points in from where lines start picks 2.
        const double startX = language == "ar" ? 260 : 140;
        drag({startX, 120}, {startX, 121}, 2);
        const int64_t picked = slider.value();
        const double fillX = slider.fillBox().x;
        fonts().setLanguage("en");
        EXPECT_EQ(picked, 2) << language;
        // The fill is 40 points wide; from the right it covers 160 to 200 in the slider's own
        // space.
        EXPECT_EQ(fillX, language == "ar" ? 160 : 0) << language;
    }
}

TEST_F(WidgetTest, ASliderReadsAPlaceBetweenTwoNumbersByItsRounding) {
    Slider& slider = place<Slider>({100, 100, 200, 40});
    slider.setRange(0, 10);
    using enum Slider::Rounding;
    // 0.55 of 10 is 5.5, which Nearest takes up to 6; 0.51 gives 5.1, which Up alone raises.
    for (const auto& [rounding, atHalf, justAbove] : {std::tuple{Nearest, 6, 5}, {Down, 5, 5}, {Up, 6, 6}}) {
        slider.setRounding(rounding);
        slider.setFraction(0.55);
        EXPECT_EQ(slider.value(), atHalf);
        slider.setFraction(0.51);
        EXPECT_EQ(slider.value(), justAbove);
    }
    // Whatever the rounding, a number that is set reads back as itself.
    slider.setRange(0, 385);
    // A fraction such as value / 385 is seldom exact, and times 385 it can land just beside the
    // whole number. Plain rounding down or up could then be off by one.
    for (const auto rounding : {Down, Up})
        for (int64_t value = 0; value <= 385; ++value) {
            slider.setRounding(rounding);
            slider.setValue(value);
            ASSERT_EQ(slider.value(), value);
        }
}

TEST_F(WidgetTest, ASliderWithNothingToPickStaysAtItsStart) {
    Slider& slider = place<Slider>({100, 100, 200, 40});
    slider.setOnChange(bind([this](int64_t value) { heard += std::to_string(value); }));
    slider.setRounding(Slider::Rounding::Up);
    slider.setRange(0, 0);
    slider.setValue(7);
    // From 0 to 0 there is no width to divide by, and the fraction has to come out as 0.
    EXPECT_EQ(slider.fraction(), 0);
    drag({105, 120}, {290, 120}, 10);
    EXPECT_EQ(slider.fraction(), 0);
    EXPECT_EQ(slider.value(), 0);
    EXPECT_EQ(heard, "");
    // With something to pick, its far end is the most and no more.
    for (const int64_t most : {29, 31, 58, 116}) {
        // Rounding up is still set, so a product a hair above the most must not become one more.
        slider.setRange(0, most);
        slider.setFraction(1);
        EXPECT_EQ(slider.value(), most);
    }
}

TEST_F(WidgetTest, APressDarkensAButtonWithItsChildren) {
    Button& button = place({100, 100, 100, 80});
    place<Panel>({0, 0, 100, 80}, &button).setBackgroundColor(kWhite);
    press({150, 150});
    EXPECT_LT(pixelAt({150, 150}).r, 220);
    // Just inside the button's left edge: pressed, the button is drawn smaller, so its white panel
    // no longer reaches this point.
    EXPECT_EQ(pixelAt({101, 150}).r, 0);
    release({150, 150});
    EXPECT_EQ(pixelAt({101, 150}).r, 255);
}

TEST_F(WidgetTest, TextIsDrawnOverItsOutlineInOneCall) {
    Text& text = scene().add<Text>("I", TextStyle{.bold = true, .size = 60, .outline = {Color::hex(0xff0000), 4}});
    text.setPosition(200, 200);
    EXPECT_EQ(pixelAt({200, 200}), kWhite);
    // Seven points from the middle is past the letter's stem but within the 4 points of outline
    // around it.
    EXPECT_EQ(pixelAt({207, 200}), Color::hex(0xff0000));
    EXPECT_EQ(director().stats().drawCalls, 1);
}

} // namespace
} // namespace brim
