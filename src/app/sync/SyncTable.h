#pragma once

#include <map>

#include "app/data/ChangeItem.h"
#include "app/data/player/PlayerinfoMgr.h"
#include "app/net/NetworkManager.h"
#include "framework/EventMgr.h"
#include "platform/base/containers.h"
#include "protocol/ProtocolConst.h"

namespace brim {

/// What each change code and each push of the server does to the player's state. Every feature enters its own from a
/// file in this folder, with REGISTER_SYNC.
class SyncTable {
public:
    /// The pushes are heard for as long as the owner lives. Throws if two features claim one code or message.
    explicit SyncTable(const Owner& owner);

    /// An action that answers false keeps its item from counting as a change of the player's resources.
    template <class Action>
    void on(int code, Action action) {
        onRange(code, code, action);
    }

    /// Both ends are included.
    template <class Action>
    void onRange(int first, int last, Action action) {
        if constexpr (std::is_void_v<std::invoke_result_t<Action, const ChangeItem&>>)
            add(first, last, _owner.bind([action](const ChangeItem& item) { return action(item), true; }));
        else
            add(first, last, _owner.bind(action));
    }

    /// For a code that sets a field of `stBasic` or `stLInfo`, and then raises the event if there is one.
    void store(int code, int proto::PlayerBasicInfo::*field, const Event<>& announcement = kSilent);
    void store(int code, int proto::PlayerLoginInfo::*field, const Event<>& announcement = kSilent);

    /// The message is dropped if it comes before the player's record.
    template <class Message, class Handler>
    void onPush(Handler handler) {
        onEarlyPush<Message>([handler](const Message& message) {
            if (playerinfoMgr().hasRecord())
                handler(message);
        });
    }

    /// For a message that needs no record.
    template <class Message, class Handler>
    void onEarlyPush(Handler handler) {
        if (!networkManager().addEventListener<Message>(_owner.bind(handler)))
            failTwice(Message::kType.name);
    }

    /// Runs the action of the item's code. True also for a code that has none.
    bool apply(const ChangeItem& item) const;

    static bool addFeature(void (*enter)(SyncTable&));

private:
    static constexpr Event<> kSilent{};

    void add(int first, int last, const Callback<bool(const ChangeItem&)>& action);
    [[noreturn]] static void failTwice(std::string_view what);

    const Owner& _owner;
    std::map<int, Callback<bool(const ChangeItem&)>> _actions;
};

} // namespace brim

#define REGISTER_SYNC(function) static const bool function##Registered = ::brim::SyncTable::addFeature(function)
