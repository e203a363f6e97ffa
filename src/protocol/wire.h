#pragma once

#include <stdexcept>

#include "protocol/Type.h"

namespace brim::proto {

/// Something that the wire cannot carry: a number or a list too large for its kind, or a body too long for a frame.
class EncodeError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

std::string encode(const Type& type, const void* object);
/// The same, appended to `out`. On an EncodeError, `out` may hold part of the body.
void encodeInto(const Type& type, const void* object, std::string& out);

/// Fills an object that holds its defaults, and is safe on any bytes. Fields that the body lacks stay as they are, a
/// list ends with its last whole entry, and bytes after the last field are ignored.
void decode(const Type& type, void* object, std::string_view body);

template <Described T>
std::string encode(const T& object) {
    return encode(T::kType, &object);
}

template <Described T>
T decode(std::string_view body) {
    T object;
    decode(T::kType, &object, body);
    return object;
}

} // namespace brim::proto
