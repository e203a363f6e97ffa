#pragma once

#include "platform/base/Json.h"
#include "protocol/Message.h"

namespace brim::proto {

/// An object with the schema's field names, the counts of lists among them.
Json toJson(const Type& type, const void* object);

/// Sets the fields that the JSON names and leaves the others. Safe on any JSON: unknown keys are ignored, a value of
/// the wrong type gives the default, and a list is as long as its array whatever its count says. A record, optional
/// or not, is read into the one that is there, so it too keeps the fields that the JSON leaves out.
void readJson(const Type& type, void* object, const Json& json);

/// The paths ("stBasic.nRmb") of the keys that name no field, for JSON that we write ourselves.
std::vector<std::string> unknownKeys(const Type& type, const Json& json);

/// Throws if there is no such message, or if a key names no field.
Message messageFromJson(std::string_view name, const Json& json);

template <Described T>
Json toJson(const T& object) {
    return toJson(T::kType, &object);
}

inline Json toJson(MessageView message) {
    return toJson(message.type(), message.object());
}

template <Described T>
T fromJson(const Json& json) {
    T object;
    readJson(T::kType, &object, json);
    return object;
}

} // namespace brim::proto
