/*
 * Follows chat lines from the server into the cache and back out as pages, and checks which
 * requests go out on the way. Reading older lines may ask the server for more lines or for
 * translations, while reading newer ones asks for nothing. Sending and sharing turn map positions
 * into a JSON link. Messages are handed out as pointers to cached records, so a later translation
 * shows in a page already held.
 */
#include "app/data/chat/ChatMgr.h"

#include <gtest/gtest.h>

#include "app/data/player/PlayerinfoMgr.h"
#include "app/routes/chat.h"
#include "protocol/ProtocolConst.h"
#include "tests/app/support/PlayerRun.h"

namespace brim {
namespace {

using namespace ProtocolConst;
using namespace proto;

class ChatMgrTest : public testing::Test, public test::PlayerRun {
protected:
    ChatMgrTest() { logIn(); }
};

TEST_F(ChatMgrTest, PagesComeFromTheCacheBeforeTheServer) {
    watch(event::NEW_CHAT);
    const SCGetChatLogsResp push{{{._id = 3, .text = "mine", .nType = CHAT_TYPE_WORLD, .pid = 7},
                                  {._id = 9, .text = "hej", .nType = CHAT_TYPE_WORLD, .pid = 8},
                                  {._id = 12, .nType = CHAT_TYPE_UNION}}};
    net.receive(push);
    // The second delivery repeats known ids and announces nothing, so three events are heard and
    // not six.
    net.receive(push);
    EXPECT_EQ(heard.size(), 3u);
    EXPECT_EQ(chatMgr().getPublicNewContent()->_id, 9);

    // The last argument is the id to read back from, with 0 meaning from the newest. Two cached
    // lines are enough to keep the server out of it, though five were asked for.
    const auto page = chatMgr().getMoreChat(CHAT_TYPE_WORLD, ChatMgr::kNoThread, 5, 0);
    ASSERT_EQ(page.size(), 2u);
    EXPECT_TRUE(net.sent<CSGetChatReq>().empty());
    ASSERT_EQ(net.sent<CSChatTranslateReq>().at(0).vInfo.size(), 1u) << "not the player's own";
    net.receive(SCChatTranslateResp{.nId = 9, .text = "hello"});
    EXPECT_EQ(page[0]->textTranslated, "hello");

    EXPECT_TRUE(chatMgr().getMoreChat(CHAT_TYPE_WORLD, ChatMgr::kNoThread, 5, 3).empty());
    EXPECT_EQ(net.sent<CSGetChatReq>().at(0).nBeginID, 3);
}

TEST_F(ChatMgrTest, AThreadIsSortedByTime) {
    net.receive(SCGetChatLogsResp{{{._id = 1, .chatID = 5, .nCreateTime = 20, .nType = CHAT_TYPE_USR},
                                   {._id = 2, .chatID = 5, .nCreateTime = 10, .nType = CHAT_TYPE_USR},
                                   {._id = 3, .chatID = 6, .nCreateTime = 30, .nType = CHAT_TYPE_USR}}});
    const auto thread = chatMgr().getMoreChat(CHAT_TYPE_USR, 5, 5, 0);
    ASSERT_EQ(thread.size(), 2u);
    EXPECT_EQ(thread[0]->_id, 1);
}

TEST_F(ChatMgrTest, TypedCoordinatesBecomeALink) {
    // A tile is x * 10000 + y, so 12 and 34 give 120034. The x nearest before the y wins, even
    // inside a word: "box:40 y:1" gives 400001. A tile of 0 marks text that must go out as typed,
    // because a coordinate is missing, is 0, is above 1000 or overflows.
    const std::pair<std::string, int> cases[] = {
        {"go to x: 12, y: 34 now", 120034},
        {"x:1000 Y:1000", 10001000},
        {"X:12 box:40 y:1", 400001},
        {"x:? x:5 y:6", 50006},
        {"x:0 y:5", 0},
        {"x:1001 y:5", 0},
        {"x:99999999999999999999 y:5", 0},
        {"x:5", 0},
    };
    for (const auto& [typed, tile] : cases) {
        chatMgr().sendChat(CHAT_TYPE_WORLD, ChatMgr::kNoThread, typed);
        EXPECT_EQ(net.sent<CSSendChatReq>().back().strText,
                  tile ? fmt::format(R"({{"nPos":{},"posType":"chat"}})", tile) : typed);
    }
}

TEST_F(ChatMgrTest, NewerLinesAreThoseAfterAMessageOfTheirThreadOrChannel) {
    net.receive(SCGetChatLogsResp{{{._id = 3, .nType = CHAT_TYPE_WORLD},
                                   {._id = 5, .nType = CHAT_TYPE_UNION},
                                   {._id = 8, .nType = CHAT_TYPE_WORLD},
                                   {._id = 9, .chatID = 4, .nCreateTime = 20, .nType = CHAT_TYPE_USR},
                                   {._id = 11, .chatID = 6, .nCreateTime = 30, .nType = CHAT_TYPE_USR},
                                   {._id = 12, .chatID = 4, .nCreateTime = 40, .nType = CHAT_TYPE_USR}}});
    const auto ids = [](const ChatMgr::Messages& messages) {
        std::vector<int> found;
        for (const ChatLog* message : messages)
            found.push_back(message->_id);
        return found;
    };
    EXPECT_EQ(ids(chatMgr().getNewerChat(CHAT_TYPE_WORLD, ChatMgr::kNoThread, 3)), std::vector{8});
    EXPECT_EQ(ids(chatMgr().getNewerChat(CHAT_TYPE_USR, 4, 0)), (std::vector{12, 9}));
    EXPECT_TRUE(net.sent<CSChatTranslateReq>().empty()) << "asks for nothing";
    EXPECT_TRUE(net.sent<CSGetChatReq>().empty());
}

TEST_F(ChatMgrTest, TheAllianceChannelIsSharedIntoAndForgotten) {
    saved.chatType = CHAT_TYPE_WORLD;
    // Without an alliance the share is dropped whole: nothing is sent and the remembered channel
    // stays as it was.
    chatMgr().sharePos(120034, "eventMonster");
    EXPECT_TRUE(net.sent<CSSendChatReq>().empty()) << "no alliance";
    EXPECT_EQ(saved.chatType, CHAT_TYPE_WORLD);

    playerinfoMgr().basic().nGangID = 5;
    chatMgr().sharePos(120034, "eventMonster");
    const auto link = net.sent<CSSendChatReq>().at(0);
    EXPECT_EQ(link.nSendType, CHAT_TYPE_UNION);
    EXPECT_EQ(link.strText, R"({"nPos":120034,"posType":"eventMonster"})");
    EXPECT_EQ(saved.chatType, CHAT_TYPE_UNION);

    // A later alliance starts empty, and its lines come again as new ones.
    const SCGetChatLogsResp push{{{._id = 4, .nType = CHAT_TYPE_UNION}, {._id = 6, .nType = CHAT_TYPE_WORLD}}};
    net.receive(push);
    chatMgr().clearUnionChat();
    EXPECT_FALSE(chatMgr().find(4));
    EXPECT_TRUE(chatMgr().find(6));
    watch(event::NEW_CHAT);
    net.receive(push);
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(ChatMgrTest, AnUnchangedTranslationTellsNoLine) {
    net.receive(SCGetChatLogsResp{{{._id = 9, .text = "hej", .textTranslated = "hi", .nType = CHAT_TYPE_WORLD}}});
    EXPECT_TRUE(net.sent<CSChatTranslateReq>().empty()) << "translated already";
    chatMgr().getMoreChat(CHAT_TYPE_WORLD, ChatMgr::kNoThread, 5, 0);
    EXPECT_TRUE(net.sent<CSChatTranslateReq>().empty()) << "translated already";
    watch(event::REFRESH_CHAT_TRANLATE);
    watch(event::REFRESH_CHAT_INFO);
    net.receive(SCChatTranslateResp{.nId = 9, .text = "hi"});
    net.receive(SCChatTranslateResp{.nId = 77, .text = "unknown"});
    // Both answers, the one with the same text and the one for an unknown id, raise only the
    // general refresh. The translation event is kept for a text that really changed.
    EXPECT_EQ(heard, (std::vector<std::string>(2, std::string(event::REFRESH_CHAT_INFO.name))));
}

} // namespace
} // namespace brim
