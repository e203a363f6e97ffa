#pragma once

#include <string_view>

namespace brim::utils {

enum class NameCheck { Valid = 1, TooShort = -1, TooLong = -2, BadCharacter = -3 };

/// A name is 3 to 20 bytes of ASCII letters, digits, underscores and well-formed characters beyond ASCII.
NameCheck checkName(std::string_view name);
/// The key of the text that explains a verdict other than `Valid`.
std::string_view nameProblemKey(NameCheck verdict);

/// Whether this names a file without leading to any folder.
bool isPlainFileName(std::string_view name);

} // namespace brim::utils
