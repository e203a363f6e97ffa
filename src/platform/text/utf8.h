#pragma once

#include <string>
#include <string_view>

/// A malformed sequence counts as one character, the replacement mark.
namespace brim::utf8 {

inline constexpr char32_t kReplacement = 0xfffd;

/// Reads the character at `offset`, which must lie inside the text, and moves `offset` past it.
char32_t next(std::string_view text, size_t& offset);
void append(std::string& text, char32_t character);

size_t length(std::string_view text);
/// The first `characters` characters, or all if there are fewer.
std::string_view prefix(std::string_view text, size_t characters);

/// The offsets between which a caret moves: a letter stays with its accents, and a flag stays whole.
size_t nextBoundary(std::string_view text, size_t offset);
size_t previousBoundary(std::string_view text, size_t offset);

} // namespace brim::utf8
