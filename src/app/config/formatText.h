#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace brim {

/// A number or a text on its way into a template. It only looks at the text that it is given.
class TextValue {
public:
    TextValue(std::integral auto number) : value(static_cast<int64_t>(number)) {}
    TextValue(std::floating_point auto number) : value(static_cast<double>(number)) {}
    TextValue(const std::convertible_to<std::string_view> auto& text) : value(std::string_view(text)) {}

    std::variant<int64_t, double, std::string_view> value;
};

/// Fills "%s", "%d" and "%f" in order, with the flags "-", "+" and "0", widths and precisions; "%%" is a per-cent sign.
/// Any value fits any hole, a hole without a value stays empty and extra values are dropped. Whatever else follows a
/// "%" is plain text, and so is all of a template that is given no values. In a template that reads from the right, a
/// text with letters, as a name, is filled in as a piece of its own direction (between U+2068 and U+2069).
std::string formatText(std::string_view pattern, std::span<const TextValue> values);

template <std::convertible_to<TextValue>... Values>
std::string formatText(std::string_view pattern, const Values&... values) {
    const std::array<TextValue, sizeof...(Values)> list{TextValue(values)...};
    return formatText(pattern, std::span<const TextValue>(list));
}

/// The same into a text that is kept, so that one written again and again, as a countdown is, takes no new room.
void formatTextInto(std::string& text, std::string_view pattern, std::span<const TextValue> values);

template <std::convertible_to<TextValue>... Values>
void formatTextInto(std::string& text, std::string_view pattern, const Values&... values) {
    const std::array<TextValue, sizeof...(Values)> list{TextValue(values)...};
    formatTextInto(text, pattern, std::span<const TextValue>(list));
}

/// A number's shortest form, of up to 14 digits: "30", "1.5".
std::string numberText(double number);

} // namespace brim
