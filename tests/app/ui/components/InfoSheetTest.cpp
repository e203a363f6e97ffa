/*
 * Follows the scale of a sheet's panel through its opening, its closing on a tap, and an opening
 * that interrupts the closing.
 */
#include "app/ui/components/InfoSheet.h"

#include "platform/layout/Layouts.h"
#include "tests/support/SceneTest.h"

namespace brim {
namespace {

class InfoSheetTest : public test::SceneTest {
private:
    // Stands before the sheet so that it exists when InfoSheet::create() runs.
    Layouts _layouts;

protected:
    InfoSheet& sheet = scene().addChild(InfoSheet::create());
    Node& panel = sheet.get("Panel_sheet");
};

TEST_F(InfoSheetTest, PopsOutOfTheMiddleAndShrinksAwayOnATap) {
    ASSERT_FALSE(sheet.isVisible());
    sheet.open();
    EXPECT_TRUE(sheet.isVisible());
    EXPECT_NEAR(panel.scaleX(), 0.01, 1e-9);
    advance(0.13s);
    EXPECT_NEAR(panel.scaleX(), 1.1, 0.02);
    advance(0.1s);
    EXPECT_DOUBLE_EQ(panel.scaleX(), 1);

    tap(sheet);
    advance(0.05s);
    EXPECT_TRUE(sheet.isVisible());
    EXPECT_GT(panel.scaleX(), 1.01);
    // A second tap while it goes neither restarts nor hurries it.
    tap(sheet);
    advance(0.05s);
    EXPECT_TRUE(sheet.isVisible());
    // Had the second tap restarted the closing, the panel would be above 1.01 again, as it was
    // 0.05s after the first tap.
    EXPECT_LT(panel.scaleX(), 0.9);
    advance(0.1s);
    EXPECT_FALSE(sheet.isVisible());
    EXPECT_DOUBLE_EQ(panel.scaleX(), 1);
}

TEST_F(InfoSheetTest, OpeningWhileItShrinksPopsItOutAgain) {
    sheet.open();
    advance(0.3s);
    tap(sheet);
    advance(0.1s);
    sheet.open();
    // Longer than the rest of the shrinking, so a hiding left over from it would show.
    advance(0.5s);
    EXPECT_TRUE(sheet.isVisible());
    EXPECT_DOUBLE_EQ(panel.scaleX(), 1);
}

} // namespace
} // namespace brim
