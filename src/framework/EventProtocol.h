#pragma once

#include <map>
#include <string_view>
#include <type_traits>

#include "platform/base/Signal.h"

namespace brim {

struct NoData {};

/// Names an event and the type of its data. Its address is its identity, so each is one `inline constexpr` object.
template <class Data = NoData>
struct Event {
    std::string_view name;
};

/// Declares an event: `BRIM_EVENT(REFRESH_DIAMOND);` or, with data, `BRIM_EVENT(DELETE_EMAIL, int);`.
#define BRIM_EVENT(NAME, ...)                                                                                          \
    inline constexpr ::brim::Event<__VA_ARGS__> NAME {                                                                 \
#NAME                                                                                                          \
    }

/// An event target. A listener's tag is its owner: an owner has at most one listener on each event, and its listeners
/// end with it. A listener may take the event's data or no argument.
class EventProtocol {
public:
    /// Answers false, and changes nothing, if the owner listens to this event already, or if the listener is empty or
    /// its owner gone.
    template <class Data>
    bool addEventListener(const Event<Data>& event, std::type_identity_t<Callback<void(const Data&)>> listener) {
        if (!listener)
            return refuseEmptyListener();
        const auto unpack = [listener](const void* data) { listener(*static_cast<const Data*>(data)); };
        return add(&event, event.name, Bound<decltype(unpack)>{listener.lifetime(), unpack});
    }

    template <class Data>
    void dispatchEvent(const Event<Data>& event, const std::type_identity_t<Data>& data = {}) const {
        dispatch(&event, &data);
    }

    template <class Data>
    bool hasEventListener(const Event<Data>& event) const {
        const auto found = _channels.find(&event);
        return found != _channels.end() && found->second.signal.listenerCount() > 0;
    }

    template <class Data>
    void removeEventListener(const Event<Data>& event, const Owner& tag) {
        _channels[&event].signal.disconnect(tag);
    }

    template <class Data>
    void removeEventListenersByEvent(const Event<Data>& event) {
        _channels[&event].signal.clear();
    }

    void removeEventListenersByTag(const Owner& tag);
    void removeAllEventListeners();
    size_t listenerCount() const;
    void dumpAllEventListeners() const;

private:
    struct Channel {
        std::string_view name;
        Signal<const void*> signal;
    };

    bool add(const void* event, std::string_view name, Callback<void(const void*)> listener);
    static bool refuseEmptyListener();
    void dispatch(const void* event, const void* data) const;

    std::map<const void*, Channel> _channels;
};

} // namespace brim
