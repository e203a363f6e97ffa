// Commands that only tell the client of something, for looking at its display. None changes the account.

#include "devserver/core/Arguments.h"
#include "devserver/core/Feature.h"
#include "platform/base/Json.h"
#include "protocol/ProtocolConst.h"
#include "protocol/change.h"
#include "protocol/chat.h"
#include "protocol/mail.h"
#include "protocol/store.h"

namespace brim::server {
namespace {

using namespace proto;
using namespace ProtocolConst;

/// Far above the ids of anything real.
constexpr int kStagedId = 900'000'000;

void pushChat(Player& player, Arguments& args) {
    const int number = args.integer();
    ChatLog line{._id = kStagedId + number, .gangID = -1, .sender = args.word(), .stIcon = {.nIconID = 1 + number}};
    line.text = args.text();
    line.nCreateTime = player.now();
    line.nType = CHAT_TYPE_WORLD;
    line.pid = kStagedId;
    player.send(SCGetChatLogsResp{.vChatLogs = {line}});
}

/// A custom line as it is written, or a row of the broadcast table with the values for its holes.
void pushBroadcast(Player& player, Arguments& args) {
    const int count = args.integer();
    ScrollMessageInfo line{.nPlayCnt = count};
    if (args.take("custom")) {
        line.nIsCustom = 1;
        line.sContent = args.text();
    } else {
        Json values = Json::array();
        const int row = args.integer();
        for (std::string& value : args.words())
            values.push(std::move(value));
        Json content = Json::object();
        content.set("excelID", row);
        content.set("para", std::move(values));
        line.sContent = content.dump();
    }
    player.send(SCPushScrollMessageResp{.vMsgs = {line}});
}

void notices(Features& features) {
    features.command("push-broadcast COUNT (custom TEXT|ROW VALUE...)", pushBroadcast);
    features.command("push-chat NUMBER SENDER TEXT", pushChat);
    features.command("push-unread COUNT", [](Player& player, Arguments& args) {
        player.send(SCEmailNotReadList{.emailType = {{.type = EMAIL_TYPE_SYSTEM, .number = args.integer()}}});
    });
    features.command("push-help-requests COUNT", [](Player& player, Arguments& args) {
        player.send(SCPlayerInfoChange{.vOnlines = {{CHANGE_nNeedGangHelp, args.integer()}}});
    });
    features.command("push-pack PRODUCT SECONDS", [](Player& player, Arguments& args) {
        player.send(NotifyShoppingItemChanged{.sNewExlID = args.word(), .nLeftTime = args.integer(), .nCanBuyCnt = 1});
    });
}
REGISTER_FEATURE(notices);

} // namespace
} // namespace brim::server
