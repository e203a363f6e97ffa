/*
 * Runs markup through the parser and compares a compact text of the resulting elements, so that
 * one string shows both how the text was split and which style each piece carries.
 */
#include "app/util/richMarkup.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

namespace brim {
namespace {

/// Each element in brackets: its content, then whatever it has of colour, size, scale, outline, tag and address.
std::string described(std::string_view markup) {
    std::string text;
    for (const RichElement& e : parseRichMarkup(markup)) {
        // Indexed by the value of the element's kind, so the order must match that enum; plain
        // text has no prefix.
        constexpr const char* kKinds[] = {"", "img ", "link ", "break"};
        text += fmt::format("[{}{}", kKinds[static_cast<int>(e.kind)], e.content);
        text +=
            e.color ? fmt::format(" #{:02x}{:02x}{:02x}{:02x}", e.color->r, e.color->g, e.color->b, e.color->a) : "";
        text += e.size ? fmt::format(" size{}", *e.size) : "";
        // 1 is the unscaled default and is left out, as unset values are.
        text += e.scale != 1 ? fmt::format(" x{}", e.scale) : "";
        text += e.outline ? fmt::format(" outline{}", e.outline->width) : "";
        text += e.tag ? fmt::format(" tag{}", *e.tag) : "";
        text += e.url.empty() ? "]" : " " + e.url + "]";
    }
    return text;
}

TEST(RichMarkup, ReadsTagsAndShowsTheRestAsText) {
    // Styles nest: in the second case the inner size 9 gives way to 30 again, then to none, while
    // the unclosed colour lasts to the end. Unknown tags and unreadable values stay visible as
    // text. Out-of-range numbers are limited, so size 1e9 becomes 96 and scale -3 becomes 0.05. A
    // link loses its spaces and anything after a second bar.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"<color=0,255,0,0>X: 1</color><scale=0.5> <img=a.png></scale>", "[X: 1 #00ff00ff][ ][img a.png x0.5]"},
        {"<color = 1, 2, 3, 4><size=30>a<size=9>b</size>c</size></size>d",
         "[a #010203ff size30][b #010203ff size9][c #010203ff size30][d #010203ff]"},
        {"<size=30><tag=2><link=go there|http://x|y></link></tag><outline=0,0,0,255,2>z",
         "[link gothere tag2 http://x][z size30 outline2]"},
        {"a < b", "[a < b]"},
        {"<b>old<tag=1>new</i><>", "[<b>old][new tag1][</i> tag1][<> tag1]"},
        {"<fntName=x>a</fntName>", "[a]"},
        {"a\nb\nc<tag=1>\n", "[a][break][b\nc][break]"},
        {"<size=big>a<color=1,2>b<scale=nan>", "[<size=big>a][<color=1,2>b][<scale=nan>]"},
        {"<size=1e9><scale=-3><outline=0,0,0,0,99>a<img=b>", "[a size96 outline6][img b x0.05]"},
    };
    for (const auto& [markup, elements] : cases)
        EXPECT_EQ(described(markup), elements);
}

// Text passed through these helpers must not open or close a tag, even when what follows would
// complete one, as "90>" does here.
TEST(RichMarkup, LiteralWordsAreNeverTags) {
    EXPECT_EQ(described(richColored("</color><img=a.png>", kBlack) + richLiteral("<size=") + "90>"),
              "[</color><img=a.png> #000000ff][<size=90>]");
}

} // namespace
} // namespace brim
