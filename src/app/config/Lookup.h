#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <type_traits>

namespace brim {

/// A short constant map, to be indexed with ids from the tables and the server: any key is safe.
template <class Key, class Value, size_t N>
struct Lookup {
    struct Entry {
        Key key;
        Value value;
    };
    std::array<Entry, N> entries;

    constexpr const Value* find(const Key& key) const {
        for (const Entry& entry : entries)
            if (entry.key == key)
                return &entry.value;
        return nullptr;
    }

    constexpr bool contains(const Key& key) const { return find(key) != nullptr; }

    /// An unlisted key answers an empty value.
    constexpr Value operator[](const Key& key) const { return contains(key) ? *find(key) : Value{}; }
};

/// From pairs: `mapOf<int>({{1, 34}, {2, 31}})`.
template <class Value = std::string_view, class Key = int, size_t N>
constexpr Lookup<Key, Value, N> mapOf(const typename Lookup<Key, Value, 1>::Entry (&pairs)[N]) {
    Lookup<Key, Value, N> lookup{};
    for (size_t i = 0; i < N; ++i)
        lookup.entries[i] = {pairs[i].key, pairs[i].value};
    return lookup;
}

/// From the values of consecutive ids: `listFrom(1, {"I", "II"})`.
template <class Value = std::string_view, size_t N>
constexpr Lookup<int, Value, N> listFrom(int firstId, const std::type_identity_t<Value> (&values)[N]) {
    Lookup<int, Value, N> lookup{};
    for (size_t i = 0; i < N; ++i)
        lookup.entries[i] = {firstId + static_cast<int>(i), values[i]};
    return lookup;
}

} // namespace brim
