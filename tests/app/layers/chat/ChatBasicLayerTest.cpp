/*
 * Checks how a chat message's text becomes the markup shown: either a link to a map tile or
 * coloured plain words. The first test covers what counts as a link, the second which text and
 * colour the translation switch picks.
 */
#include "app/layers/chat/ChatBasicLayer.h"

#include <gtest/gtest.h>

#include "app/util/richMarkup.h"
#include "protocol/ProtocolConst.h"

namespace brim {
namespace {

using proto::ChatLog;

TEST(ChatContent, OnlyAWholeTileIsALinkAndAnythingElseShowsAsTyped) {
    // A link needs a JSON object with a whole number in range as nPos. Text, a fraction, an array
    // or a number too large is shown as typed. In the valid case 120345 / 10000 gives X 12 and the
    // remainder gives Y 345, both padded to three digits.
    const std::pair<std::string, bool> cases[] = {
        {R"({"nPos":120345,"posType":"chat"})", true},
        {R"({"nPos":99999999})", false},
        {R"({"nPos":"12"})", false},
        {R"({"nPos":1.5})", false},
        {R"([{"nPos":120345}])", false},
        {"<color=255,0,0,255>red</color><img=chat_an08a.png>", false},
    };
    for (const auto& [text, isLink] : cases) {
        const auto content = ChatBasicLayer::contentOf({.text = text, .pid = 5}, false);
        EXPECT_EQ(content.tile.has_value(), isLink) << text;
        if (isLink)
            EXPECT_EQ(content.markup,
                      "<color=0,255,0,0>X: 012 Y: 345</color><scale=0.5> <img=areamap_xtb07.png></scale>");
        else
            EXPECT_EQ(content.markup, richColored(text, {255, 255, 255})) << "the words are literal";
    }
}

TEST(ChatContent, TheSwitchPicksTheTranslationAndItsColour) {
    const ChatLog translated{.text = "hej", .textTranslated = "<b>hello", .pid = 5};
    const ChatLog system{.text = "siege", .pid = 0};
    const ChatLog waiting{.text = "hej", .pid = 5};
    // The translation holds a tag of its own, to show that translated words are kept literal too.
    EXPECT_EQ(ChatBasicLayer::contentOf(translated, true).markup, richColored("<b>hello", {144, 238, 144}));
    EXPECT_EQ(ChatBasicLayer::contentOf(translated, false).markup, richColored("hej", {255, 255, 255}));
    // A message with pid 0 takes the system colour when the switch is on, though it has no
    // translation.
    EXPECT_EQ(ChatBasicLayer::contentOf(system, true).markup, richColored("siege", {237, 203, 166}));
    EXPECT_EQ(ChatBasicLayer::contentOf(system, false).markup, richColored("siege", {255, 255, 255}));
    // With no translation yet, the switch changes nothing: the original words stay, in white.
    EXPECT_EQ(ChatBasicLayer::contentOf(waiting, true).markup, richColored("hej", {255, 255, 255}));

    // A link stays a link whatever its translation says.
    const ChatLog link{.text = R"({"nPos":10002})", .textTranslated = "[en] link", .pid = 5};
    EXPECT_TRUE(ChatBasicLayer::contentOf(link, true).tile);
}

} // namespace
} // namespace brim
