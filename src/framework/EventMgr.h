#pragma once

#include "framework/EventProtocol.h"
#include "platform/base/Current.h"

namespace brim {

/// The run's one bus, which also carries the events of the player's record. They are declared in app/routes.
class EventMgr : public EventProtocol, public Current<EventMgr> {
public:
    template <class Data>
    void sendMessage(const Event<Data>& event, const std::type_identity_t<Data>& data = {}) const {
        dispatchEvent(event, data);
    }
};

inline EventMgr& eventMgr() {
    return EventMgr::current();
}

} // namespace brim
