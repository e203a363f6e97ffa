#pragma once

#include <map>
#include <optional>
#include <string_view>
#include <type_traits>

#include "platform/base/Current.h"
#include "platform/base/Signal.h"

namespace brim {

/// Names a value of the observable store and its type. Like an event, it is known by its address.
template <class Value>
struct StoreKey {
    std::string_view name;
};

/// Declares a key: `BRIM_STORE_KEY(LoginProgress, double);`.
#define BRIM_STORE_KEY(NAME, ...)                                                                                      \
    inline constexpr ::brim::StoreKey<__VA_ARGS__> NAME {                                                              \
#NAME                                                                                                          \
    }

/// Values whose every write is pushed to their listeners. It belongs to the process: values survive a soft restart.
class DataBindingManager : public Current<DataBindingManager> {
public:
    template <class Value>
    void set(const StoreKey<Value>& key, std::type_identity_t<Value> value) {
        auto& entry = entryOf(key);
        entry.value = value;
        entry.written.emit(value);
    }

    /// Null until the key has been written.
    template <class Value>
    const Value* find(const StoreKey<Value>& key) {
        const auto& value = entryOf(key).value;
        return value ? &*value : nullptr;
    }

    /// Replaces the owner's earlier handler for the key, and calls the new one at once if there is a value.
    template <class Value>
    void addListener(const StoreKey<Value>& key, std::type_identity_t<Callback<void(const Value&)>> handler) {
        auto& entry = entryOf(key);
        entry.written.disconnect(handler.lifetime());
        entry.written.connect(handler);
        if (const auto value = entry.value)
            handler(*value);
    }

    template <class Value>
    void removeListener(const StoreKey<Value>& key, const Owner& owner) {
        entryOf(key).written.disconnect(owner);
    }

private:
    template <class Value>
    struct Entry {
        std::optional<Value> value;
        Signal<const Value&> written;
    };

    template <class Value>
    Entry<Value>& entryOf(const StoreKey<Value>& key) {
        auto& entry = _entries[&key];
        if (!entry)
            entry = std::make_shared<Entry<Value>>();
        return *static_cast<Entry<Value>*>(entry.get());
    }

    std::map<const void*, std::shared_ptr<void>> _entries;
};

inline DataBindingManager& dataBinding() {
    return DataBindingManager::current();
}

} // namespace brim
