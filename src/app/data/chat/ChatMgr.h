#pragma once

#include <map>
#include <span>
#include <string_view>
#include <vector>

#include "app/net/Listening.h"
#include "platform/base/Current.h"
#include "protocol/chat.h"

namespace brim {

/// The chat messages of every channel. Those that it hands out stay valid, and take their translations, until
/// `clearUnionChat` or the next login; whoever keeps one longer keeps its id.
class ChatMgr : public Listening<>, public Current<ChatMgr> {
public:
    using Messages = std::vector<const proto::ChatLog*>;

    /// The chat id of the world and alliance channels, which have no threads.
    static constexpr int kNoThread = -1;

    ChatMgr();

    const proto::ChatLog* find(int id) const;
    /// At most `count` messages older than `beginId` (0: the newest), newest first, whose translations are asked for.
    /// If none is held the server is asked, and its messages come as NEW_CHAT.
    Messages getMoreChat(int channel, int chatId, int count, int beginId) const;
    /// Those newer than a message, newest first, of one thread or, in the world's and the alliance's channels, of
    /// the channel. Nothing is asked for.
    Messages getNewerChat(int channel, int chatId, int afterId) const;
    /// One thread, newest first.
    Messages getGroupOrUsrChatList(int channel, int chatId) const;
    /// The newest message of the saved channel, or null.
    const proto::ChatLog* getPublicNewContent() const;

    /// A text that names coordinates, such as "x:12 y:340", goes as a link to that tile.
    void sendChat(int channel, int chatId, std::string_view text) const;
    /// Posts a link in the alliance channel, which becomes the saved one. Does nothing without an alliance.
    void sharePos(int tileId, std::string_view kind) const;
    /// Asks for the translations that other players' messages still lack.
    void getTranslateText(std::span<const proto::ChatLog* const> messages) const;

    void clearUnionChat();

private:
    /// Files the messages that arrive, and the translations.
    void onStatus(const proto::SCGetChatLogsResp& push);
    void onStatus(const proto::SCChatTranslateResp& answer);
    Messages channelMessages(int channel) const;

    /// By id, newest first.
    std::map<int, proto::ChatLog, std::greater<>> _messages;
};

inline ChatMgr& chatMgr() {
    return ChatMgr::current();
}

} // namespace brim
