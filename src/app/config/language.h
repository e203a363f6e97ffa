#pragma once

#include <array>
#include <string>
#include <string_view>

namespace brim {

/// The languages that have a table of texts.
inline constexpr std::array<std::string_view, 17> kLanguages{"ar", "cn", "de", "en", "es", "fr", "id", "it", "ja",
                                                             "ko", "ms", "pt", "ru", "th", "tr", "tw", "vi"};

bool isLanguage(std::string_view code);

/// Always one of `kLanguages`; English where no game runs.
std::string_view currentLanguage();

namespace utils {

/// The game's code for the language of a device.
std::string getLanguageCode(std::string_view deviceLanguage, std::string_view countryCode);

/// Whether the language may be taken from the device. Arabic has to be asked for.
bool hadLanguageText(std::string_view code);

/// Whether the language's lines start at the right, so that a row of an icon and a text reads the other way round.
bool writesRightToLeft(std::string_view code = currentLanguage());

/// What stands between groups of three digits, as the language's own texts write its numbers: "1.000" in German,
/// "1 000" (with a no-break space) in Russian and French, "1,000" elsewhere.
std::string_view thousandsSeparator(std::string_view code = currentLanguage());

/// What stands before a number's fraction where the language writes it: "1,5" in German, Russian and French, "1.5"
/// elsewhere.
std::string_view decimalMark(std::string_view code = currentLanguage());

/// Whether labels keep the game's own font. The other languages take the system's.
bool usesTtfFont(std::string_view code = currentLanguage());

/// Makes the saved language current, else the device's, else English. A language from the server is saved first, if it
/// is one of ours.
void initLanguageCode(std::string_view serverLanguage = {});

} // namespace utils
} // namespace brim
