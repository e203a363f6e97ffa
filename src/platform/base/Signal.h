#pragma once

#include <algorithm>
#include <vector>

#include "platform/base/Owner.h"

namespace brim {

/// Calls its listeners in the order in which they came. A listener leaves when its owner goes. Listeners may come and
/// go, and the signal itself may die, in the middle of `emit`; one that is added then hears the next.
template <class... Args>
class Signal {
public:
    Signal() = default;
    /// Listeners belong to the object that they were added to, not to its copies.
    Signal(const Signal&) {}
    Signal& operator=(const Signal&) = delete;
    ~Signal() { clear(); }

    void connect(Callback<void(Args...)> listener) {
        if (!_state)
            _state = std::make_shared<State>();
        _state->sweep();
        _state->listeners.push_back(std::move(listener));
    }

    void disconnect(const Owner& owner) {
        dropIf([&](const auto& listener) { return listener.lifetime().belongsTo(owner); });
    }

    void clear() {
        dropIf([](const auto&) { return true; });
    }

    void emit(Args... args) const {
        const auto state = _state;
        if (!state)
            return;
        ++state->depth;
        for (size_t i = 0, count = state->listeners.size(); i < count; ++i)
            state->listeners[i](args...);
        --state->depth;
        state->sweep();
    }

    bool hasListenerOf(const Lifetime& lifetime) const {
        const auto matches = [&](const auto& listener) { return listener && listener.lifetime() == lifetime; };
        return _state && std::ranges::any_of(_state->listeners, matches);
    }

    /// Drops the listeners that were bound to this lifetime.
    void disconnect(const Lifetime& lifetime) {
        dropIf([&](const auto& listener) { return listener.lifetime() == lifetime; });
    }

    size_t listenerCount() const {
        const auto isLive = [](const auto& listener) { return static_cast<bool>(listener); };
        return _state ? static_cast<size_t>(std::ranges::count_if(_state->listeners, isLive)) : 0;
    }

private:
    struct State {
        std::vector<Callback<void(Args...)>> listeners;
        int depth = 0;

        void sweep() {
            if (depth == 0)
                std::erase_if(listeners, [](const auto& listener) { return !listener; });
        }
    };

    void dropIf(auto matches) {
        if (!_state)
            return;
        for (auto& listener : _state->listeners)
            if (matches(listener))
                listener = nullptr;
        _state->sweep();
    }

    std::shared_ptr<State> _state;
};

} // namespace brim
