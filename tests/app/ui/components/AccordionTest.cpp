/*
 * Checks where an accordion's headers and items stand while a section opens, while it closes, and
 * when a layout cuts the move short. The fixture builds a 300 by 400 panel whose list has two
 * closed sections, each with a header 40 high and an item 100 high. The tests then tap a header,
 * step the test's time and compare centres, with y running upwards from the list's foot.
 */
#include "app/ui/components/Accordion.h"

#include "platform/layout/Layouts.h"
#include "tests/support/SceneTest.h"

namespace brim {
namespace {

constexpr std::string_view kLayout = R"(
    <Panel size="300 400">
      <Accordion name="list" size="fill">
        <Row name="head" size="300 40" touch="true"/>
        <Panel name="body" size="300 100"/>
      </Accordion>
    </Panel>)";

class AccordionTest : public test::SceneTest {
protected:
    AccordionTest() : root(scene().addChild(_layouts.build(kLayout, {300, 400})->clone())) {
        root.setAnchor({});
        root.setPosition({});
        for (size_t section = 0; section < 2; ++section) {
            list().addSection("head", false);
            list().addItem(section, "body");
        }
        list().layoutNow();
    }

    Accordion& list() const { return root.get<Accordion>("list"); }
    Node& header(size_t section) const { return list().header(section); }
    Node& body(size_t section) const { return *list().items(section).front(); }
    double headerY(size_t section) const { return header(section).position().y; }

    // Declared before root, whose initialiser already builds from it: members are initialised in
    // the order of their declaration.
    Layouts _layouts;
    Node& root;
};

TEST_F(AccordionTest, AHeaderSlidesDownAsTheSectionAboveItOpensAndItsItemGrowsUnderItsHeader) {
    list().setSpacing({.top = 5, .afterHeader = 0, .afterItem = 0, .afterSection = 15});
    list().setMoveTime(0.15s);
    list().layoutNow();
    // Closed: headers 40 high, 15 apart, 5 under the top.
    EXPECT_DOUBLE_EQ(headerY(0), 400 - 5 - 20);
    // That is 320; with the first item open, the same header ends 100 lower, at 220, and passes
    // between the two on the way.
    EXPECT_DOUBLE_EQ(headerY(1), 400 - 5 - 40 - 15 - 20);

    tap(header(0));
    advance(0.05s);
    EXPECT_TRUE(list().isMoving());
    EXPECT_TRUE(body(0).isVisible());
    const double scale = body(0).scaleY();
    EXPECT_GT(scale, 0.1);
    EXPECT_LT(scale, 0.9);
    // The item's top stays at its header's foot while it grows.
    EXPECT_NEAR(body(0).position().y + 50 * scale, headerY(0) - 20, 1e-6);
    EXPECT_LT(headerY(1), 400 - 5 - 40 - 15 - 20);
    EXPECT_GT(headerY(1), 400 - 5 - 40 - 100 - 15 - 20);

    // With the 0.05s before, 0.2s have passed, more than the move time of 0.15s.
    advance(0.15s);
    EXPECT_FALSE(list().isMoving());
    EXPECT_DOUBLE_EQ(body(0).scaleY(), 1);
    EXPECT_DOUBLE_EQ(body(0).position().y, 400 - 5 - 40 - 50);
    EXPECT_DOUBLE_EQ(headerY(1), 400 - 5 - 40 - 100 - 15 - 20);

    // Closing shrinks the item away, and hides it at the end.
    tap(header(0));
    advance(0.05s);
    EXPECT_TRUE(body(0).isVisible());
    EXPECT_LT(body(0).scaleY(), 0.9);
    advance(0.15s);
    EXPECT_FALSE(body(0).isVisible());
    EXPECT_DOUBLE_EQ(body(0).scaleY(), 1);
    EXPECT_DOUBLE_EQ(headerY(1), 400 - 5 - 40 - 15 - 20);
}

TEST_F(AccordionTest, ALayoutAtOnceStopsAMoveAndWithoutAMoveTimeATapLaysOutAtOnce) {
    list().setMoveTime(0.15s);
    tap(header(0));
    advance(0.05s);
    ASSERT_TRUE(list().isMoving());
    // The layout jumps to the open state that the move was heading for, not back to the closed
    // one.
    list().layoutNow();
    EXPECT_FALSE(list().isMoving());
    EXPECT_DOUBLE_EQ(body(0).scaleY(), 1);
    // The default spacing puts 5 between closed headers, and an open item adds its own 100 and 10
    // more: 225 here, against 335 once it is closed again.
    EXPECT_DOUBLE_EQ(headerY(1), 400 - 40 - 5 - 100 - 10 - 20);

    list().setMoveTime(0s);
    tap(header(0));
    advanceFrames(1);
    EXPECT_FALSE(list().isMoving());
    EXPECT_FALSE(body(0).isVisible());
    EXPECT_DOUBLE_EQ(headerY(1), 400 - 40 - 5 - 20);
}

} // namespace
} // namespace brim
