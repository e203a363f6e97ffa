/*
 * Tests the editing of text in two layers: EditBuffer alone, with its rules, caret and selection,
 * and then EditBox in a scene that is fed taps, keys and typed text. Every box made by the fixture
 * appends its events to one string, so a single comparison checks what was heard and in which
 * order, even across two boxes and a button.
 */
#include "platform/widget/EditBox.h"

#include "platform/widget/Button.h"
#include "platform/widget/ScrollView.h"
#include "tests/support/SceneTest.h"

namespace brim {
namespace {

TEST(EditBuffer, HoldsOnlyWhatItsRulesAllow) {
    // The limit counts characters and not bytes, and a minus counts as one: "-1-2" keeps "-12" at
    // a limit of 3. With group marks, "12,345.6" keeps four digits and the comma between them.
    // Without isMultiline a line break becomes one space, and a control character is dropped.
    const struct {
        EditBuffer::Rules rules;
        std::string_view typed, kept;
    } cases[] = {
        {{.maxLength = 3}, "舰队ab", "舰队a"},
        {{.maxLength = 3, .isNumeric = true}, "-1,2.3e45", "123"},
        {{.maxLength = 3, .isNumeric = true, .isSigned = true}, "-1-2", "-12"},
        {{.isNumeric = true, .isSigned = true}, "5-", "5"},
        // The marks between groups of thousands count for nothing against the limit.
        {{.maxLength = 4, .isNumeric = true, .groupMark = ','}, "12,345.6", "12,34"},
        {{.maxLength = 4, .isNumeric = true, .groupMark = U'\u00a0'}, "1\u00a0234\u00a0567", "1\u00a0234"},
        {{}, "a\r\nb\x01", "a b"},
        {{.isMultiline = true}, "a\r\nb", "a\nb"},
        {{}, "a\xe4\xb8", "a\ufffd"},
    };
    for (const auto& [rules, typed, kept] : cases) {
        EditBuffer buffer;
        buffer.setRules(rules);
        buffer.insert(typed);
        EXPECT_EQ(buffer.text(), kept);
        // Text set by code passes the same rules as typed text and replaces what was there.
        buffer.setText(typed);
        EXPECT_EQ(buffer.text(), kept);
    }
}

TEST(EditBuffer, TakesAMinusOnlyAtTheStartOfASignedNumber) {
    EditBuffer buffer;
    buffer.setRules({.isNumeric = true, .isSigned = true});
    buffer.setText("5");
    buffer.insert("-");
    EXPECT_EQ(buffer.text(), "5");
    buffer.moveCaret(0);
    buffer.insert("-");
    // In front of the sign that is already there, where a second minus must be refused as well.
    buffer.moveCaret(0);
    buffer.insert("-");
    EXPECT_EQ(buffer.text(), "-5");
    // The old sign goes with the selection, so the new minus is again the first character.
    buffer.selectAll();
    buffer.insert("-7");
    EXPECT_EQ(buffer.text(), "-7");
}

TEST(EditBuffer, EditsWholeLettersAtTheCaret) {
    EditBuffer buffer;
    buffer.setRules({.maxLength = 5});
    buffer.setText("ae\u0301舰");
    // Past the last character; the erase then takes the "e" together with its accent. That leaves
    // two characters, so three of the five digits fit the limit, and they land before the last
    // character.
    buffer.moveLeft();
    buffer.eraseBackward();
    buffer.insert("12345");
    EXPECT_EQ(buffer.text(), "a123舰");
    buffer.eraseForward();
    // At the end of the text there is nothing left to erase, and the call changes nothing.
    buffer.eraseForward();
    EXPECT_EQ(buffer.text(), "a123");
    buffer.selectAll();
    buffer.insert("xy");
    EXPECT_EQ(buffer.text(), "xy");
}

class EditBoxTest : public test::SceneTest {
protected:
    EditBox& addBox(Node& parent, Vec2 position) {
        EditBox model;
        model.setSize({300, 64});
        // A copy of a model and not a new box, so the tests also cover what a clone carries over,
        // such as its size. The callbacks are set on the copy itself.
        EditBox& box = parent.addChild(cloneOf(model));
        box.setPosition(position);
        box.setOnBegan(bind([this] { heard += "began "; }));
        box.setOnChanged(bind([this](const std::string& text) { heard += text + " "; }));
        box.setOnEnded(bind([this] { heard += "ended "; }));
        box.setOnReturn(bind([this] { heard += "return "; }));
        return box;
    }

    std::string heard;
};

TEST_F(EditBoxTest, TypesComposesAndPastesInAScrolledRow) {
    ScrollView& view = scene().add<ScrollView>();
    view.setSize({400, 400});
    EditBox& box = addBox(view.inner(), {200, 200});
    box.setString("a");
    tap(box);
    // The field reported to the input is the box's place on screen, with the scrolled parents
    // counted in.
    EXPECT_EQ(input().textField(), box.worldBox());
    input().textComposed.emit("jian");
    // While "jian" is being composed, Backspace belongs to the composition: the "a" stays and no
    // change is reported. The finished character then replaces the composition.
    input().injectKey(Key::Backspace);
    input().textTyped.emit("舰");
    input().setClipboard("b");
    input().injectKey(Key::Home);
    input().injectKey(Key::Paste);
    input().injectKey(Key::Enter);
    // Enter has ended the editing, so this text reaches no box.
    input().textTyped.emit("late");
    EXPECT_EQ(heard, "began a舰 ba舰 ended return ");
    EXPECT_FALSE(input().textField());
}

TEST_F(EditBoxTest, EndsBeforeATapElsewhereIsHeard) {
    EditBox& first = addBox(scene(), {200, 200});
    EditBox& second = addBox(scene(), {200, 400});
    Button& send = scene().add<Button>();
    send.setPosition(500, 200);
    send.setOnClick(bind([this] { heard += "send "; }));
    first.beginEditing();
    // Starting on the second box ends the first, which is heard before the second begins.
    second.beginEditing();
    input().textTyped.emit("x");
    // The box ends before the button's click is heard, so a click handler finds the text finished.
    tap(send);
    EXPECT_EQ(heard, "began ended began x ended send ");
    EXPECT_EQ(first.string(), "");
}

TEST_F(EditBoxTest, LetsGoOfTheKeyboardWhenItIsRemovedFromACallback) {
    EditBox& box = addBox(scene(), {200, 200});
    box.setOnChanged(bind([&] { box.removeFromParent(); }));
    tap(box);
    input().textTyped.emit("x");
    advanceFrames();
    // The box was removed while it reported "x". From here on the test goes through input() and
    // director() and leaves the reference to the box alone.
    input().textTyped.emit("y");
    tap({10, 10});
    EXPECT_FALSE(input().textField());
    EXPECT_EQ(director().overlay().childCount(), 0u);
}

} // namespace
} // namespace brim
