/*
 * Supplies the type-erased functions through which a Type and its Fields handle C++ objects:
 * making and destroying one in storage that the caller provides, and counting, reaching and
 * replacing the entries of a vector or an optional. Each function casts the bare pointer back to
 * its own type without a check, so a field must pair its offset with the kContainer of exactly the
 * member that lies there.
 */
#pragma once

#include <new>

#include "protocol/Type.h"

/// What the generated field tables point at. Only generated files include this.
namespace brim::proto {

template <class T>
void construct(void* place) {
    ::new (place) T;
}

template <class T>
void destroy(void* object) {
    static_cast<T*>(object)->~T();
}

template <class C>
extern const Container kContainer;

template <class T>
inline constexpr Container kContainer<std::vector<T>> = {
    .entrySize = sizeof(T),
    .size = [](const void* list) { return static_cast<const std::vector<T>*>(list)->size(); },
    .entries = [](const void* list) -> void* {
        return const_cast<T*>(static_cast<const std::vector<T>*>(list)->data());
    },
    .reset = [](void* list, std::size_t size) { std::vector<T>(size).swap(*static_cast<std::vector<T>*>(list)); },
    .dropLast = [](void* list) { static_cast<std::vector<T>*>(list)->pop_back(); },
};

template <class T>
inline constexpr Container kContainer<std::optional<T>> = {
    .entrySize = sizeof(T),
    .size = [](const void* slot) -> std::size_t { return static_cast<const std::optional<T>*>(slot)->has_value(); },
    .entries = [](const void* slot) -> void* {
        const auto& optional = *static_cast<const std::optional<T>*>(slot);
        return optional ? const_cast<T*>(&*optional) : nullptr;
    },
    .reset =
        [](void* slot, std::size_t size) {
            // An optional holds one entry at most, so any size above zero makes a single default
            // entry.
            auto& optional = *static_cast<std::optional<T>*>(slot);
            optional.reset();
            if (size > 0)
                optional.emplace();
        },
    .dropLast = [](void* slot) { static_cast<std::optional<T>*>(slot)->reset(); },
};

} // namespace brim::proto
