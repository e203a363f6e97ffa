/*
 * Saves and deletes bookmarks through client requests and checks both the direct answers and what
 * a new login sends. The login matters because an answer only echoes the request, while the list
 * sent at login shows what was really kept.
 */
#include <gmock/gmock.h>

#include "devserver/core/Refusal.h"
#include "protocol/connection.h"
#include "protocol/map.h"
#include "tests/devserver/WorldFixture.h"

namespace brim::server {
namespace {

using namespace proto;

/// The stand-in keeps one bookmark for each tile, sends each back as it keeps it and all of them at login.
class BookmarksTest : public WorldFixture {
protected:
    BookmarksTest() : WorldFixture("bookmark-accounts") {}

    // Logs the account in again and returns the newest list sent. If no list comes at all, the
    // result is empty.
    std::vector<BookMarkItem> atLogin() {
        sent.clear();
        world->logIn(*account);
        const auto answers = take<SCGetBookMarkResp>();
        return answers.empty() ? std::vector<BookMarkItem>{} : answers.back().stInfo.vMarks;
    }
};

TEST_F(BookmarksTest, AKeptBookmarkComesBackAndReplacesTheTilesOldOne) {
    const BookMarkItem mark{.nPos = 3120640, .title = "Gas field", .desc = "Level 5", .nType = 2};
    world->handle(*account, CSSaveBookMarkReq{.stItem = mark});
    EXPECT_THAT(take<SCGetBookMarkResp>(), testing::ElementsAre(SCGetBookMarkResp{.stInfo = {.vMarks = {mark}}}));

    BookMarkItem renamed = mark;
    renamed.title = std::string(50, 'x'); // the longest the dialog allows
    renamed.nType = 3;
    world->handle(*account, CSSaveBookMarkReq{.stItem = renamed});
    world->handle(*account, CSSaveBookMarkReq{.stItem = {.nPos = 10010, .title = "", .desc = "", .nType = 1}});
    // Three saves leave two bookmarks, as the second went to the first one's tile. It also keeps
    // that one's place at the front.
    const auto kept = atLogin();
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[0], renamed);
}

TEST_F(BookmarksTest, ABookmarkOutsideTheDialogsRulesIsRefused) {
    // The title is one over the 50 accepted above, and types 0 and 4 lie on either side of the
    // accepted 1, 2 and 3.
    const BookMarkItem refused[] = {
        {.nPos = 10010, .title = std::string(51, 'x'), .nType = 1},
        {.nPos = 10010, .desc = std::string(81, 'x'), .nType = 1},
        {.nPos = 10010, .nType = 0},
        {.nPos = 10010, .nType = 4},
        {.nPos = 1002, .nType = 1}, // y 1002 is off the map
        {.nPos = -1, .nType = 1},
    };
    for (const BookMarkItem& mark : refused) {
        world->handle(*account, CSSaveBookMarkReq{.stItem = mark});
        EXPECT_EQ(take<SCErrorMsg>().size(), 1u) << mark.title.size() << " " << mark.nPos;
    }
    EXPECT_TRUE(atLogin().empty());
}

TEST_F(BookmarksTest, ADeleteEchoesItsIdsAndDropsTheirBookmarks) {
    for (const int pos : {10010, 20020, 30030})
        world->handle(*account, CSSaveBookMarkReq{.stItem = {.nPos = pos, .nType = 1}});
    sent.clear();
    // Bookmarks are deleted by tile number. None is kept at 55, yet it is echoed like the others
    // and causes no error.
    world->handle(*account, CSDelBookMarkReq{.vDelIDs = {30030, 10010, 55}});
    EXPECT_THAT(take<SCDelBookMarkResp>(), testing::ElementsAre(SCDelBookMarkResp{.vDelIDs = {30030, 10010, 55}}));
    world->handle(*account, CSDelBookMarkReq{});
    EXPECT_THAT(take<SCDelBookMarkResp>(), testing::ElementsAre(SCDelBookMarkResp{}));

    const auto kept = atLogin();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].nPos, 20020);
}

} // namespace
} // namespace brim::server
