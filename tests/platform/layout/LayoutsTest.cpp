/*
 * Builds small trees from layout text in a room of 400 by 300 and compares their world boxes with
 * numbers worked out by hand. build() runs the text through the fixture's Layouts and hangs the
 * result in the scene; box() then finds a node there by name, with y growing upwards. The language
 * is shared state, so a test that switches it to Arabic puts English back before its checks. Tests
 * that change a built tree from code run a frame before they read sizes again.
 */
#include "platform/layout/Layouts.h"

#include <gmock/gmock.h>

#include "platform/base/Files.h"
#include "platform/text/Fonts.h"
#include "platform/widget/ScrollView.h"
#include "platform/widget/Text.h"
#include "tests/support/SceneTest.h"

namespace brim {

// Stands in Rect's namespace and not in the unnamed one, because GoogleTest finds PrintTo by
// argument-dependent lookup. A failed check then prints numbers in place of raw bytes.
void PrintTo(const Rect& rect, std::ostream* out) {
    *out << fmt::format("({}, {}, {} x {})", rect.x, rect.y, rect.width, rect.height);
}

namespace {

class LayoutsTest : public test::SceneTest {
protected:
    // The name given here is the one that the fault test expects at the head of its messages.
    Node& build(std::string_view xml) { return scene().addChild(_layouts.build(xml, {400, 300}, "sample.layout")); }
    Rect box(std::string_view name) const { return scene().get(name).worldBox(); }

private:
    Layouts _layouts;
};

TEST_F(LayoutsTest, RowsColumnsGridsAndAnchorsShareOutTheirRoom) {
    build(R"(<Column size="fill" padding="10" gap="10">
               <Row gap="10" height="40">
                 <Panel name="fixed" size="50 20"/>
                 <Panel name="third" size="fill"/>
                 <Panel name="twoThirds" width="2 fill" height="50%" self="end"/>
               </Row>
               <Grid columns="2" gap="20 5">
                 <Panel height="10"/><Panel height="30"/><Panel name="cell" height="15"/>
               </Grid>
               <Panel name="rest" height="fill">
                 <Panel name="corner" size="20" at="top-right" margin="4"/>
                 <Panel name="placed" size="20" position="30 40"/>
               </Panel>
             </Column>)");
    // The row spans y 250 to 290 under the top padding, and a child 20 high is centred in its 40:
    // 250 + 10 = 260.
    EXPECT_EQ(box("fixed"), Rect(10, 260, 50, 20));
    // Of the 380 inside the padding, 50 and two gaps of 10 are taken; the other 310 are shared 1
    // to 2, about 103.3 and 206.7, hence the tolerance.
    EXPECT_NEAR(box("third").width * 2, box("twoThirds").width, 1e-9);
    // self="end" means the lower edge of the row; centred like its neighbours it would stand at
    // 260.
    EXPECT_EQ(box("twoThirds").y, 250);
    // The grid begins at 240, one gap below the row. Its first line is as high as its tallest
    // panel, 30, and a gap of 5 follows, so the cell reaches from 205 down to 190. Its width is
    // (380 - 20) / 2 = 180.
    EXPECT_EQ(box("cell"), Rect(10, 190, 180, 15));
    // Takes the height left over: from the padding at 10 up to 180, one gap below the grid.
    EXPECT_EQ(box("rest"), Rect(10, 10, 380, 170));
    // Measured from the parent's corner at (390, 180): 390 - 4 - 20 = 366 and 180 - 4 - 20 = 156.
    EXPECT_EQ(box("corner"), Rect(366, 156, 20, 20));
    // A position places the centre, counted from the parent's lower left corner: 10 + 30 - 10 = 30
    // and 10 + 40 - 10 = 40.
    EXPECT_EQ(box("placed"), Rect(30, 40, 20, 20));
}

TEST_F(LayoutsTest, RowsRunFromTheRightWhereTheLanguageReadsFromThere) {
    fonts().setLanguage("ar");
    build(R"(<Column size="fill">
               <Row width="fill" height="40" gap="10">
                 <Panel name="icon" size="20"/><Panel name="label" size="fill 20"/>
               </Row>
               <Row width="fill" height="40" gap="10" justify="center">
                 <Panel name="from" size="40 20"/><Panel name="to" size="60 20"/>
               </Row>
               <Row width="fill" height="40" justify="end">
                 <Panel name="cancel" size="50 20"/><Panel name="ok" size="50 20"/>
               </Row>
               <Row width="fill" height="40" order="fixed">
                 <Panel name="minus" size="20"/><Panel name="slider" size="fill 20"/>
               </Row>
             </Column>)");
    const Rect icon = box("icon"), label = box("label"), from = box("from"), to = box("to");
    const Rect cancel = box("cancel"), ok = box("ok"), minus = box("minus");
    fonts().setLanguage("en");
    EXPECT_EQ(icon.x, 380);
    // The fill is 400 - 20 - 10 = 370. The y is compared with itself, so that just x and the size
    // count.
    EXPECT_EQ(label, Rect(0, label.y, 370, 20));
    // Centred, in the opposite order.
    EXPECT_EQ(from.x, 215);
    // The content is 40 + 10 + 60 = 110 wide and starts at (400 - 110) / 2 = 145, with "from"
    // behind "to" at 145 + 60 + 10 = 215.
    EXPECT_EQ(to.x, 145);
    // Kept to the side where lines end, the last nearest to it: the main action at the left.
    EXPECT_EQ(cancel.x, 50);
    EXPECT_EQ(ok.x, 0);
    // With order="fixed" the first child stays at the left in Arabic too.
    EXPECT_EQ(minus.x, 0);
}

/// A grid fills its lines from the side where lines start, a column keeps its children to that side, and paddings and
/// margins change sides with them, unless a flow keeps its order (a keypad, a board of seats).
TEST_F(LayoutsTest, GridsAndColumnsStartWhereLinesStart) {
    // Four values of a padding or margin run top, right, bottom, left; it is the last one that
    // indents here, and that changes sides in Arabic.
    constexpr std::string_view kScreen = R"(<Column size="fill">
               <Grid columns="3" gap="20 0" width="fill">
                 <Panel name="first" size="40 20"/><Panel name="second" size="40 20"/><Panel size="40 20"/>
                 <Panel name="fourth" size="40 20" self="start"/>
               </Grid>
               <Grid columns="2" width="fill" order="fixed">
                 <Panel name="seat" size="40 20"/><Panel size="40 20"/>
               </Grid>
               <Column width="fill" align="start">
                 <Panel name="note" size="50 20"/><Panel name="centred" size="50 20" self="center"/>
               </Column>
               <Row width="fill" height="20" padding="0 0 0 30">
                 <Panel name="indented" size="20" margin="0 0 0 5"/>
               </Row>
             </Column>)";
    // A cell of the first grid is (400 - 2 * 20) / 3 = 120 wide with its panel centred, so "first"
    // stands at 40 and "second" at 140 + 40 = 180. In Arabic the first cell spans 280 to 400,
    // which gives 320, while the middle one stays.
    const struct {
        std::string_view language;
        double first, second, fourth, seat, note, indented;
    } cases[] = {
        {"en", 40, 180, 0, 80, 0, 35},
        {"ar", 320, 180, 400 - 40, 80, 400 - 50, 400 - 35 - 20},
    };
    for (const auto& c : cases) {
        fonts().setLanguage(c.language);
        Node& screen = build(kScreen);
        // The boxes are read with English back in force, so the Arabic numbers also require a
        // built tree to keep the sides it was built with.
        fonts().setLanguage("en");
        EXPECT_EQ(box("first").x, c.first) << c.language;
        EXPECT_EQ(box("second").x, c.second) << c.language;
        EXPECT_EQ(box("fourth").x, c.fourth) << c.language;
        EXPECT_EQ(box("fourth").y, box("first").y - 20) << c.language;
        // The cells of the fixed grid are 200 wide, and (200 - 40) / 2 = 80 holds in both
        // languages.
        EXPECT_EQ(box("seat").x, c.seat) << c.language;
        EXPECT_EQ(box("note").x, c.note) << c.language;
        EXPECT_EQ(box("centred").x, 175) << c.language;
        EXPECT_EQ(box("indented").x, c.indented) << c.language;
        // The next pass builds the same names again, and box() must not find the old ones.
        screen.removeFromParent();
    }
}

/// A title bar's back button stands where lines start, and its arrow points the way they read.
TEST_F(LayoutsTest, ReadingSidesAndMirroredPicturesChangePlacesWhereTheLanguageReadsFromTheRight) {
    constexpr std::string_view kBar = R"(<Panel size="fill">
               <Panel name="back" size="40 20" at="top-start" margin="6 8 0 2" offset="3 0" mirror="reading"/>
               <Panel name="corner" size="30 20" at="end" margin="0 5 0 0"/>
               <Panel name="left" size="20" at="bottom-left" margin="0 0 0 4"/>
               <Panel name="previous" size="20" at="bottom" flipX="true" mirror="reading"/>
               <Text name="caption" text="=Fleet" textAlign="end" size="200 20" at="top"/>
             </Panel>)";
    const struct {
        std::string_view language;
        // Margin and offset both count from the starting side: 2 + 3 = 5 from the left, or 400 - 2
        // - 40 - 3 = 355 in Arabic. "left" names a fixed side and keeps its 4.
        double back, corner, left;
        // mirror="reading" reverses the picture's own flip in Arabic, so "previous", flipped by
        // its flipX, loses its flip there while "back" gains one.
        bool isBackFlipped, isPreviousFlipped, isCaptionRight;
    } cases[] = {
        {"en", 2 + 3, 400 - 5 - 30, 4, false, true, true},
        {"ar", 400 - 2 - 40 - 3, 5, 4, true, false, false},
    };
    for (const auto& c : cases) {
        fonts().setLanguage(c.language);
        Node& bar = build(kBar);
        const TextLayout& caption = dynamic_cast<const TextBlock&>(bar.get("caption")).textLayout();
        const double captionX = caption.lines()[0].bounds.x;
        fonts().setLanguage("en");
        // The box is 200 wide: a short line kept to the right starts beyond its middle, one kept
        // to the left before it.
        EXPECT_EQ(captionX > 100, c.isCaptionRight) << c.language;
        EXPECT_EQ(box("back"), Rect(c.back, 300 - 6 - 20, 40, 20)) << c.language;
        EXPECT_EQ(box("corner").x, c.corner) << c.language;
        EXPECT_EQ(box("left").x, c.left) << c.language;
        EXPECT_EQ(bar.get("back").isFlippedX(), c.isBackFlipped) << c.language;
        EXPECT_EQ(bar.get("previous").isFlippedX(), c.isPreviousFlipped) << c.language;
        bar.removeFromParent();
    }
}

TEST_F(LayoutsTest, ACloneFollowsItsContentAndKeepsWhatCodeMoved) {
    Node& model = build(R"(<Column width="200">
                             <Text name="words" style="body" text="=One line"/>
                             <Panel name="optional" height="30"/>
                             <Panel name="last" height="10"/>
                           </Column>)");
    Node& root = scene().addChild(model.clone());
    // The model shares its names with the clone, and box() searches the whole scene.
    model.removeFromParent();
    const double oneLine = root.height();
    Node& last = root.get("last");
    // A shift made by code, which the later layouts have to leave in place.
    last.setX(last.x() + 7);

    root.get("optional").setVisible(false);
    advanceFrames();
    // A hidden child gives up its whole height, 30, as the column has no gap.
    EXPECT_EQ(root.height(), oneLine - 30);

    auto& words = root.get<Text>("words");
    words.setString("Enough words to need a second line, and a third one too");
    advanceFrames();
    EXPECT_GE(words.lineCount(), 3u);
    EXPECT_FALSE(words.overflows());
    EXPECT_EQ(root.height(), words.height() + 10);
    // The shift of 7 has outlived both layouts, while y still follows the column, whose last child
    // rests at 0.
    EXPECT_EQ(box("last"), Rect(7, 0, 200, 10));
}

TEST_F(LayoutsTest, AScrollGrowsWithTheRowsThatCodeAdds) {
    auto& scroll =
        build(R"(<Panel size="fill"><Scroll name="list" size="fill" gap="0"/></Panel>)").get<ScrollView>("list");
    // The rows are built with an empty room and no width; the 400 checked below comes from the
    // scroll they are added to.
    for (int row = 0; row < 5; ++row)
        scroll.inner().addChild(layouts().build(R"(<Row name="row" height="100"/>)", {}));
    advanceFrames();
    EXPECT_EQ(scroll.innerSize(), Size(400, 500));
    // All five rows bear the name, and the first is found. It lies at the top of the view: 300 -
    // 100 = 200.
    EXPECT_EQ(box("row"), Rect(0, 200, 400, 100));
}

TEST_F(LayoutsTest, ASidewaysStripStartsAtTheEndWhereLinesStart) {
    for (const std::string_view language : {"en", "ar"}) {
        fonts().setLanguage(language);
        auto& strip =
            build(R"(<Panel size="fill"><Scroll name="strip" direction="horizontal" flow="row" gap="0" size="fill 50"/>
                               </Panel>)")
                .get<ScrollView>("strip");
        for (int tile = 0; tile < 10; ++tile)
            strip.inner().addChild(layouts().build(R"(<Panel size="100 50"/>)", {}));
        advanceFrames();
        const double offset = strip.offset().x, end = strip.maxOffset().x;
        fonts().setLanguage("en");
        // Ten tiles take 1000 in a view of 400, which leaves 600 to scroll. Arabic starts at that
        // far end.
        EXPECT_EQ(end, 600) << language;
        EXPECT_EQ(offset, language == "ar" ? end : 0) << language;
        strip.parent()->removeFromParent();
    }
}

TEST_F(LayoutsTest, AComponentTakesArgumentsChildrenAndSlots) {
    Node& page = build(R"(<Page name="page" title="=Hangar" footer="true">
                            <Panel name="body"/><Button name="go" slot="footer" style="primary"/>
                          </Page>)");
    EXPECT_EQ(page.name(), "page");
    EXPECT_EQ(page.get<Text>("Text_title").string(), "Hangar");
    // A child without a slot lands in the content panel, one with a slot in the panel of that
    // slot. Without the footer argument that panel is not made at all.
    EXPECT_EQ(page.get("body").parent()->name(), "Panel_content");
    EXPECT_EQ(page.get("go").parent()->name(), "Panel_footer");
    EXPECT_FALSE(build(R"(<Page title="=Bare"/>)").find("Panel_footer"));
}

TEST_F(LayoutsTest, AFaultNamesItsFileAndLine) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"<Row>\n<Buton/></Row>", "sample.layout:2: <Buton>: there is no such element"},
        {"<Row>\n\n<Text colour='dim'/></Row>", "sample.layout:3: <Text>: unknown attribute colour"},
        {"<Panel width='wide'/>", "sample.layout:1: <Panel>: \"wide\" is no length"},
        {"<Text style='huge'/>", "sample.layout:1: <Text>: the theme has no style huge"},
        {"<Row>\n<Text></Row>", "sample.layout:2:"},
    };
    // Just the beginning is compared, so the last case fixes the file and line but leaves the
    // wording open.
    for (const auto& [xml, message] : cases)
        EXPECT_THAT([&] { build(xml); }, testing::ThrowsMessage<ParseError>(testing::StartsWith(std::string(message))));
}

} // namespace
} // namespace brim
