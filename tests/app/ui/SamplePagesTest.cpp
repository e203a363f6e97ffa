/*
 * Fills two sample pages with widgets and marked-up text, saves a picture of each and fails if a
 * text does not fit its box. Each test opens a page, sets its contents and ends with shoot, which
 * does both the drawing and the check.
 */
#include "app/ui/list/BaseScrollView.h"
#include "app/ui/richText/RichText.h"
#include "platform/base/Files.h"
#include "platform/layout/Layouts.h"
#include "platform/widget/EditBox.h"
#include "platform/widget/Image.h"
#include "platform/widget/Text.h"
#include "tests/support/SceneTest.h"

namespace brim {
namespace {

/// Draws the sample pages into shots/sample/ of the build folder, for a person to look at.
class SamplePagesTest : public test::SceneTest {
protected:
    // The scene owns the page, so the reference holds for the rest of the test.
    Node& open(std::string_view page) { return scene().addChild(loadLayout(page)); }

    void shoot(std::string_view name) {
        // A frame runs first so that contents set just before are in the picture.
        advanceFrames();
        director().screenshot(files::defaultResourceFolder().parent_path() / "shots" / "sample" / name);
        scene().forEachNode([](Node& node) {
            const auto* text = dynamic_cast<const TextBlock*>(&node);
            // Nodes that are not text blocks give a null cast and pass; empty texts are passed
            // over too. The text itself is printed on failure, to tell which one overflows.
            EXPECT_FALSE(text && !text->string().empty() && text->overflows()) << text->string();
        });
    }

private:
    Layouts _layouts;
};

TEST_F(SamplePagesTest, EveryWidget) {
    Node& page = open("sample/widgets");
    const std::pair<std::string_view, std::string_view> resources[] = {{"Crystal", "icon_crystal.png"},
                                                                       {"Electricity", "icon_electricity.png"},
                                                                       {"Gas", "icon_gas.png"},
                                                                       {"Antimatter", "icon_antimatter.png"}};
    // The callback fills one row per pair: the first part is the name, the second the icon's
    // frame.
    page.get<BaseScrollView>("List_items").setItems(resources, [](Node& row, const auto& resource) {
        row.get<Text>("Text_name").setString(resource.first);
        row.get<Image>("Image_icon").setFrame(resource.second);
    });
    page.get<EditBox>("EditBox_note").setString("Rally at the north gate at dusk.\nBring frigates.");
    // The tap puts the cursor in this box, so the text emitted next lands here and not in the
    // note.
    tap(page.get("EditBox_name"));
    input().textTyped.emit("Fleet name");
    shoot("widgets.png");
}

TEST_F(SamplePagesTest, EveryScript) {
    Node& page = open("sample/text");
    // 0xff can never occur in UTF-8, and e4 b8 is a three-byte character without its last byte, so
    // this shows how broken input is drawn. The space after b8 also ends the hex escape, which
    // would otherwise swallow the b of "bytes".
    page.get<Text>("Text_malformed").setString("bad \xff\xe4\xb8 bytes");
    page.get<RichText>("Rich_report")
        .setString(richColored("<Nova>", themeColor("short")) +
                   " plundered <scale=0.4><img=icon_crystal.png></scale><color=255,214,102,255>1,280</color> from your "
                   "base at <color=79,227,255,255><link=X:412,Y:087|map></color> and got away.");
    page.get<RichText>("Rich_centered").setString("Power <size=30><color=125,240,138,255>+2,400</color></size>");
    page.get<Text>("Text_bitmap").setStyle({.font = FontKind::Bitmap, .bitmapFont = "ui/Font/vip_num.fnt"});
    shoot("text.png");
}

} // namespace
} // namespace brim
