/*
 * Feeds mails and mail changes from the server and checks the stored text, the announcements, the
 * flags and the requests sent back. Most mails come in through deliver, which hands back what the
 * manager then holds under that id. Tests keep those pointers and read later changes through them,
 * so a held mail has to stay at its address while others arrive or change.
 */
#include "app/data/mail/EmailMgr.h"

#include <gtest/gtest.h>

#include "app/config/text.h"
#include "app/routes/mail.h"
#include "app/util/richMarkup.h"
#include "protocol/ProtocolConst.h"
#include "tests/app/support/PlayerRun.h"

namespace brim {
namespace {

using namespace ProtocolConst;
using namespace proto;

class EmailMgrTest : public testing::Test, public test::PlayerRun {
protected:
    EmailMgrTest() { logIn(); }

    // Returns null if the manager did not keep the mail, which is how the tests see that one was
    // dropped.
    const Mail* deliver(int id, int type, std::string body, int time = 0) {
        net.receive(SCGetEmailListResp{{{{._id = id, .nType = type, .nCreateTime = time, .text = std::move(body)}}}});
        return emailMgr().find(id);
    }
};

// nColCnt decides how many parameters are used. Inserted text is not scanned again, so a "%s%n" in
// it stays. With one parameter the second gap is left empty, with none the template stays as it
// is, and of four the third follows the full text while the fourth does not appear.
TEST_F(EmailMgrTest, ATemplateIsFilledFromItsParameters) {
    // Template 9 reads "%s invites you to join %s."
    const std::pair<std::string, std::string> cases[] = {
        {R"("nColCnt":2,"paras":[{"s":"Ada"},{"s":"%s%n"}])", "Ada invites you to join %s%n."},
        {R"("nColCnt":1,"paras":[{"s":"$ResTextArray1"}])", "Crystal invites you to join ."},
        {R"("nColCnt":4,"paras":[{"s":"a"},{"s":"b"},{"s":"c"},{"s":"d"}])", "a invites you to join b.c"},
        {R"("nColCnt":0,"paras":[{"s":"a"}])", "%s invites you to join %s."},
        // Another player's words show as written; a text key is the game's own.
        {R"("nColCnt":2,"paras":[{"s":"<color=255,0,0,255>Ada"},{"s":"$ResTextArray1"}])",
         richLiteral("<color=255,0,0,255>Ada") + " invites you to join Crystal."},
    };
    for (const auto& [parameters, content] : cases) {
        // The id is 1 each time, so each case replaces the mail of the one before.
        const Mail* mail = deliver(1, EMAIL_TYPE_UNION, R"({"bTrans":1,"exlid":9,)" + parameters + "}");
        EXPECT_EQ(mail->text.content, content);
        EXPECT_EQ(mail->title, getText("mail_data_mail_title_9"));
    }
}

TEST_F(EmailMgrTest, AMailIsAnnouncedOnceAndDroppedIfItCannotBeShown) {
    watch(event::EMAIL_ADD);
    deliver(1, EMAIL_TYPE_ResReport, R"({"Gain":70})");
    // The same id again replaces the contents, 70 by 80, without a second announcement.
    EXPECT_EQ(deliver(1, EMAIL_TYPE_ResReport, R"({"Gain":80})")->find<MailResReport>()->Gain, 80);
    EXPECT_EQ(heard.size(), 1u);
    // Template 999 cannot be shown. The failed replacement also takes the earlier mail 1 away, as
    // the empty list below confirms.
    EXPECT_FALSE(deliver(1, EMAIL_TYPE_ResReport, R"({"bTrans":1,"exlid":999})"));
    EXPECT_FALSE(deliver(2, EMAIL_TYPE_SYSTEM, "{no json"));
    EXPECT_TRUE(emailMgr().getAddedMails(EMAIL_TYPE_ResReport).empty());

    const SCDetectEMail report{._id = 3, .nType = EMAIL_TYPE_FIGHT, .text = {.subType = EMAIL_SUB_TYPE_DETECT}};
    net.receive(report);
    net.receive(report);
    // Detection reports come by a message of their own and are announced on each receipt, so two
    // of them raise the count from 1 to 3.
    EXPECT_EQ(heard.size(), 3u);
    EXPECT_EQ(emailMgr().find(3)->text.subType, EMAIL_SUB_TYPE_DETECT);
}

TEST_F(EmailMgrTest, ChangesNameTheirMailByValueOrById) {
    const Mail* gift = deliver(1, EMAIL_TYPE_SYSTEM, R"({"isCanGet":1})", 50);
    const Mail* invitation = deliver(2, EMAIL_TYPE_UNION, fmt::format(R"({{"subType":{}}})", EMAIL_SUB_TYPE_INVIDE));
    const Mail* thread = deliver(3, EMAIL_TYPE_USR, R"({"chatid":4})");
    // Refused while the attachment is unclaimed. Once its state has been changed to 0 below, the
    // same call is accepted.
    EXPECT_FALSE(emailMgr().delEmail(1));

    // The read, lock, unlock and delete codes carry the mail's id as the value and 0 as the id.
    // The attachment and invitation codes carry it as the id, with the new state as the value.
    change(EMAIL_CHANGE_READED, 0, 1);
    change(EMAIL_CHANGE_LOCK, 0, 1);
    change(Email_Attachments_OPEN_STATE_CHANGE, 1, 0);
    change(INVITATION_JOIN_OPT_STATE_CHANGE, 2, 1);
    net.receive(SCPlayerInfoChange{.vStrs = {{.nId = 3, .nType = CHAT_LOG_CONTENT_CHANGE, .sChangeTo = "hi"}}});
    EXPECT_TRUE(gift->bRead && gift->bLock);
    EXPECT_TRUE(emailMgr().delEmail(1));
    EXPECT_EQ(invitation->find<InvitationJoinNotice>()->nOpt, 1);
    EXPECT_EQ(thread->title, "hi");
    EXPECT_EQ(thread->nCreateTime, gameTime());

    change(EMAIL_CHANGE_UNLOCK, 0, 1);
    // The accepted delEmail has not removed the mail: it is still held here. Removal comes with
    // the server's delete change, as for mail 2 below.
    EXPECT_FALSE(gift->bLock);
    EXPECT_TRUE(gift->bRead);

    change(EMAIL_CHANGE_Del, 0, 2);
    EXPECT_FALSE(emailMgr().find(2));
}

TEST_F(EmailMgrTest, RequestsGoByTimeLockAndTheServersCounts) {
    emailMgr().getMoreEmail(EMAIL_TYPE_SYSTEM);
    deliver(1, EMAIL_TYPE_SYSTEM, R"({"isCanGet":1})", 20);
    deliver(2, EMAIL_TYPE_SYSTEM, "{}", 10);
    emailMgr().getMoreEmail(EMAIL_TYPE_SYSTEM);
    // With no mail held the request begins at -1. With two held it begins at the oldest, mail 2
    // with time 10.
    EXPECT_EQ(net.sent<CSGetMoreEmailReq>().at(0).nBeginEmailID, -1);
    EXPECT_EQ(net.sent<CSGetMoreEmailReq>().at(1).nBeginEmailID, 2);

    change(EMAIL_CHANGE_LOCK, 0, 2);
    emailMgr().sendDelAllEmail(EMAIL_TYPE_SYSTEM);
    // Of the two mails one is locked, so a single id is sent.
    EXPECT_EQ(net.sent<CSDelEmailReq>().at(0).vEmails.size(), 1u);
    net.receive(SCDelEmailResp{.nOK = 1});
    EXPECT_EQ(toasts(), std::vector{getText("mail_delete_done")});

    net.receive(SCCheckEmailResp{.nCheckAllType = EMAIL_TYPE_SYSTEM});
    EXPECT_TRUE(emailMgr().find(1)->bRead && !emailMgr().find(1)->hasUnclaimedAttachment());

    net.receive(SCEmailNotReadList{{{.type = EMAIL_TYPE_USR, .number = 2}, {.type = EMAIL_TYPE_FIGHT, .number = 3}}});
    change(EmailNotReadNofity, EMAIL_TYPE_USR, 4);
    change(EmailNotReadNofity, EMAIL_TYPE_SYSTEM, 9);
    // 4 for the player mails, which replaced the 2, plus 3 for the fight mails. The 9 for system
    // mails does not enter the sum.
    EXPECT_EQ(emailMgr().getTotalUnreadNum(), 7);
}

} // namespace
} // namespace brim
