/*
 * Keeps the messages of all channels in one map, newest first, and reads pages, threads and newer
 * messages out of it. Arriving messages are filed once per id and announced; translations are
 * written into the messages already held, so pointers handed out earlier see them. When
 * getMoreChat finds nothing it asks the server, and the reply arrives later through onStatus. The
 * channel saved in gLocalSaveData decides which message getPublicNewContent gives, and sharePos
 * changes it.
 */
#include "app/data/chat/ChatMgr.h"

#include "app/config/GlobalVar.h"
#include "app/config/LocalSaveData.h"
#include "app/data/player/PlayerDataMgr.h"
#include "app/data/player/PlayerinfoMgr.h"
#include "app/routes/chat.h"
#include "app/util/tiles.h"
#include "platform/base/Json.h"
#include "platform/base/containers.h"
#include "platform/base/strings.h"
#include "protocol/ProtocolConst.h"

namespace brim {

using namespace ProtocolConst;
using proto::ChatLog;

namespace {

constexpr int kHighestCoordinate = 1000;

/// The digits after the first `mark` that has some.
std::optional<std::string_view> digitsAfter(std::string_view text, std::string_view mark) {
    // Goes on to the next mark when no digit follows this one: in "max:x:12" the first "x:" is
    // followed by a letter, and the second gives 12.
    for (size_t at = text.find(mark); at != text.npos; at = text.find(mark, at + 1)) {
        const std::string_view rest = text.substr(at + mark.size());
        // If the digits reach the end of the text, find_first_not_of gives npos and substr takes
        // all that is left.
        if (const std::string_view digits = rest.substr(0, rest.find_first_not_of("0123456789")); !digits.empty())
            return digits;
    }
    return std::nullopt;
}

std::optional<int> typedCoordinate(std::string_view text, std::string_view mark, std::string_view capitalMark) {
    auto digits = digitsAfter(text, mark);
    // The capital mark counts only if no small one has digits: "X:5 x:7" gives 7.
    if (!digits)
        digits = digitsAfter(text, capitalMark);
    // Missing digits and a failed parse both become 0, which the range test turns away.
    const int64_t number = parseInteger(digits.value_or("")).value_or(0);
    return number >= 1 && number <= kHighestCoordinate ? std::optional(static_cast<int>(number)) : std::nullopt;
}

std::string positionLink(int tileId, std::string_view kind) {
    return Json::object({{"nPos", tileId}, {"posType", kind}}).dump();
}

} // namespace

ChatMgr::ChatMgr() {
    // A chatType of zero means that no channel has been saved yet; the world channel becomes the
    // default and is saved at once.
    if (!gLocalSaveData().chatType) {
        gLocalSaveData().chatType = CHAT_TYPE_WORLD;
        gLocalSaveData().save();
    }
    listen<proto::SCGetChatLogsResp>([this](const auto& push) { onStatus(push); });
    listen<proto::SCChatTranslateResp>([this](const auto& answer) { onStatus(answer); });
}

void ChatMgr::onStatus(const proto::SCGetChatLogsResp& push) {
    // try_emplace leaves a message that is already held untouched, so its translation and the
    // pointers to it survive a repeat, and no second NEW_CHAT is sent.
    for (const ChatLog& message : push.vChatLogs)
        if (_messages.try_emplace(message._id, message).second)
            eventMgr().sendMessage(event::NEW_CHAT, {.id = message._id, .chatType = message.nType});
    eventMgr().sendMessage(event::REFRESH_CHAT_INFO);
}

void ChatMgr::onStatus(const proto::SCChatTranslateResp& answer) {
    // A translation that is already in place is not announced again; the general refresh below
    // goes out in any case.
    if (ChatLog* message = findValue(_messages, answer.nId); message && message->textTranslated != answer.text) {
        message->textTranslated = answer.text;
        eventMgr().sendMessage(event::REFRESH_CHAT_TRANLATE, answer.nId);
    }
    eventMgr().sendMessage(event::REFRESH_CHAT_INFO);
}

const ChatLog* ChatMgr::find(int id) const {
    return findValue(_messages, id);
}

ChatMgr::Messages ChatMgr::channelMessages(int channel) const {
    return valuesOf(_messages, [&](const ChatLog& message) { return message.nType == channel; });
}

ChatMgr::Messages ChatMgr::getGroupOrUsrChatList(int channel, int chatId) const {
    Messages thread = channelMessages(channel);
    std::erase_if(thread, [&](const ChatLog* message) { return message->chatID != chatId; });
    // Threads go by creation time, unlike whole channels, which go by id. Messages of the same
    // time keep the higher id first, since the sort is stable.
    std::ranges::stable_sort(thread, std::greater(), &ChatLog::nCreateTime);
    return thread;
}

ChatMgr::Messages ChatMgr::getMoreChat(int channel, int chatId, int count, int beginId) const {
    const bool hasThreads = channel != CHAT_TYPE_WORLD && channel != CHAT_TYPE_UNION;
    Messages page;
    for (const ChatLog* message : hasThreads ? getGroupOrUsrChatList(channel, chatId) : channelMessages(channel))
        if (std::ssize(page) < count && (beginId == 0 || message->_id < beginId))
            page.push_back(message);

    // Only an empty page leads to a request. With ids 9, 7, 5 and 3 held, a count of 10 and
    // beginId 7 give 5 and 3, and the server is not asked for more.
    if (page.empty())
        networkManager().send2Socket(
            proto::CSGetChatReq{.nType = channel, .nChatID = chatId, .nBeginID = beginId, .nCnt = count});
    getTranslateText(page);
    return page;
}

ChatMgr::Messages ChatMgr::getNewerChat(int channel, int chatId, int afterId) const {
    const bool hasThreads = channel != CHAT_TYPE_WORLD && channel != CHAT_TYPE_UNION;
    Messages newer = hasThreads ? getGroupOrUsrChatList(channel, chatId) : channelMessages(channel);
    std::erase_if(newer, [afterId](const ChatLog* message) { return message->_id <= afterId; });
    return newer;
}

const ChatLog* ChatMgr::getPublicNewContent() const {
    // The map runs from the highest id down, so the first match is the newest.
    for (const auto& [id, message] : _messages)
        if (message.nType == gLocalSaveData().chatType)
            return &message;
    return nullptr;
}

void ChatMgr::sendChat(int channel, int chatId, std::string_view text) const {
    // Spaces are removed for the search alone, so that "x: 12 y: 340" is found too. Both
    // coordinates must be valid for a link: "x:12 y:2000" goes out as typed, because 2000 is above
    // the limit.
    const std::string packed = replaceAll(text, " ", "");
    const auto x = typedCoordinate(packed, "x:", "X:");
    const auto y = typedCoordinate(packed, "y:", "Y:");
    networkManager().send2Socket(proto::CSSendChatReq{
        .nSendType = channel,
        .nChatID = chatId,
        .strText = x && y ? positionLink(Tile{*x, *y}.id(), "chat") : std::string(text),
    });
}

void ChatMgr::sharePos(int tileId, std::string_view kind) const {
    if (!playerDataMgr().isHaveUnion())
        return;
    gLocalSaveData().chatType = CHAT_TYPE_UNION;
    sendChat(CHAT_TYPE_UNION, kNoThread, positionLink(tileId, kind));
}

void ChatMgr::getTranslateText(std::span<const ChatLog* const> messages) const {
    proto::CSChatTranslateReq request{.language = globalVar().systemLanguage};
    // The player's own messages are skipped, and so are those that have a translation. The rest go
    // in one request, and none is sent if nothing remains.
    for (const ChatLog* message : messages)
        if (message->pid != playerinfoMgr().basic().pid && message->textTranslated.empty())
            request.vInfo.push_back({.nId = message->_id, .text = message->text});
    if (!request.vInfo.empty())
        networkManager().send2Socket(request);
}

void ChatMgr::clearUnionChat() {
    // Messages of the other channels keep their addresses, as a map's erase frees only the entries
    // it removes.
    std::erase_if(_messages, [](const auto& entry) { return entry.second.nType == CHAT_TYPE_UNION; });
}

} // namespace brim
