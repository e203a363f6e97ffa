#pragma once

#include <span>

#include "app/config/text.h"
#include "app/routes/ViewOpener.h"
#include "platform/base/strings.h"
#include "protocol/json.h"
#include "tools/drive/Catalogue.h"

namespace brim::drive {

/// A route that the command `open` can fill in and push.
struct Openable {
    static constexpr std::string_view kKind = "OPENABLE (tools/drive/routes/) for the route";

    AnyRoute (*make)(std::span<const Json> fields);
};

template <class T>
T fromValue(const Json& json);

/// Becomes whichever type the field has that it initialises.
struct FieldValue {
    const Json& json;

    template <class T>
    operator T() const {
        return fromValue<T>(json);
    }
};

/// The same for an optional, which could be made from a FieldValue in two ways.
struct OptionalValue {
    const Json& json;

    template <class T>
    operator std::optional<T>() const {
        return fromValue<std::optional<T>>(json);
    }
};

/// Fills an aggregate's first fields in order, and leaves the others at their defaults.
template <class T, class... Taken>
T fromFields(std::span<const Json> fields, const Taken&... taken) {
    if (fields.empty())
        return T{taken...};
    if constexpr (requires(const FieldValue& next) { T{taken..., next}; })
        return fromFields<T>(fields.subspan(1), taken..., FieldValue{fields.front()});
    else if constexpr (requires(const OptionalValue& next) { T{taken..., next}; })
        return fromFields<T>(fields.subspan(1), taken..., OptionalValue{fields.front()});
    else
        failWith("{} has only {} fields", typeName(typeid(T)), sizeof...(taken));
}

template <class T>
T fromValue(const Json& json) {
    if constexpr (std::is_same_v<T, Json>) {
        return json;
    } else if constexpr (std::is_same_v<T, bool>) {
        return json.asBool(json.asInt() != 0);
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
        return static_cast<T>(json.asInt64());
    } else if constexpr (std::is_floating_point_v<T> || std::is_same_v<T, Seconds>) {
        return T(json.asNumber());
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (json.isArray() || json.isObject())
            failWith("a text field can't be made of {}", json.dump());
        // "$key" is the game's text of that key, in the language that it shows.
        const std::string text = json.asString();
        return text.starts_with('$') ? getText(std::string_view(text).substr(1)) : text;
    } else if constexpr (std::is_same_v<T, Vec2>) {
        return Vec2(json[size_t{0}].asNumber(), json[size_t{1}].asNumber());
    } else if constexpr (proto::Described<T>) {
        return proto::fromJson<T>(json);
    } else if constexpr (requires(T optional) { optional.has_value(); }) {
        return json.isNull() ? T() : T(fromValue<typename T::value_type>(json));
    } else if constexpr (requires(T list) { list.push_back(list.front()); }) {
        T list;
        for (const Json& item : json.items())
            list.push_back(fromValue<typename T::value_type>(item));
        return list;
    } else if constexpr (std::is_aggregate_v<T>) {
        if (!json.isArray())
            failWith("give a {} as an array of its fields, in order, not {}", typeName(typeid(T)), json.dump());
        return fromFields<T>(json.items());
    } else if constexpr (std::is_default_constructible_v<T>) {
        if (!json.isNull())
            failWith("a journey can give only null for a {}", typeName(typeid(T)));
        return T();
    } else {
        failWith("a journey can't make a {}", typeName(typeid(T)));
    }
}

/// A route's name and then its fields, as `open` takes them.
inline AnyRoute takeRoute(Arguments& args) {
    const Openable& openable = Catalogue<Openable>::get(args.word());
    std::vector<Json> fields;
    while (!args.isEmpty())
        fields.push_back(args.value());
    return openable.make(fields);
}

} // namespace brim::drive

/// `OPENABLE(BuildingInfoView);` lets a journey say `open BuildingInfoView 26`.
#define OPENABLE(ROUTE)                                                                                                \
    static const bool DRIVE_LOCAL(isAdded) = Catalogue<Openable>::add(                                                 \
        #ROUTE, {[](std::span<const Json> fields) { return AnyRoute(fromFields<route::ROUTE>(fields)); }})
