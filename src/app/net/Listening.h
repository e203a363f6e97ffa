#pragma once

#include "app/net/NetworkManager.h"
#include "framework/DataBindingManager.h"
#include "framework/EventMgr.h"

namespace brim {

/// Lets any owner listen in one line. A handler takes the data or no argument, and ends with its owner.
template <class Base = Owner>
class Listening : public Base {
public:
    using Base::Base;

    template <class Data>
    void listen(const Event<Data>& event, auto handler) {
        eventMgr().addEventListener(event, this->bind(std::move(handler)));
    }

    /// To a message from the game server: `listen<proto::SCEchoResp>(...)`.
    template <class Message>
    void listen(auto handler) {
        networkManager().addEventListener<Message>(this->bind(std::move(handler)));
    }

    /// To a key of the observable store. The handler runs at once if the key has a value.
    template <class Value>
    void observe(const StoreKey<Value>& key, auto handler) {
        dataBinding().addListener(key, this->bind(std::move(handler)));
    }

    /// One handler, without an argument, for several events.
    template <class... Data>
    void listenToAny(auto handler, const Event<Data>&... events) {
        (listen(events, handler), ...);
    }
};

} // namespace brim
