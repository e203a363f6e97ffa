/*
 * Builds small layouts from XML strings and checks what a node's `user` attribute turns into: an
 * outline or shadow on a label, a smaller hit area on a button, or a rich text that stands where a
 * label was. The label tests build the same layout without mark-up as well and take the expected
 * defaults, sizes and positions from it.
 */
#include <gmock/gmock.h>

#include "app/ui/richText/RichText.h"
#include "platform/layout/Layouts.h"
#include "platform/widget/Button.h"
#include "platform/widget/Text.h"
#include "tests/app/support/ClientTest.h"

namespace brim {
namespace {

using MarkUp = test::ClientTest;

Ref<Node> load(std::string_view xml) {
    return layouts().build(xml, {640, 1136});
}

TEST_F(MarkUp, DecoratesALabelPieceByPiece) {
    const auto styleOf = [](std::string_view user) {
        const auto root = load(fmt::format(R"(<Panel><Text name="Label" text="=Fleet" user="{}"/></Panel>)", user));
        return root->get<Text>("Label").style();
    };
    // The style without mark-up is the baseline, so each case pins only the part that its mark-up
    // changes.
    const TextStyle plain = styleOf("");
    constexpr Color kBlack = Color::hex(0x000000);
    // "s" alone changes nothing; "s@" brings the shadow. With one number after "@o" the number is
    // the width and the colour is black, as in "@o_1"; with two, the second is the width, so
    // "@o_2_3" is 3 wide. A bare "@o" equals "@o_1".
    const struct {
        std::string_view user;
        TextOutline outline;
        TextShadow shadow;
    } cases[] = {
        {"s", plain.outline, plain.shadow},
        {"s@", plain.outline, {kBlack, {2, -2}}},
        {"@o_2_3", {Color::hex(0xffeeca), 3}, plain.shadow},
        {"@o_1", {kBlack, 1}, plain.shadow},
        {"@o@s", {kBlack, 1}, {kBlack, {2, -2}}},
    };
    for (const auto& [user, outline, shadow] : cases) {
        const TextStyle style = styleOf(user);
        EXPECT_EQ(style.outline, outline) << user;
        EXPECT_EQ(style.shadow, shadow) << user;
    }
}

TEST_F(MarkUp, ShrinksAButtonsHitAreaAboutItsCentre) {
    const auto root = load(R"(<Panel><Button name="Button_ok" size="100 40" user="@hitR|0.5,0.5"/></Panel>)");
    // Half of 100 by 40 is 50 by 20, and the margins left on each side are (100 - 50) / 2 = 25 and
    // (40 - 20) / 2 = 10.
    EXPECT_EQ(root->get<Button>("Button_ok").hitRect(), Rect(25, 10, 50, 20));
}

TEST_F(MarkUp, PutsARichTextInALabelsPlaceUnderItsName) {
    constexpr std::string_view kLayout = R"(<Panel size="400 300">
        <Text name="Text_left" text="=old" size="200 40" at="top-left" user="{}"/>
        <Text name="Text_centre" text="=old" size="240 60" at="bottom-right" user="{}"/>
    </Panel>)";
    const auto labels = load(fmt::format(kLayout, "", ""));
    const auto root = load(fmt::format(kLayout, "@richL", "@richC"));
    const struct {
        std::string_view name;
        TextAlign align;
    } cases[] = {{"Text_left", TextAlign::Left}, {"Text_centre", TextAlign::Center}};
    for (const auto& [name, align] : cases) {
        const auto* rich = root->find<RichText>(name);
        ASSERT_TRUE(rich) << name;
        const Text& label = labels->get<Text>(name);
        EXPECT_EQ(rich->style().align, align);
        EXPECT_EQ(rich->size(), label.size());
        EXPECT_EQ(rich->position(), label.position());
        // The label's old words are not carried over, and a lookup of the name as a Text now finds
        // nothing, so callers have to ask for a RichText.
        EXPECT_EQ(rich->string(), "");
        EXPECT_FALSE(root->find<Text>(name)) << name;
    }
}

} // namespace
} // namespace brim
