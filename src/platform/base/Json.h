#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace brim {

/// A JSON value. Reading never fails: what is absent is null, and what has another type gives the fallback, so
/// `answer["Servers"][0].asString()` is safe on anything. Strings may hold any bytes and come back as they went in.
class Json {
public:
    using Array = std::vector<Json>;
    /// Members stay in the order in which they were written.
    using Object = std::vector<std::pair<std::string, Json>>;

    Json() = default;
    Json(std::nullptr_t) {}
    template <std::same_as<bool> Bool>
    Json(Bool value) : _value(value) {}
    template <std::integral Integer>
        requires(!std::same_as<Integer, bool>)
    Json(Integer value) : _value(static_cast<int64_t>(value)) {}
    Json(double value) : _value(value) {}
    Json(std::string value) : _value(std::move(value)) {}
    Json(std::string_view value) : _value(std::string(value)) {}
    Json(const char* value) : _value(std::string(value)) {}

    /// `Json::object({{"url", link}, {"count", 1}})`
    static Json object(Object members = {});
    static Json array(Array items = {});

    /// Nothing, unless the whole text is one value.
    static std::optional<Json> parse(std::string_view text);
    /// On one line, unless an indent is given.
    std::string dump(int indent = -1) const;

    bool isNull() const { return std::holds_alternative<std::monostate>(_value); }
    bool isBool() const { return std::holds_alternative<bool>(_value); }
    bool isInteger() const { return std::holds_alternative<int64_t>(_value); }
    bool isNumber() const { return isInteger() || std::holds_alternative<double>(_value); }
    bool isString() const { return std::holds_alternative<std::string>(_value); }
    bool isArray() const { return std::holds_alternative<Array>(_value); }
    bool isObject() const { return std::holds_alternative<Object>(_value); }
    /// Anything but null and false: how the portal and the host app mean their flags.
    bool isSet() const { return !isNull() && asBool(true); }

    bool asBool(bool fallback = false) const;
    /// The number getters also read a number that was sent as a text. One that is out of range gives the fallback.
    int asInt(int fallback = 0) const;
    int64_t asInt64(int64_t fallback = 0) const;
    double asNumber(double fallback = 0) const;
    /// A number gives its digits.
    std::string asString(std::string_view fallback = {}) const;

    /// Empty, unless this is an array.
    const Array& items() const;
    /// Empty, unless this is an object.
    const Object& members() const;
    size_t size() const { return items().size() + members().size(); }

    const Json& operator[](std::string_view key) const;
    const Json& operator[](size_t index) const;
    /// A member whose value is null counts as absent.
    bool contains(std::string_view key) const { return !(*this)[key].isNull(); }

    /// Makes this an object if it is none. Answers the stored value, which is valid until the next change.
    Json& set(std::string_view key, Json value);
    /// Makes this an array if it is none.
    Json& push(Json value);
    void erase(std::string_view key);

    /// 1 equals 1.0, and the order of members does not count.
    bool operator==(const Json& other) const;

private:
    std::variant<std::monostate, bool, int64_t, double, std::string, Array, Object> _value;
};

} // namespace brim
