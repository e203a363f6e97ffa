#pragma once

#include "app/config/formatText.h"

namespace brim {

/// The text of a key in the current language, with its holes unfilled. The keys " " and "-1" give the empty text; an
/// unknown key is reported and gives "NO_LOC(key)".
std::string getText(std::string_view key);

inline std::string getText(std::integral auto key) {
    return getText(std::to_string(key));
}

/// The text with its holes filled, as by `formatText`.
template <std::convertible_to<TextValue>... Values>
std::string getText(std::string_view key, const TextValue& first, const Values&... others) {
    return formatText(getText(key), first, others...);
}

bool hasText(std::string_view key);

/// Forgets the loaded languages, so that the next lookup reads each anew, with whatever a patch has brought.
void releaseTextTables();

} // namespace brim
