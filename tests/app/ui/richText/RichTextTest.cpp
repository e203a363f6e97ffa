/*
 * Checks how `RichText` breaks marked-up text into pieces, places them in its box and lays them
 * out again when the text or size changes. The tests read the resulting child nodes, through
 * `linesOf` or by tag, and compare them with widths measured in the default style, so most cases
 * follow the font instead of fixed pixels.
 */
#include "app/ui/richText/RichText.h"

#include "platform/layout/Layouts.h"
#include "platform/text/Fonts.h"
#include "platform/text/Label.h"
#include "tests/support/ExpectedErrors.h"
#include "tests/support/SceneTest.h"

namespace brim {
namespace {

using RichTextTest = test::SceneTest;

// The height of one line in the default style; expected heights are multiples of it.
constexpr double kLine = 27;

double widthOf(std::string_view words) {
    return measureText(words, {}).width;
}

/// The pieces in order, with "|" where a line ends and "@" for a picture.
std::string linesOf(const RichText& text) {
    std::string lines;
    for (const Node* piece : text.children()) {
        const auto* words = dynamic_cast<const TextBlock*>(piece);
        // A piece at x 0 that is not the first starts a new line. This holds only for text aligned
        // to the left, as in the wrapping cases.
        lines += (piece->x() == 0 && !lines.empty() ? "|" : "") + (words ? words->string() : "@");
    }
    return lines;
}

TEST_F(RichTextTest, WrapsAndAlwaysComesToAnEnd) {
    // A text exactly as wide as the box still breaks, as "aa bb" shows, which is why other cases
    // add 1 to the width. The last number is what `getLineNum` reports and can exceed the lines
    // drawn: "aa aa aa" draws 3 and reports 5. At width 1 each character still gets a line of its
    // own, so wrapping ends.
    const struct {
        std::string_view markup;
        double width;
        std::string_view lines;
        size_t lineCount;
    } cases[] = {
        {"aa bb cc", widthOf("aa bb ") + 1, "aa bb |cc", 2},
        {"aa bb", widthOf("aa bb"), "aa |bb", 2},
        {"aa<tag=1>bbbb", widthOf("aabbb"), "aa|bbbb", 2},
        {"mmmmm a", widthOf("mm") + 1, "mm|mm|m a", 4},
        {"aa aa aa", widthOf("aa "), "aa |aa |aa", 5},
        {"舰队", 1, "舰|队", 5},
        {"舰队出发。好", widthOf("舰队出发"), "舰队出|发。好", 2},
        {"ภาษาไทย", widthOf("ภาษาไท"), "ภาษา|ไทย", 2},
        {"e\u0301e\u0301", widthOf("."), "e\u0301|e\u0301", 4},
        {"a<scale=0.1><img=title_bar.png></scale><img=title_bar.png>b", 100, "a@|@|b", 3},
        {"", 100, "", 1},
    };
    for (const auto& [markup, width, lines, lineCount] : cases) {
        RichText text({}, {}, width);
        text.setString(markup);
        EXPECT_EQ(linesOf(text), lines);
        EXPECT_EQ(text.getLineNum(), lineCount) << markup;
        // The height follows the lines drawn, not `getLineNum`: "aa aa aa" is 3 * 27 = 81 high.
        // Pictures have heights of their own, and an empty text has no pieces to count.
        if (!lines.empty() && lines.find('@') == lines.npos) {
            EXPECT_EQ(text.getTotalHeight(), kLine * (std::ranges::count(lines, '|') + 1)) << markup;
        }
    }
}

TEST_F(RichTextTest, PlacesLinesInItsBox) {
    RichText text("<tag=1>ab</tag>\n<tag=2>\nc</tag>\n", {.align = TextAlign::Right}, 200);
    const auto boxOf = [&](int tag) { return text.getNodesByTag(tag).at(0)->boundingBox(); };
    // The lines are "ab", an empty one and "c"; the final line break adds none. The size is as
    // wide as the widest line, while the pieces align to the right edge of the given 200.
    EXPECT_EQ(text.size(), Size(widthOf("ab"), 3 * kLine));
    EXPECT_DOUBLE_EQ(boxOf(1).right(), 200);
    // y grows upwards, so the last line stands at 0.
    EXPECT_EQ(boxOf(2).y, 0);

    // The box is now 20 higher than its lines: the last line rises by half of that, 10, and by the
    // whole 20 once `setAlignHeightCenter` is on.
    text.setSize({200, 3 * kLine + 20});
    EXPECT_EQ(boxOf(2).y, 10);
    text.setAlignHeightCenter(true);
    EXPECT_EQ(boxOf(2).y, 20);

    // From here the box keeps the size of the text it held, so the new words wrap at the width of
    // "ab" and no longer at 200.
    text.adapterRenderSize();
    text.setString("a b c");
    EXPECT_EQ(text.size(), Size(widthOf("ab"), 3 * kLine));
    EXPECT_GE(text.getLineNum(), 3u);
}

TEST_F(RichTextTest, PutsItsPiecesFromTheRightWhereTheLanguageReadsFromThere) {
    const struct {
        std::string_view language, markup;
        bool reversed;
        bool startsRight;
    } cases[] = {
        {"en", "<tag=1>אב</tag> <tag=2>cd</tag>", false, false},
        {"ar", "<tag=1>אב</tag> <tag=2>cd</tag>", true, true},
        {"ar", "<tag=1>ab</tag> <tag=2>cd</tag>", false, true},
    };
    for (const auto& [language, markup, reversed, startsRight] : cases) {
        // The language matters while the text is built and sized. It goes back to English before
        // the checks, so that no later test inherits it.
        fonts().setLanguage(language);
        RichText text(markup, {}, 300);
        text.setSize({300, 0});
        fonts().setLanguage("en");
        const Rect first = text.getNodesByTag(1).at(0)->boundingBox();
        const Rect second = text.getNodesByTag(2).at(0)->boundingBox();
        // The order turns round only for right-to-left words in Arabic; Latin words keep their
        // order there but still end at the right edge.
        EXPECT_EQ(first.x > second.x, reversed) << language << ' ' << markup;
        EXPECT_EQ(std::abs(std::max(first.right(), second.right()) - 300) < 0.01, startsRight)
            << language << ' ' << markup;
    }
}

TEST_F(RichTextTest, ForgetsOpenTagsAndTakesOnlyShippedPictures) {
    // Both tags stay open, yet the next string must start from the base style again.
    RichText text("<size=40><color=255,0,0,255>a", {}, 200);
    // The picture is known by name at run time, and still its tag must add no piece.
    addPicture("downloaded.png");
    const test::ExpectedErrors expected;
    text.setString("b<img=downloaded.png>");
    ASSERT_EQ(text.childCount(), 1u);
    EXPECT_EQ(dynamic_cast<Label&>(*text.children()[0]).style(), TextStyle());
}

TEST_F(RichTextTest, ALayoutMakesRoomForEachNewText) {
    Layouts all;
    Node& column = scene().addChild(all.build(
        R"(<Column width="100"><RichText name="rich"/><Panel name="below" height="10"/></Column>)", {400, 400}));
    RichText& text = column.get<RichText>("rich");
    text.setString("several words in several lines");
    // The column makes room as frames pass, so the positions are only read afterwards.
    advanceFrames();
    EXPECT_GT(text.getLineNum(), 2u);
    EXPECT_LE(text.getMaxWidth(), 100);
    EXPECT_EQ(text.children().back()->worldBox().y, text.worldBox().y);
    // With y growing upwards, the text's lower edge must not be below the top of the panel under
    // it.
    EXPECT_GE(text.worldBox().y, column.get("below").worldBox().top());
}

} // namespace
} // namespace brim
