#include <gmock/gmock.h>

#include "app/config/GlobalVar.h"
#include "app/config/tables/TableStore.h"
#include "devserver/core/World.h"
#include "platform/base/Clock.h"
#include "platform/base/Files.h"
#include "protocol/change.h"
#include "protocol/chat.h"
#include "protocol/connection.h"
#include "protocol/json.h"
#include "protocol/mail.h"

namespace brim::server {
namespace {

using namespace proto;
using namespace ProtocolConst;

/// The stand-in's mailbox and chat, on an account that has played a while.
class MailTest : public testing::Test, public Owner {
protected:
    MailTest() {
        world.emplace(Options{.dataDir = files::writableFolder() / "mail-accounts"});
        world->sending.connect(bind([this](const Account&, MessageView message) {
            sent.push_back(messageFromJson(message.name(), toJson(message)));
        }));
        account = &world->createAccount("phone");
    }

    template <class Message>
    std::vector<Message> take() {
        std::vector<Message> found;
        for (const auto& message : sent)
            if (const auto* wanted = message.find<Message>())
                found.push_back(*wanted);
        return found;
    }

    /// The ids that the change items delete.
    std::vector<uint32_t> deleted() {
        std::vector<uint32_t> ids;
        for (const auto& change : take<SCPlayerInfoChange>())
            for (const auto& item : change.vItems)
                if (item.nType == EMAIL_CHANGE_Del)
                    ids.push_back(item.nChangeTo);
        return ids;
    }

    ManualClock clock{1'700'000'000s};
    GlobalVar language;
    TableStore tables;
    std::optional<World> world;
    Account* account = nullptr;
    std::vector<Message> sent;
};

TEST_F(MailTest, AMailWithItsAttachmentWaitingStays) {
    // Mail 1 is the welcome, whose attachment waits; mail 2 a thread.
    world->handle(*account, CSDelEmailReq{.vEmails = {{._id = 1}, {._id = 2}}});
    EXPECT_THAT(deleted(), testing::ElementsAre(2u));
    ASSERT_EQ(take<SCDelEmailResp>().size(), 1u);
    EXPECT_EQ(take<SCEmailNotReadList>().at(0).emailType.size(), 9u);

    sent.clear();
    world->handle(*account, CSDelEmailReq{});
    EXPECT_EQ(take<SCDelEmailResp>().at(0).nOK, 1) << "also for no mail";
}

TEST_F(MailTest, OlderMailsComeTwentyAtATimeUntilNoneIsLeft) {
    int begin = -1;
    std::vector<int> pages;
    for (int page = 0; page < 4; ++page) {
        sent.clear();
        world->handle(*account, CSGetMoreEmailReq{.nCnt = 20, .nType = EMAIL_TYPE_SYSTEM, .nBeginEmailID = begin});
        pages.push_back(take<SCGetMoreEmailResp>().at(0).nAddCnt);
        const auto lists = take<SCGetEmailListResp>();
        if (!lists.empty())
            begin = lists.back().stList.vEmail.back()._id;
    }
    EXPECT_THAT(pages, testing::ElementsAre(20, 20, 5, 0));
}

TEST_F(MailTest, AllianceMailStartsAThreadAndTheAlliancesChannelWantsAnAlliance) {
    world->handle(*account, CSSendChatReq{.nSendType = CHAT_TYPE_UNION, .nChatID = -1, .strText = "hi"});
    EXPECT_EQ(take<SCErrorMsg>().size(), 1u);

    account->user.stData.stBasic.nGangID = 7001;
    sent.clear();
    world->handle(*account, CSSendChatReq{.nSendType = SEND_EMIAL_TYPE_MASS, .nChatID = -1, .strText = "all"});
    const auto changes = take<SCPlayerInfoChange>();
    ASSERT_FALSE(changes.empty());
    const auto& thread = changes.front().vItems.at(0);
    EXPECT_EQ(thread.nType, PlayInfoChange_nLastNewGangSessionID);
    const auto echo = take<SCGetChatLogsResp>().at(0).vChatLogs.at(0);
    EXPECT_EQ(echo.chatID, static_cast<int>(thread.nChangeTo));

    sent.clear();
    world->handle(*account, CSGetChatReq{.nType = SEND_EMIAL_TYPE_MASS, .nChatID = 12345, .nCnt = 5});
    EXPECT_TRUE(take<SCGetChatLogsResp>().empty());
    EXPECT_EQ(take<SCGetChatResp>().size(), 1u) << "a fetch always ends with its answer";
}

} // namespace
} // namespace brim::server
