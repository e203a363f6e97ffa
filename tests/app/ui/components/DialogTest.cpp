/*
 * Opens a real dialog layout once in a language read from the left and once in one read from the
 * right, and compares the sides on which two of its buttons stand.
 */
#include "platform/layout/Layouts.h"
#include "platform/text/Fonts.h"
#include "tests/support/SceneTest.h"

namespace brim {
namespace {

class DialogTest : public test::SceneTest {
protected:
    Node& open(std::string_view path, std::string_view language) {
        fonts().setLanguage(language);
        // Without this the second case could get the layout kept from the first language.
        _layouts.clearCache();
        Node& root = scene().addChild(loadLayout(path));
        advanceFrames();
        // Set back only after the frames have run in the asked language, and before any check can
        // fail.
        fonts().setLanguage("en");
        return root;
    }

private:
    Layouts _layouts;
};

/// A dialog's close button stands at the corner where lines end, and a mail's trash button where they start.
TEST_F(DialogTest, CloseAndTrashButtonsChangeCornersWhereTheLanguageReadsFromTheRight) {
    const struct {
        std::string_view language;
        bool isCloseOnTheRight;
    } cases[] = {{"en", true}, {"ar", false}};
    for (const auto& c : cases) {
        Node& dialog = open("ui/Layer/mail_alliance_text_invitation", c.language);
        const double middle = dialog.get("Panel_root").worldBox().center().x;
        EXPECT_EQ(dialog.get("Button_close").worldBox().center().x > middle, c.isCloseOnTheRight) << c.language;
        EXPECT_EQ(dialog.get("Button_clean").worldBox().center().x < middle, c.isCloseOnTheRight) << c.language;
        dialog.removeFromParent();
    }
}

} // namespace
} // namespace brim
