#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <fmt/core.h>

#include "platform/base/Clock.h"
#include "platform/base/Errors.h"
#include "platform/base/Geometry.h"
#include "platform/base/Json.h"

namespace brim {

/// Ends a command with this message.
template <class... Values>
[[noreturn]] void failWith(fmt::format_string<Values...> pattern, Values&&... values) {
    fail(fmt::format(pattern, std::forward<Values>(values)...));
}

/// What follows a command on its line, taken from the left. Whatever is missing or malformed throws.
class Arguments {
public:
    explicit Arguments(std::string_view text);

    bool isEmpty() const { return _rest.empty(); }
    /// Up to the next blank that is outside quotes and brackets. Quotes around the whole word are taken off.
    std::string word();
    std::string_view peek() const;
    /// Takes the next word if it is this one.
    bool take(std::string_view keyword);
    std::vector<std::string> words();
    /// The rest of the line, without any quotes around it.
    std::string text();

    int integer();
    double number();
    /// Such as 200ms, 1.5s, 10m, 2h or 3d.
    Seconds duration();
    /// Such as 640x960.
    Size size();
    /// A word that is no JSON is a text.
    Json value();
    /// The rest of the line, which may be empty.
    Json object();

private:
    std::string_view takeRaw();

    std::string_view _rest;
};

/// Such as 320,-40.
std::optional<Vec2> parsePoint(std::string_view text);
/// The first of `separators` that is outside quotes and brackets, or the text's size.
size_t findOutsideBrackets(std::string_view text, std::string_view separators);

} // namespace brim
