#pragma once

#include <string>

#include "framework/EventMgr.h"
#include "protocol/ProtocolConst.h"

namespace brim {

struct NewChat {
    int id = 0;
    /// The channel.
    int chatType = 0;
};

namespace route {

/// The world's and the alliance's channels.
struct ChatMainLayer {};

/// One private thread, named by the other player's id or the thread's own; or a thread of alliance mail.
struct ChatUserLayer {
    int chatId = 0;
    std::string title;
    int channel = ProtocolConst::CHAT_TYPE_USR;
};

/// Writing to the whole alliance. A chat id of -1 starts a thread, whose id comes as MASS_CHAT_ID.
struct MaillAlllLayer {
    int chatId = -1;
    std::string title;
};

} // namespace route

namespace event {

inline constexpr Event<NewChat> NEW_CHAT{"ADD_CHAT"};
/// With the id of the message that has been translated.
BRIM_EVENT(REFRESH_CHAT_TRANLATE, int);
BRIM_EVENT(REFRESH_CHAT_INFO);
/// With the chat id of a new mass-mail thread.
BRIM_EVENT(MASS_CHAT_ID, int);

} // namespace event
} // namespace brim
