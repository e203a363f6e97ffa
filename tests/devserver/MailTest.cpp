/*
 * Sends mail, chat and profile requests straight to the world for one account and checks the
 * messages that come back. The fixture gathers these in a list, from which the tests pick one type
 * at a time. Since that list keeps growing, a test clears it before a step whose answers it wants
 * to see alone. Unread counts are compared as whole maps, so a change in a type that should have
 * stayed as it was fails as well.
 */
#include <gmock/gmock.h>

#include "devserver/features/mail.h"
#include "protocol/change.h"
#include "protocol/chat.h"
#include "protocol/commander.h"
#include "protocol/connection.h"
#include "protocol/mail.h"
#include "tests/devserver/WorldFixture.h"

namespace brim::server {
namespace {

using namespace proto;
using namespace ProtocolConst;

/// The stand-in's mailbox and chat, on an account that has played a while.
class MailTest : public WorldFixture {
protected:
    MailTest() : WorldFixture("mail-accounts") {}

    /// The ids that the change items delete.
    std::vector<uint32_t> deleted() {
        // Each deletion is a change item whose new value is the mail's id. The ids are returned in
        // the order they were sent.
        std::vector<uint32_t> ids;
        for (const auto& change : received<SCPlayerInfoChange>())
            for (const auto& item : change.vItems)
                if (item.nType == EMAIL_CHANGE_Del)
                    ids.push_back(item.nChangeTo);
        return ids;
    }

    /// The unread mails of each type that the last count told, by type.
    std::map<int, int> unread() const {
        // Each list carries full counts and not differences, so the last one is enough. With no
        // list sent the map is empty, which equals none of the expected ones.
        const auto lists = received<SCEmailNotReadList>();
        std::map<int, int> counts;
        if (!lists.empty())
            for (const EmailNotRead& type : lists.back().emailType)
                counts[type.type] = type.number;
        return counts;
    }
};

/// The seasoned account's unread mails: two from players, three of the alliance, fifteen battle reports, two events,
/// two from the studio, 45 system mails, six gathering and four monster reports, and 25 alien sieges.
const std::map<int, int> kUnreadAtFirst{
    {EMAIL_TYPE_USR, 2},       {EMAIL_TYPE_UNION, 3},         {EMAIL_TYPE_FIGHT, 15},
    {EMAIL_TYPE_EVENT, 2},     {EMAIL_TYPE_STUDIO, 2},        {EMAIL_TYPE_SYSTEM, 45},
    {EMAIL_TYPE_ResReport, 6}, {EMAIL_TYPE_MonsterReport, 4}, {EMAIL_TYPE_AlienInvade, 25}};

// The map is taken by value, so the shared starting counts stay untouched and calls can be nested
// to change several types.
std::map<int, int> unreadWith(std::map<int, int> counts, int type, int number) {
    counts[type] = number;
    return counts;
}

// One request names both mails, and the refusal of the first does not hold up the second: just id
// 2 is deleted, and the players' unread mails go from 2 to 1.
TEST_F(MailTest, AMailWithItsAttachmentWaitingStays) {
    // Mail 1 is the welcome, whose attachment waits; mail 2 a thread.
    world->handle(*account, CSDelEmailReq{.vEmails = {{._id = 1}, {._id = 2}}});
    EXPECT_THAT(deleted(), testing::ElementsAre(2u));
    ASSERT_EQ(received<SCDelEmailResp>().size(), 1u);
    // The thread was unread; the welcome still is.
    EXPECT_EQ(unread(), unreadWith(kUnreadAtFirst, EMAIL_TYPE_USR, 1));

    sent.clear();
    world->handle(*account, CSDelEmailReq{});
    EXPECT_EQ(received<SCDelEmailResp>().at(0).nOK, 1) << "also for no mail";
}

// Opening a mail reads it once, and reading a whole type reads all its mails.
TEST_F(MailTest, AnOpenedMailIsNoLongerCountedUnread) {
    // With -1 as the type, the mails listed in the request are the ones read. A real type, as in
    // the last request, reads that whole type without a list.
    world->handle(*account, CSCheckEmailReq{.nCheckAllType = -1, .vEmails = {{._id = 3}}});
    EXPECT_EQ(unread(), unreadWith(kUnreadAtFirst, EMAIL_TYPE_USR, 1));
    sent.clear();
    world->handle(*account, CSCheckEmailReq{.nCheckAllType = -1, .vEmails = {{._id = 3}}});
    // The count stays at 1 and does not drop to 0. As the list was cleared, this also shows that
    // the repeated request is answered with the counts.
    EXPECT_EQ(unread(), unreadWith(kUnreadAtFirst, EMAIL_TYPE_USR, 1));
    sent.clear();
    world->handle(*account, CSCheckEmailReq{.nCheckAllType = EMAIL_TYPE_FIGHT});
    // A type read to its end is still told, with the number 0. If it were left out, the maps would
    // differ.
    EXPECT_EQ(unread(), unreadWith(unreadWith(kUnreadAtFirst, EMAIL_TYPE_USR, 1), EMAIL_TYPE_FIGHT, 0));
}

TEST_F(MailTest, OlderMailsComeTwentyAtATimeUntilNoneIsLeft) {
    // A begin of -1 asks for the first page; after that, the id of the last mail received marks
    // where the next page starts.
    int begin = -1;
    std::vector<int> pages;
    for (int page = 0; page < 4; ++page) {
        sent.clear();
        world->handle(*account, CSGetMoreEmailReq{.nCnt = 20, .nType = EMAIL_TYPE_SYSTEM, .nBeginEmailID = begin});
        pages.push_back(received<SCGetMoreEmailResp>().at(0).nAddCnt);
        const auto lists = received<SCGetEmailListResp>();
        // The page past the end may bring no list, and then the marker stays where it was.
        if (!lists.empty())
            begin = lists.back().stList.vEmail.back()._id;
    }
    // The 45 system mails make two full pages, one of 5, and then an empty one.
    EXPECT_THAT(pages, testing::ElementsAre(20, 20, 5, 0));
}

TEST_F(MailTest, AllianceMailStartsAThreadAndTheAlliancesChannelWantsAnAlliance) {
    world->handle(*account, CSSendChatReq{.nSendType = CHAT_TYPE_UNION, .nChatID = -1, .strText = "hi"});
    EXPECT_EQ(received<SCErrorMsg>().size(), 1u);

    // The alliance is written straight into the account's data, with no join that would send
    // messages of its own.
    account->user.stData.stBasic.nGangID = 7001;
    sent.clear();
    world->handle(*account, CSSendChatReq{.nSendType = SEND_EMIAL_TYPE_MASS, .nChatID = -1, .strText = "all"});
    const auto changes = received<SCPlayerInfoChange>();
    ASSERT_FALSE(changes.empty());
    // The new thread's id comes in the first change, and the echoed line must carry the same id,
    // so that the client can put the line into that thread.
    const auto& thread = changes.front().vItems.at(0);
    EXPECT_EQ(thread.nType, PlayInfoChange_nLastNewGangSessionID);
    const auto echo = received<SCGetChatLogsResp>().at(0).vChatLogs.at(0);
    EXPECT_EQ(echo.chatID, static_cast<int>(thread.nChangeTo));

    sent.clear();
    // No thread has this id, so no log lines come, but the closing answer does.
    world->handle(*account, CSGetChatReq{.nType = SEND_EMIAL_TYPE_MASS, .nChatID = 12345, .nCnt = 5});
    EXPECT_TRUE(received<SCGetChatLogsResp>().empty());
    EXPECT_EQ(received<SCGetChatResp>().size(), 1u) << "a fetch always ends with its answer";
}

TEST_F(MailTest, TheTranslatorSpeaksTheKingdomsOwnLinesInTheLanguageAskedForAndGivesBackTheRest) {
    // Returns the text if exactly one answer came and it carries the id of the request, 7.
    // Otherwise it returns a phrase that matches no expectation, so a missing or doubled answer
    // fails the comparison.
    const auto translate = [&](std::string language, std::string text) {
        sent.clear();
        world->handle(*account, CSChatTranslateReq{.language = std::move(language),
                                                   .vInfo = {ChatTranslateInfo{.nId = 7, .text = std::move(text)}}});
        const auto answers = received<SCChatTranslateResp>();
        return answers.size() == 1 && answers[0].nId == 7 ? answers[0].text : "no single answer";
    };
    EXPECT_EQ(translate("de", "Shields up, everyone."), "Schilde hoch, alle zusammen.");
    EXPECT_EQ(translate("ar", "Copy that, Commander."), "عُلم، أيها القائد.");
    EXPECT_EQ(translate("en", "Shields up, everyone."), "Shields up, everyone.");
    EXPECT_EQ(translate("de", "On my way."), "On my way.") << "a player's own line comes back as it came";
    // A language the translator does not know gives the line back unchanged, as an unknown line
    // does.
    EXPECT_EQ(translate("xx", "Shields up, everyone."), "Shields up, everyone.");
}

TEST_F(MailTest, TheChatsSpeakersShowTheirProfileWithTheFaceTheyTalkWith) {
    // Speakers have ids counted from kVexPid. Offset 2 belongs to one of them, while offset 50
    // below belongs to no one and gets an error in place of a profile.
    world->handle(*account, CSCheckCommanderInfoReq{.pid = kVexPid + 2, .nResPos = 0});
    const auto profile = received<SCOtherCommanderInfoResp>();
    ASSERT_EQ(profile.size(), 1u) << "with no base in sight";
    EXPECT_EQ(profile[0].strName, "Quen Dusk");
    EXPECT_EQ(profile[0].stIcon.nIconID, 7);

    sent.clear();
    world->handle(*account, CSCheckCommanderInfoReq{.pid = kVexPid + 50, .nResPos = 0});
    EXPECT_EQ(received<SCErrorMsg>().size(), 1u) << "no one by that id";
}

} // namespace
} // namespace brim::server
