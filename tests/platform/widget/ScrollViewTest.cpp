/*
 * Drives scroll, page, list and zoom views with scripted touches and checks where their content
 * comes to rest. A view's offset is measured from the start of its content and grows as the finger
 * pushes the content up or to the left. Time passes through advance(), so glides, flings and
 * springs need it before a test reads where they end. The views sit in the lower left corner,
 * which lets touch points in the scene double as points in the view.
 */
#include <cmath>

#include "platform/text/Fonts.h"
#include "platform/widget/Button.h"
#include "platform/widget/PageView.h"
#include "platform/widget/ZoomView.h"
#include "tests/support/SceneTest.h"

namespace brim {
namespace {

class ScrollViewTest : public test::SceneTest {
protected:
    /// 400 x 400, in the lower left corner.
    template <class T = ScrollView>
    T& addView(Node& parent, Size content = {}) {
        T& view = parent.add<T>();
        view.setSize({400, 400});
        view.setInnerSize(content);
        return view;
    }

    /// It covers all of the content.
    Button& addButton(ScrollView& view) {
        Button& button = view.inner().add<Button>();
        // With its anchor in the corner, a button of the content's size covers the content
        // exactly.
        button.setAnchor({});
        button.setSize(view.innerSize());
        button.setOnClick(bind([this] { ++clicks; }));
        return button;
    }

    /// A drag that ends at rest, so that nothing is flung.
    void pull(Vec2 from, Vec2 to) {
        press(from);
        for (int step = 1; step <= 10; ++step)
            moveTo(lerp(from, to, step / 10.0));
        // The wait lets the finger's speed die away; without it the release would throw the
        // content on.
        advance(500ms);
        release(to);
    }

    int clicks = 0;
};

TEST_F(ScrollViewTest, AButtonInsideTakesTapsAndLetsItDrag) {
    ScrollView& view = addView(scene(), {400, 5000});
    addButton(view);
    // Five points of travel, 3 across and 4 up, still make a tap.
    drag({200, 100}, {203, 104});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(view.offset(), Vec2());

    pull({200, 100}, {200, 300});
    advance(1s);
    // The finger went 200 points, of which the first 10 are spent on telling a drag from a tap.
    EXPECT_NEAR(view.offset().y, 190, 0.01);
    EXPECT_FALSE(view.isMoving());

    drag({200, 100}, {200, 300});
    advance(100ms);
    // Touching a view in flight stops it and clicks nothing. The drag alone leads from 190 to
    // about 380, so an offset above 450 shows that it was flung.
    tap({200, 200});
    const double caughtAt = view.offset().y;
    advance(1s);
    EXPECT_GT(caughtAt, 450);
    EXPECT_EQ(view.offset().y, caughtAt);

    // Above the view's top edge at 400. The button reaches there with the content, but what is out
    // of the view takes no taps.
    tap({200, 500});
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollViewTest, ADragOutlivesTheChildThatItBeganOn) {
    ScrollView& view = addView(scene(), {400, 5000});
    addButton(view);
    press({200, 100});
    // The touch began on the button, so the view has to follow it without the child that took the
    // press.
    view.inner().removeAllChildren();
    moveTo({200, 150});
    moveTo({200, 200});
    EXPECT_NEAR(view.offset().y, 90, 0.01);

    const Handle<ScrollView> handle = view;
    // The view goes away while it reports a scroll, with the finger still down. A handle is used
    // afterwards because, unlike the reference, it can tell that the view is gone.
    view.setOnScroll(bind([&] { view.removeFromParent(); }));
    moveTo({200, 250});
    release({200, 250});
    EXPECT_FALSE(handle);
}

TEST_F(ScrollViewTest, ReportsEachPushAgainstAnEndOnceAndSpringsBack) {
    for (const bool bounces : {true, false})
        for (const double length : {100.0, 450.0}) {
            ScrollView& view = addView(scene(), {400, length});
            view.setBounces(bounces);
            std::string heard;
            view.setOnTop(bind([&] { heard += "top "; }));
            view.setOnBottom(bind([&] { heard += "bottom "; }));
            for (const auto& [from, to] : {std::pair(100, 300), {100, 300}, {300, 100}}) {
                drag({200, from}, {200, to});
                // Beyond an end means over 100 percent or below 0. For the short content any
                // offset above 0 counts too. A view that does not bounce must be at neither.
                EXPECT_EQ(view.percent() > 100 || view.offset().y < 0 || (length < 400 && view.offset().y > 0),
                          bounces);
                // Long enough to spring back, so that the second push at the same end counts as a
                // new one.
                advance(2s);
            }
            EXPECT_EQ(heard, "bottom bottom top ") << bounces << length;
            EXPECT_NEAR(view.offset().y, 0, 1e-9);
            EXPECT_FALSE(view.isMoving());
            view.removeFromParent();
        }
}

TEST_F(ScrollViewTest, KeepsItsOffsetFromTheTopWhenSizesChange) {
    ScrollView& view = addView(scene(), {400, 1400});
    view.scrollToPercent(50, 200ms);
    advance(300ms);
    // The content is 1000 points longer than the view, and half of that is 500.
    EXPECT_EQ(view.offset().y, 500);
    view.setInnerSize({400, 3000});
    view.setSize({400, 600});
    EXPECT_EQ(cloneOf(view)->offset().y, 500);
    // 700 points in a view of 600 leave just 100 to scroll, so the offset is cut to that.
    view.setInnerSize({400, 700});
    EXPECT_EQ(view.offset().y, 100);
    EXPECT_EQ(view.inner().y(), 0);
}

TEST_F(ScrollViewTest, AGlideFollowsItsCurve) {
    ScrollView& view = addView(scene(), {400, 2000});
    view.scrollTo({0, 1000}, 1s);
    advance(500ms);
    // The default curve covers 1 - 0.5³ of the way in half the time, which is 875 of 1000.
    EXPECT_NEAR(view.offset().y, 875, 1);
    // Lets the first glide run out, so that the second starts from 1000.
    advance(600ms);
    view.scrollTo({0, 0}, 1s, ease::circleOut);
    advance(500ms);
    EXPECT_NEAR(view.offset().y, 1000 * (1 - std::sqrt(0.75)), 1);
    advance(600ms);
    EXPECT_EQ(view.offset().y, 0);
}

TEST_F(ScrollViewTest, NestedViewsShareDragsByDirection) {
    PageView& pages = addView<PageView>(scene());
    ScrollView& list = addView(pages.inner(), {400, 2000});
    addView(pages.inner());
    // The pages went straight into inner(), so they are not lined up until this call.
    pages.relayout();
    pages.setTurnThreshold(30);
    addButton(list);
    std::vector<size_t> turns;
    pages.setOnTurn(bind([&](size_t page) { turns.push_back(page); }));

    // Mostly upwards, so the whole drag goes to the list and the pages stay still.
    pull({200, 100}, {150, 300});
    EXPECT_EQ(pages.offset(), Vec2());
    const Vec2 listOffset = list.offset();
    EXPECT_GT(listOffset.y, 150);

    // 30 points less those spent on starting the drag stay under the threshold, and the page
    // springs back. The next pull goes 50 and turns it.
    pull({200, 200}, {170, 205});
    advance(1s);
    EXPECT_EQ(pages.offset().x, 0);
    pull({200, 200}, {150, 210});
    advance(1s);
    // The second page is the last, so this pull reports no turn.
    pull({300, 200}, {100, 200});
    advance(1s);
    EXPECT_EQ(pages.offset().x, 400);
    EXPECT_EQ(turns, std::vector<size_t>{1});
    EXPECT_NEAR(list.offset().y, listOffset.y, 0.01);
    EXPECT_EQ(clicks, 0);
}

TEST_F(ScrollViewTest, AListLinesUpItsItems) {
    ListView& list = addView<ListView>(scene());
    list.setGap(10);
    Node& model = scene().add();
    model.setSize({300, 150});
    model.setAnchor(kCenter);
    list.setItemModel(model);
    list.addModelItem().setName("b");
    list.addModelItem().setName("d");
    list.insertModelItem(1).setName("c");
    list.insertModelItem(0).setName("a");
    list.removeItem(1);
    list.addModelItem().setName("e");

    std::string order;
    for (const Node* item : list.items())
        order += item->name();
    EXPECT_EQ(order, "acde");
    // Four items of 150 and three gaps of 10.
    EXPECT_EQ(list.innerSize().height, 630);
    list.scrollToItem(1);
    // The item's top meets the view's top, 400 - 150 = 250, and it is centred across: (400 - 300)
    // / 2 = 50.
    EXPECT_EQ(list.get("c").worldBox(), Rect(50, 250, 300, 150));
}

/// Where lines read from the right, a sideways list puts its first item at its right end and starts there; a list
/// shorter than the view keeps to that end.
TEST_F(ScrollViewTest, ASidewaysListRunsFromWhereLinesStart) {
    const struct {
        std::string_view language;
        double first, offset, third, lone;
    } cases[] = {{"en", 10, 0, 10, 10}, {"ar", 950 - 10 - 120, 550, 400 - 10 - 120, 400 - 10 - 120}};
    for (const auto& c : cases) {
        fonts().setLanguage(c.language);
        ListView& list = addView<ListView>(scene());
        list.setDirection(ScrollDirection::Horizontal);
        list.setPadding({10, 0, 10, 0});
        list.setGap(15);
        Node& model = scene().add();
        model.setSize({120, 100});
        list.setItemModel(model);
        for (int item = 0; item < 7; ++item)
            list.addModelItem();
        // Both are read before scrollToItem() moves the view.
        const double first = list.findItem(0)->boundingBox().x, offset = list.offset().x;
        list.scrollToItem(2);
        const double third = list.findItem(2)->worldBox().x;
        for (int item = 0; item < 6; ++item)
            list.removeItem(1);
        const double lone = list.findItem(0)->worldBox().x;
        fonts().setLanguage("en");
        EXPECT_EQ(first, c.first) << c.language;
        EXPECT_EQ(offset, c.offset) << c.language;
        EXPECT_EQ(third, c.third) << c.language;
        EXPECT_EQ(lone, c.lone) << c.language;
        list.removeFromParent();
    }
}

TEST_F(ScrollViewTest, APinchZoomsAboutItsMiddleAndKeepsTheViewCovered) {
    ZoomView& view = addView<ZoomView>(scene(), {1000, 1000});
    view.setZoomRange(0.1, 2);
    view.lookAt({500, 500}, {200, 200});
    addButton(view);
    press({150, 200}, 0);
    press({250, 200}, 1);
    EXPECT_TRUE(view.isPinching());
    moveTo({125, 200}, 0);
    moveTo({275, 200}, 1);
    // The fingers go from 100 to 150 points apart around the same middle, so the content under
    // that middle must not move.
    EXPECT_NEAR(view.zoom(), 1.5, 1e-9);
    EXPECT_NEAR(view.inner().toLocal({200, 200}).distanceTo({500, 500}), 0, 1e-6);
    release({125, 200}, 0);
    release({275, 200}, 1);
    EXPECT_EQ(clicks, 0);

    input().injectWheel({{50, 50}, -40});
    // The range would allow 0.1, but below 400 / 1000 the content would no longer cover the view.
    EXPECT_NEAR(view.zoom(), 0.4, 1e-9);
    EXPECT_NEAR(view.inner().worldBox().origin().length(), 0, 1e-6);
}

} // namespace
} // namespace brim
