#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "devserver/core/Arguments.h"

namespace brim::drive {

/// A complaint, or the empty text if all is well.
template <class... Values>
std::string unless(bool isWell, fmt::format_string<Values...> pattern, Values&&... values) {
    return isWell ? std::string() : fmt::format(pattern, std::forward<Values>(values)...);
}

/// In a pattern "*" stands for anything. One that begins with "$" is the text of that key, with anything in its holes.
bool matchesText(std::string_view pattern, std::string_view text);

/// Objects may have more members than are expected; arrays must be as long. Texts are patterns, and a text such as
/// ">0" or "<=5" also matches a number.
bool matchesJson(const Json& expected, const Json& actual);

/// " Did you mean A or B?", or nothing when no name is close.
std::string suggestion(std::string_view name, std::vector<std::string> known);

} // namespace brim::drive
