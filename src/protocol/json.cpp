/*
 * Converts objects to JSON and back by walking the fields of their Type, with no code per message.
 * toJson and readJson handle one object and come back to themselves, through valueToJson and
 * readValue, for the records inside it. messageFromJson is the strict way in: it looks up the
 * message by name, refuses JSON in which unknownKeys finds a key without a field, and only then
 * fills a new message.
 */
#include "protocol/json.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/base/Errors.h"
#include "protocol/walk.h"

namespace brim::proto {
namespace {

Json valueToJson(const Field& field, const void* value) {
    switch (field.kind) {
    case Kind::UInt:
        return *static_cast<const std::uint32_t*>(value);
    case Kind::StringUInt:
        return *static_cast<const std::string*>(value);
    case Kind::Record:
        return toJson(*field.record, value);
    // Int, Short and Char are all held as an int in the object; their narrower widths matter only
    // on the wire.
    default:
        return *static_cast<const int*>(value);
    }
}

Json listToJson(const void* object, const Field& field) {
    Json::Array entries;
    for (std::size_t i = 0, count = walk::entryCount(object, field); i < count; ++i)
        entries.push_back(valueToJson(field, walk::entry(object, field, i)));
    return Json::array(std::move(entries));
}

void readValue(const Field& field, void* value, const Json& json) {
    // The flag is the fallback handed to the number readers, so that a JSON true can stand for 1
    // in a number field.
    const int flag = json.asBool() ? 1 : 0;
    switch (field.kind) {
    case Kind::UInt:
        *static_cast<std::uint32_t*>(value) = static_cast<std::uint32_t>(json.asInt64(flag));
        break;
    case Kind::StringUInt:
        *static_cast<std::string*>(value) = json.asString();
        break;
    case Kind::Record:
        readJson(*field.record, value, json);
        break;
    default:
        *static_cast<int*>(value) = json.asInt(flag);
    }
}

} // namespace

Json toJson(const Type& type, const void* object) {
    Json::Object members;
    for (const Field& field : type.fields) {
        switch (field.shape) {
        case Shape::Single:
            members.emplace_back(field.name, valueToJson(field, walk::member(object, field)));
            break;
        case Shape::Count:
            members.emplace_back(field.name, walk::entryCount(object, field));
            break;
        case Shape::List:
            members.emplace_back(field.name, listToJson(object, field));
            break;
        case Shape::Conditional:
            // Goes by whether the record is there, not by the field on which it depends, so a
            // record that the encoder would leave out still shows.
            if (walk::entryCount(object, field) > 0)
                members.emplace_back(field.name, valueToJson(field, walk::entry(object, field)));
            break;
        }
    }
    return Json::object(std::move(members));
}

void readJson(const Type& type, void* object, const Json& json) {
    for (const Field& field : type.fields) {
        const Json& value = json[std::string_view(field.name)];
        if (value.isNull())
            continue;
        switch (field.shape) {
        case Shape::Single:
            readValue(field, walk::member(object, field), value);
            break;
        case Shape::Count:
            break;
        case Shape::List:
            // A list is replaced, not merged: two JSON entries over a list of five leave two, both
            // started from defaults.
            walk::resetEntries(object, field, value.items().size());
            for (std::size_t i = 0; i < value.items().size(); ++i)
                readValue(field, walk::entry(object, field, i), value[i]);
            break;
        case Shape::Conditional:
            // A record that is there already takes the JSON's fields over its own.
            if (walk::entryCount(object, field) == 0)
                walk::resetEntries(object, field, 1);
            readValue(field, walk::entry(object, field), value);
            break;
        }
    }
}

std::vector<std::string> unknownKeys(const Type& type, const Json& json) {
    std::vector<std::string> paths;
    for (const auto& [key, value] : json.members()) {
        const auto field = std::ranges::find(type.fields, key, &Field::name);
        if (field == type.fields.end()) {
            paths.push_back(key);
        } else if (field->record) {
            // A lone record is checked as a span of one. The entries of a list share one path
            // without an index, so the same stray key in two entries is reported twice.
            for (const Json& record : value.isArray() ? std::span(value.items()) : std::span(&value, 1))
                for (const std::string& path : unknownKeys(*field->record, record))
                    paths.push_back(fmt::format("{}.{}", key, path));
        }
    }
    return paths;
}

Message messageFromJson(std::string_view name, const Json& json) {
    const Type* type = Protocol::findMessage(name);
    if (!type)
        fail(fmt::format("there is no message {}", name));
    if (const auto unknown = unknownKeys(*type, json); !unknown.empty())
        fail(fmt::format("{} has no field {}", name, fmt::join(unknown, ", ")));
    Message message(*type);
    readJson(*type, message.objectToFill(), json);
    return message;
}

} // namespace brim::proto
