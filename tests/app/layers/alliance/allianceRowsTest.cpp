/*
 * Checks the size and place of a scroll bar's thumb against a list scrolled to its top, middle and
 * bottom. The fixture builds a small layout with twelve rows of 100, and the test scrolls the list
 * and then asks for the thumb to be placed.
 */
#include "app/layers/alliance/allianceRows.h"

#include <ranges>

#include "platform/layout/Layouts.h"
#include "tests/support/SceneTest.h"

namespace brim {
namespace {

constexpr std::string_view kLayout = R"(
    <Panel size="400 300">
      <BaseScrollView name="list" size="400 300">
        <Panel name="item" height="100"/>
      </BaseScrollView>
      <Panel name="bar" size="8 300" at="end">
        <Panel name="Image_anchor" size="8 60"/>
      </Panel>
    </Panel>)";

class ScrollThumbTest : public test::SceneTest {
protected:
    ScrollThumbTest() : root(scene().addChild(_layouts.build(kLayout, {400, 300})->clone())) {
        root.setAnchor({});
        root.setPosition({});
        list().setItems(std::views::iota(0, 12), [](Node&, int) {});
        list().refresh();
    }

    BaseScrollView& list() const { return root.get<BaseScrollView>("list"); }
    Node& thumb() const { return root.get("bar").get("Image_anchor"); }

    // Must stay declared before root: members are initialised in the order of declaration, and
    // root is built from these layouts.
    Layouts _layouts;
    Node& root;
};

TEST_F(ScrollThumbTest, TheThumbGoesByTheShareScrolledFromTopToBottom) {
    // 1,200 points of rows in a view of 300: the thumb is a quarter of the bar, and travels 225 points.
    for (const auto& [share, centre] : {std::pair{0.0, 262.5}, {0.5, 150.0}, {1.0, 37.5}}) {
        list().scrollTo({0, list().maxOffset().y * share});
        placeScrollThumb(list(), root.get("bar"));
        EXPECT_DOUBLE_EQ(thumb().height(), 75) << share;
        // Heights count upwards, so at the top the centre is 300 - 75 / 2 = 262.5. Half of the 225
        // points of travel takes off 112.5, which leaves 150.
        EXPECT_DOUBLE_EQ(thumb().position().y, centre) << share;
    }
}

} // namespace
} // namespace brim
