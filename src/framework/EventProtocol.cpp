/*
 * Keeps one channel of listeners for each event, found by the event's address. The typed templates
 * in the header wrap each listener so that it takes an untyped pointer, and the code here stores,
 * calls, removes and counts those wrappers.
 */
#include "framework/EventProtocol.h"

#include "platform/base/Log.h"

namespace brim {

bool EventProtocol::add(const void* event, std::string_view name, Callback<void(const void*)> listener) {
    Channel& channel = _channels[event];
    // Checked before anything is connected, so the owner's first listener stays and the new one is
    // dropped.
    if (channel.signal.hasListenerOf(listener.lifetime())) {
        logWarn("warning: duplicate event tag:{}", name);
        return false;
    }
    channel.name = name;
    channel.signal.connect(std::move(listener));
    return true;
}

bool EventProtocol::refuseEmptyListener() {
    logWarn("EventProtocol:addEventListener() - invalid function");
    return false;
}

void EventProtocol::dispatch(const void* event, const void* data) const {
    // Looks the channel up without creating it, so events that nobody listens to do not fill the
    // map. The data pointer is the caller's object and is good only during the call.
    if (const auto found = _channels.find(event); found != _channels.end())
        found->second.signal.emit(data);
}

void EventProtocol::removeEventListenersByTag(const Owner& tag) {
    // Only the listeners go. The channel stays in the map, so a listener that calls this does not
    // destroy the signal that is calling it.
    for (auto& [event, channel] : _channels)
        channel.signal.disconnect(tag);
}

void EventProtocol::removeAllEventListeners() {
    for (auto& [event, channel] : _channels)
        channel.signal.clear();
}

size_t EventProtocol::listenerCount() const {
    size_t count = 0;
    for (const auto& [event, channel] : _channels)
        count += channel.signal.listenerCount();
    return count;
}

void EventProtocol::dumpAllEventListeners() const {
    logInfo("---- EventProtocol:dumpAllEventListeners() ----");
    // Channels that have lost their listeners are still listed, with a count of 0.
    for (const auto& [event, channel] : _channels)
        logInfo("-- event: {}, listeners: {}", channel.name, channel.signal.listenerCount());
}

} // namespace brim
