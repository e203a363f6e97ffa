#pragma once

#include "protocol/Type.h"

/// For code that visits the fields of an object through its Type.
namespace brim::proto::walk {

inline void* member(void* object, const Field& field) {
    return static_cast<std::byte*>(object) + field.offset;
}

inline const void* member(const void* object, const Field& field) {
    return static_cast<const std::byte*>(object) + field.offset;
}

/// Of a list, a count or a conditional record.
inline std::size_t entryCount(const void* object, const Field& field) {
    return field.container->size(member(object, field));
}

inline void* entry(const void* object, const Field& field, std::size_t index = 0) {
    return static_cast<std::byte*>(field.container->entries(member(object, field))) +
           index * field.container->entrySize;
}

inline void resetEntries(void* object, const Field& field, std::size_t count) {
    field.container->reset(member(object, field), count);
}

/// Whether the object's values put this conditional record on the wire.
inline bool isPresent(const Type& type, const void* object, const Field& field) {
    const int value = *static_cast<const int*>(member(object, type.fields[field.decider]));
    return field.comparison == Comparison::Equal ? value == field.operand : value > field.operand;
}

} // namespace brim::proto::walk
