/*
 * Lays out short texts in many scripts and checks the lines, glyph order, carets and fit that come
 * back. Lines carry byte ranges and glyphs carry clusters, and both are turned back into source
 * characters so that the expectations read as strings. The language is shared through fonts(): a
 * test that changes it builds its layout, sets "en" again and then compares, so that a failed
 * check leaves no other language behind. Box widths mostly come from measuring a sample text,
 * which spares the tests from knowing the fonts' metrics.
 */
#include "platform/text/TextLayout.h"

#include <gtest/gtest.h>

#include "platform/base/Errors.h"
#include "platform/text/BitmapFont.h"
#include "platform/text/Fonts.h"
#include "platform/text/utf8.h"

namespace brim {
namespace {

using Lines = std::vector<std::string_view>;

// The views returned point into text, which must be the very string that was laid out and must
// outlive them; a line's end is one past its last byte.
Lines linesOf(std::string_view text, const TextLayout& layout) {
    Lines lines;
    for (const TextLine& line : layout.lines())
        lines.push_back(text.substr(line.begin, line.end - line.begin));
    return lines;
}

/// The character behind each glyph, from left to right.
std::string visualOrder(std::string_view text, Size box = {}) {
    const TextLayout layout(text, {.overflow = Overflow::Wrap}, box);
    std::string shown;
    for (const TextLine& line : layout.lines()) {
        // A cluster is the byte offset of the glyph's source character, so a mirrored bracket
        // still shows up here as the character that was typed.
        for (const PlacedGlyph& glyph : layout.glyphs(line))
            shown += utf8::prefix(text.substr(glyph.cluster), 1);
        shown += '|';
    }
    return shown;
}

double widthOf(std::string_view text) {
    return measureText(text, {}).width;
}

TEST(TextLayout, FindsAFontForEveryScript) {
    for (const FontKind font : {FontKind::Game, FontKind::System})
        for (const char* text : {"Fleet", "Флот", "舰队", "かんたい", "함대", "กองเรือ", "أسطول", "צי", "बेड़ा"}) {
            const TextLayout layout(text, {.font = font, .bold = font == FontKind::Game});
            EXPECT_GT(layout.size().width, 10) << text;
            // Glyph 0 is what a font gives for a character that it lacks.
            for (const PlacedGlyph& glyph : layout.glyphs())
                EXPECT_NE(glyph.id, 0u) << text;
        }
}

TEST(TextLayout, JoinsArabicLetters) {
    const TextLayout layout("ببب", {});
    const TextLayout alone("ب", {});
    // Unjoined, the three letters would take three times the width of one alone; joined forms are
    // narrower.
    EXPECT_LT(layout.size().width, 2.5 * alone.size().width);
}

// A number inside a right-to-left run keeps its own digits in order but moves to the left of the
// letters before it. In the last case the box has room for the first word and one letter more, so
// the text breaks at the space. Ordering comes after breaking: the first word stays on the first
// line, where ordering the whole text first would have put the second word there.
TEST(TextLayout, OrdersMixedDirectionsLineByLine) {
    EXPECT_EQ(visualOrder("ab אבג 12 cd"), "ab 12 גבא cd|");
    EXPECT_EQ(visualOrder("אב cd גד!"), "!דג cd בא|");
    EXPECT_EQ(visualOrder("אבג דהו", {widthOf("אבג ד"), 0}), "גבא|והד|");
}

TEST(TextLayout, ReadsFromTheRightWhereTheLanguageDoes) {
    // Under "ar" a line with any right-to-left letter reads from the right, even if it opens with
    // "ab"; a line with none keeps its order, so its full stop stays at the right end. Each line
    // decides for itself, as "ab\n" shows. The text between U+2068 and U+2069 is ordered on its
    // own, which keeps "[X]Rex<" whole inside a line that reads from the right.
    const struct {
        std::string_view language, text, shown;
    } cases[] = {
        {"en", "ab אבג", "ab גבא|"},
        {"ar", "ab אבג", "גבא ab|"},
        {"ar", "אב 12/15 cd!", "!cd 12/15 בא|"},
        {"ar", "Shields up, everyone.", "Shields up, everyone.|"},
        {"ar", "+120 12:30", "+120 12:30|"},
        {"ar", "ab\nאב cd", "ab|cd בא|"},
        {"ar", "אב [X: 7]", "]X: 7[ בא|"},
        {"ar", "אב \u2068[X]Rex<\u2069!", "!\u2069[X]Rex<\u2068 בא|"},
    };
    for (const auto& [language, text, shown] : cases) {
        fonts().setLanguage(language);
        const std::string order = visualOrder(text);
        fonts().setLanguage("en");
        EXPECT_EQ(order, shown) << language << ' ' << text;
    }
    // A caption in a row that keeps its order, as "K:" before a kingdom's number, reads from the left with it.
    fonts().setLanguage("ar");
    // The two letters still run from right to left, but the colon stays at the right end; without
    // keepsAlignment it would go to the left.
    const TextLayout caption("אב:", {.keepsAlignment = true});
    fonts().setLanguage("en");
    std::string order;
    for (const PlacedGlyph& glyph : caption.glyphs())
        order += utf8::prefix(std::string_view("אב:").substr(glyph.cluster), 1);
    EXPECT_EQ(order, "בא:");
}

/// A bracket that reads from the right is drawn as its pair, in every font: an alliance's tag before a name in
/// Arabic reads "name[TAG]", not "name]TAG[".
TEST(TextLayout, MirrorsBracketsThatReadFromTheRight) {
    // Called once the language is "en" again, so a bracket laid out alone gives its plain,
    // unmirrored glyph to compare with.
    const auto glyphOf = [](std::string_view character, const TextStyle& style) {
        return TextLayout(character, style).glyphs()[0].id;
    };
    const struct {
        std::string_view text, bracket, drawnAs;
    } cases[] = {
        {"[ORB]قاعدتي", "[", "]"},
        {"[ORB]قاعدتي", "]", "["},
        {"قاعدتي (5)", "(", ")"},
        {"قاعدتي (5)", ")", "("},
    };
    for (const TextStyle& style : {TextStyle{.font = FontKind::Game, .bold = true}, TextStyle{.font = FontKind::Game},
                                   TextStyle{.font = FontKind::System}})
        for (const auto& [text, bracket, drawnAs] : cases) {
            fonts().setLanguage("ar");
            const TextLayout layout(text, style);
            fonts().setLanguage("en");
            const auto at = static_cast<uint32_t>(text.find(bracket));
            const auto glyph = std::ranges::find(layout.glyphs(), at, &PlacedGlyph::cluster);
            // The next check reads through the iterator, so a missing glyph has to end the test
            // here.
            ASSERT_NE(glyph, layout.glyphs().end()) << text;
            EXPECT_EQ(glyph->id, glyphOf(drawnAs, style)) << text << ' ' << bracket << " bold " << style.bold;
        }
}

TEST(TextLayout, StartsAtTheRightWhereTheLanguageReadsFromThere) {
    // The share of the free width that lies left of the text. Under "ar", Left gives 1, because it
    // means where lines start; Right gives 1 in both languages and does not swap to the left.
    const struct {
        std::string_view language;
        TextAlign align;
        double x;
    } cases[] = {
        {"en", TextAlign::Left, 0},  {"ar", TextAlign::Left, 1},  {"ar", TextAlign::Center, 0.5},
        {"ar", TextAlign::Right, 1}, {"en", TextAlign::Right, 1},
    };
    for (const auto& [language, align, x] : cases)
        for (const std::string_view text : {"Fleet", "أسطول"}) {
            fonts().setLanguage(language);
            const TextLayout layout(text, {.align = align}, {300, 0});
            fonts().setLanguage("en");
            EXPECT_EQ(layout.lines()[0].bounds.x, (300 - layout.textSize().width) * x) << language << ' ' << text;
        }
    fonts().setLanguage("ar");
    const TextLayout kept("483", {.keepsAlignment = true}, {300, 0});
    fonts().setLanguage("en");
    EXPECT_EQ(kept.lines()[0].bounds.x, 0);
}

TEST(TextLayout, BreaksLinesWhereEachScriptAllows) {
    // Spaces at a break belong to neither line, and a final newline opens an empty last line.
    // "Speed-" would fit beside "5-Minute", yet "Speed-up" goes down whole, while "long-range"
    // does break at its hyphen. The box for the Chinese text holds four characters, but a full
    // stop may not open a line, so the character before it goes down too. A box narrower than one
    // letter still gets one a line, with its accent.
    const struct {
        std::string_view text, asWideAs;
        Lines lines;
    } cases[] = {
        {"one two  three", "one two", {"one two", "three"}},
        {"a\n\nb\n", "aaaa", {"a", "", "b", ""}},
        {"mmmmmmm", "mmm", {"mmm", "mmm", "m"}},
        {"long-range", "long-ran", {"long-", "range"}},
        {"5-Minute Speed-up", "5-Minute Speed-", {"5-Minute", "Speed-up"}},
        {"舰队出发。好", "舰队出发", {"舰队出", "发。好"}},
        {"ภาษาไทย", "ภาษาไท", {"ภาษา", "ไทย"}},
        {"e\u0301e\u0301", ".", {"e\u0301", "e\u0301"}},
    };
    for (const auto& [text, asWideAs, lines] : cases)
        EXPECT_EQ(linesOf(text, TextLayout(text, {.overflow = Overflow::Wrap}, {widthOf(asWideAs), 0})), lines);
}

TEST(TextLayout, BreaksKoreanAtSpacesOnly) {
    // Under "ko" the box has room for the "3" and a syllable more, but the whole word moves down.
    // A word too long for a line of its own is split wherever the line is full: eight syllables at
    // three a line give 3, 3 and 2. Under "en" Korean breaks between syllables, and Chinese does
    // so under "ko" as well.
    const struct {
        std::string_view language, text, asWideAs;
        Lines lines;
    } cases[] = {
        {"ko", "건물을 업그레이드하려면 자원이", "업그레이드하려면", {"건물을", "업그레이드하려면", "자원이"}},
        {"ko", "레벨 3레벨", "레벨 3레", {"레벨", "3레벨"}},
        {"ko", "업그레이드하려면", "업그레", {"업그레", "이드하", "려면"}},
        {"en", "건물을 업그레이드", "건물을 업그레", {"건물을 업그레", "이드"}},
        {"ko", "舰队出发。好", "舰队出发", {"舰队出", "发。好"}},
    };
    for (const auto& [language, text, asWideAs, lines] : cases) {
        fonts().setLanguage(language);
        const TextLayout layout(text, {.overflow = Overflow::Wrap}, {widthOf(asWideAs), 0});
        fonts().setLanguage("en");
        EXPECT_EQ(linesOf(text, layout), lines) << language << ' ' << text;
    }
}

TEST(TextLayout, FitsABoxAsItsStyleSays) {
    constexpr std::string_view kText = "Reinforcements have arrived";
    const Size box(180, 30);

    const TextLayout grown(kText, {}, box);
    // The width grows past the box's 180 to that of the text, while the height stays the box's 30.
    EXPECT_EQ(grown.size(), Size(widthOf(kText), 30));
    EXPECT_TRUE(grown.overflows());

    EXPECT_TRUE(TextLayout(kText, {.overflow = Overflow::Wrap}, box).overflows());
    // A height of 0 sets no limit, so the same wrapped lines no longer overflow.
    EXPECT_FALSE(TextLayout(kText, {.overflow = Overflow::Wrap}, {180, 0}).overflows());

    const TextLayout shrunk(kText, {.overflow = Overflow::Shrink}, {230, 30});
    EXPECT_FALSE(shrunk.overflows());
    EXPECT_EQ(shrunk.lines().size(), 1u);
    // Between 220 and 230: it fits the box and is shrunk no further than it must be.
    EXPECT_NEAR(shrunk.textSize().width, 225, 5);
    EXPECT_TRUE(TextLayout(kText, {.overflow = Overflow::Shrink}, {30, 0}).overflows());

    const TextLayout cut(kText, {.overflow = Overflow::Ellipsis}, box);
    EXPECT_TRUE(cut.isCut());
    EXPECT_FALSE(cut.overflows());
    // The line's range covers just the source text that is kept. The mark of the cut is not part
    // of the source, so it is looked for among the glyphs.
    EXPECT_EQ(linesOf(kText, cut), Lines{"Reinforcements"});
    EXPECT_EQ(cut.glyphs().back().id, TextLayout("…", {}).glyphs()[0].id);
}

TEST(TextLayout, ShrinksToHalfItsSizeButNeverBelowTheSmallestType) {
    constexpr std::string_view kText = "Reinforcements have arrived";
    // 40 stops at its half, 20. Half of 26 is 13, below the smallest type, so that size is the
    // floor instead. 14 is not shrunk at all though it overflows, and a text that fits keeps its
    // size.
    const struct {
        double size;
        double width;
        double shrunk;
        bool overflows;
    } cases[] = {
        {.size = 40, .width = 30, .shrunk = 20, .overflows = true},
        {.size = 26, .width = 30, .shrunk = kSmallestTextSize, .overflows = true},
        {.size = 14, .width = 30, .shrunk = 14, .overflows = true},
        {.size = 26, .width = 1000, .shrunk = 26, .overflows = false},
    };
    for (const auto& c : cases) {
        const TextLayout layout(kText, {.size = c.size, .overflow = Overflow::Shrink}, {c.width, 0});
        EXPECT_EQ(layout.fontSize(), c.shrunk) << c.size;
        EXPECT_EQ(layout.overflows(), c.overflows) << c.size;
    }
}

TEST(TextLayout, DrawsMalformedBytesAsReplacementMarks) {
    // The stray 0xff, the first two bytes of a three-byte character and the lone lead byte at the
    // end give one mark each, and the "z" after the broken character survives.
    const TextLayout layout("a\xff\xe4\xb8z\xf0", {});
    const TextLayout expected("a\ufffd\ufffdz\ufffd", {});
    // Ids alone are compared, since the clusters differ: each U+FFFD takes three bytes in the
    // expected text.
    EXPECT_TRUE(std::ranges::equal(layout.glyphs(), expected.glyphs(), {}, &PlacedGlyph::id, &PlacedGlyph::id));
}

TEST(TextLayout, FindsTheOffsetOfEachCaret) {
    for (const std::string_view text : {"ab c\n\nd", "אבג"}) {
        const TextLayout layout(text, {.align = TextAlign::Center}, {200, 200});
        for (size_t offset = 0; offset < text.size(); offset = utf8::nextBoundary(text, offset))
            EXPECT_EQ(layout.offsetAt(layout.caretAt(offset).center()), offset) << text;
        // The loop stops before the end of the text, which has a caret too. The first text also
        // puts one on an empty line.
        EXPECT_EQ(layout.offsetAt(layout.caretAt(text.size()).center()), text.size()) << text;
    }
}

TEST(BitmapFont, NamesTheLineOfAMistake) {
    EXPECT_EQ(BitmapFont("a.font", "height 24\nglyph 49 12 one.png\n").find('1')->frame, "one.png");
    // A word where a number belongs has to throw and not pass for some number.
    EXPECT_THROW(BitmapFont("a.font", "height 24\nglyph 49 wide one.png\n"), ParseError);
}

} // namespace
} // namespace brim
