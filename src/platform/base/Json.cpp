#include "platform/base/Json.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/core.h>
#include <nlohmann/json.hpp>
#include <unicode/utf8.h>

#include "platform/base/strings.h"

namespace brim {
namespace {

using Document = nlohmann::ordered_json;

/// Deeper texts are refused, because copying and destroying a value recurse.
constexpr int kMaxDepth = 100;

/// JSON is UTF-8, so a byte that is not travels as this code point plus its value, in the last private-use plane.
constexpr UChar32 kByteEscapes = 0x10FF00;

bool isByteEscape(UChar32 code) {
    return code >= kByteEscapes + 0x80;
}

/// Calls `visit` with each code point (negative if malformed) and the bytes that make it.
void forEachCodePoint(std::string_view text, auto visit) {
    for (size_t next = 0; next < text.size();) {
        const size_t start = next;
        UChar32 code = 0;
        U8_NEXT(text.data(), next, text.size(), code);
        visit(code, text.substr(start, next - start));
    }
}

std::string escapeBytesWhere(std::string_view text, auto needsEscape) {
    std::string escaped;
    forEachCodePoint(text, [&](UChar32 code, std::string_view bytes) {
        if (!needsEscape(code)) {
            escaped += bytes;
            return;
        }
        for (const char byte : bytes) {
            char encoded[U8_MAX_LENGTH];
            size_t length = 0;
            U8_APPEND_UNSAFE(encoded, length, kByteEscapes + static_cast<uint8_t>(byte));
            escaped.append(encoded, length);
        }
    });
    return escaped;
}

std::string escapeBytes(std::string_view text) {
    return escapeBytesWhere(text, [](UChar32 code) { return code < 0 || isByteEscape(code); });
}

std::string unescapeBytes(std::string_view text) {
    std::string plain;
    forEachCodePoint(text, [&](UChar32 code, std::string_view bytes) {
        if (isByteEscape(code))
            plain += static_cast<char>(code - kByteEscapes);
        else
            plain += bytes;
    });
    return plain;
}

Json fromDocument(const Document& document) {
    if (document.is_object()) {
        Json::Object members;
        for (const auto& member : document.items())
            members.emplace_back(unescapeBytes(member.key()), fromDocument(member.value()));
        return Json::object(std::move(members));
    }
    if (document.is_array()) {
        Json::Array items;
        for (const auto& item : document)
            items.push_back(fromDocument(item));
        return Json::array(std::move(items));
    }
    if (document.is_string())
        return unescapeBytes(document.get_ref<const std::string&>());
    if (document.is_boolean())
        return document.get<bool>();
    if (document.is_number_unsigned() && !std::in_range<int64_t>(document.get<uint64_t>()))
        return document.get<double>();
    if (document.is_number_integer())
        return document.get<int64_t>();
    return document.is_number() ? Json(document.get<double>()) : Json();
}

Document toDocument(const Json& json) {
    if (json.isObject()) {
        auto object = Document::object();
        for (const auto& [key, value] : json.members())
            object[escapeBytes(key)] = toDocument(value);
        return object;
    }
    if (json.isArray()) {
        auto array = Document::array();
        for (const auto& item : json.items())
            array.push_back(toDocument(item));
        return array;
    }
    if (json.isString())
        return escapeBytes(json.asString());
    if (json.isBool())
        return json.asBool();
    if (json.isInteger())
        return json.asInt64();
    return json.isNumber() ? Document(json.asNumber()) : Document();
}

const Json& null() {
    static const Json kNull;
    return kNull;
}

} // namespace

Json Json::object(Object members) {
    Json json;
    json._value = std::move(members);
    return json;
}

Json Json::array(Array items) {
    Json json;
    json._value = std::move(items);
    return json;
}

std::optional<Json> Json::parse(std::string_view text) {
    bool tooDeep = false;
    const auto watchDepth = [&](int depth, Document::parse_event_t, Document&) {
        tooDeep |= depth > kMaxDepth;
        return !tooDeep;
    };
    const auto wellFormed = escapeBytesWhere(text, [](UChar32 code) { return code < 0; });
    const auto document = Document::parse(wellFormed, watchDepth, false);
    if (tooDeep || document.is_discarded())
        return std::nullopt;
    return fromDocument(document);
}

std::string Json::dump(int indent) const {
    return toDocument(*this).dump(indent);
}

bool Json::asBool(bool fallback) const {
    return isBool() ? std::get<bool>(_value) : fallback;
}

int Json::asInt(int fallback) const {
    const int64_t value = asInt64(fallback);
    return std::in_range<int>(value) ? static_cast<int>(value) : fallback;
}

int64_t Json::asInt64(int64_t fallback) const {
    if (isInteger())
        return std::get<int64_t>(_value);
    if (const auto* text = std::get_if<std::string>(&_value))
        if (const auto integer = parseInteger(*text))
            return *integer;
    const double number = asNumber(std::numeric_limits<double>::quiet_NaN());
    return std::abs(number) < 0x1p63 ? static_cast<int64_t>(number) : fallback;
}

double Json::asNumber(double fallback) const {
    if (isInteger())
        return static_cast<double>(std::get<int64_t>(_value));
    if (isString())
        return parseNumber(std::get<std::string>(_value)).value_or(fallback);
    return isNumber() ? std::get<double>(_value) : fallback;
}

std::string Json::asString(std::string_view fallback) const {
    if (isString())
        return std::get<std::string>(_value);
    if (isInteger())
        return std::to_string(asInt64());
    return isNumber() ? fmt::format("{}", asNumber()) : std::string(fallback);
}

const Json::Array& Json::items() const {
    static const Array kNone;
    return isArray() ? std::get<Array>(_value) : kNone;
}

const Json::Object& Json::members() const {
    static const Object kNone;
    return isObject() ? std::get<Object>(_value) : kNone;
}

const Json& Json::operator[](std::string_view key) const {
    for (const auto& member : members())
        if (member.first == key)
            return member.second;
    return null();
}

const Json& Json::operator[](size_t index) const {
    return index < items().size() ? items()[index] : null();
}

Json& Json::set(std::string_view key, Json value) {
    auto& object = isObject() ? std::get<Object>(_value) : _value.emplace<Object>();
    for (auto& member : object)
        if (member.first == key)
            return member.second = std::move(value);
    return object.emplace_back(std::string(key), std::move(value)).second;
}

Json& Json::push(Json value) {
    auto& array = isArray() ? std::get<Array>(_value) : _value.emplace<Array>();
    return array.emplace_back(std::move(value));
}

void Json::erase(std::string_view key) {
    if (auto* object = std::get_if<Object>(&_value))
        std::erase_if(*object, [&](const auto& member) { return member.first == key; });
}

bool Json::operator==(const Json& other) const {
    if (isNumber() && other.isNumber() && isInteger() != other.isInteger())
        return asNumber() == other.asNumber();
    if (isObject() && other.isObject()) {
        const auto isShared = [&](const auto& member) { return other[member.first] == member.second; };
        return size() == other.size() && std::ranges::all_of(members(), isShared);
    }
    return _value == other._value;
}

} // namespace brim
