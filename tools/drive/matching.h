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

/// The language in which the journeys are played, other than their own English; empty for English.
void setPlayedLanguage(std::string language);

/// As `matchesText`, for a text that the game shows. In another language than English, a pattern that does not match
/// is read as the English of a key, holes and all, and that key's text in the played language is matched instead.
bool matchesShownText(std::string_view pattern, std::string_view text);
/// For what a journey expects a text to read. In another language than English only a key's text ("$key") is checked:
/// a literal English text may be put together from several keys, whose translations need not put it together alike.
bool matchesExpectedText(std::string_view pattern, std::string_view text);

/// Objects may have more members than are expected; arrays must be as long. Texts are patterns, and a text such as
/// ">0" or "<=5" also matches a number.
bool matchesJson(const Json& expected, const Json& actual);

/// " Did you mean A or B?", or nothing when no name is close.
std::string suggestion(std::string_view name, std::vector<std::string> known);

} // namespace brim::drive
