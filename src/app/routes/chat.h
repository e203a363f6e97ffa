#pragma once

#include "framework/EventMgr.h"

namespace brim {

struct NewChat {
    int id = 0;
    /// The channel.
    int chatType = 0;
};

namespace route {

/// The world's and the alliance's channels.
struct ChatMainLayer {};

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
