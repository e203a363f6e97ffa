/*
 * Chooses the language of the run and answers how a language writes its numbers and lines.
 * `initLanguageCode` sets the run's language, which `currentLanguage` reads back and the other
 * queries take as their default.
 */
#include "app/config/language.h"

#include <algorithm>

#include "app/config/GlobalVar.h"
#include "app/config/LocalSaveData.h"

namespace brim {
namespace {

constexpr std::string_view kEnglish = "en";
constexpr std::array<std::string_view, 14> kTtfFontLanguages{"fr", "de", "ru", "pt", "es", "nl", "it",
                                                             "tr", "sv", "da", "fi", "en", "id", "ms"};

} // namespace

bool isLanguage(std::string_view code) {
    return std::ranges::find(kLanguages, code) != kLanguages.end();
}

std::string_view currentLanguage() {
    const GlobalVar* run = GlobalVar::findCurrent();
    const auto known = run ? std::ranges::find(kLanguages, run->systemLanguage) : kLanguages.end();
    // Returns the entry of `kLanguages` rather than the run's own string, so the view outlives a
    // change of language.
    return known != kLanguages.end() ? *known : kEnglish;
}

std::string utils::getLanguageCode(std::string_view deviceLanguage, std::string_view countryCode) {
    // Chinese splits by country: "CN" gives "cn", and any other country, even an empty one, gives
    // "tw".
    if (deviceLanguage == "zh")
        return countryCode == "CN" ? "cn" : "tw";
    if (deviceLanguage == "il")
        return "tl";
    if (deviceLanguage == "in")
        return "id";
    return std::string(deviceLanguage);
}

bool utils::hadLanguageText(std::string_view code) {
    return isLanguage(code) && code != "ar";
}

bool utils::writesRightToLeft(std::string_view code) {
    return code == "ar";
}

std::string_view utils::thousandsSeparator(std::string_view code) {
    constexpr std::array<std::string_view, 7> kDotLanguages{"de", "es", "id", "it", "pt", "tr", "vi"};
    if (std::ranges::find(kDotLanguages, code) != kDotLanguages.end())
        return ".";
    // The no-break space is two bytes in UTF-8, so a separator's length must not be taken as 1.
    return code == "fr" || code == "ru" ? "\u00a0" : ",";
}

std::string_view utils::decimalMark(std::string_view code) {
    constexpr std::array<std::string_view, 9> kCommaLanguages{"de", "es", "fr", "id", "it", "pt", "ru", "tr", "vi"};
    return std::ranges::find(kCommaLanguages, code) != kCommaLanguages.end() ? "," : ".";
}

bool utils::usesTtfFont(std::string_view code) {
    return std::ranges::find(kTtfFontLanguages, code) != kTtfFontLanguages.end();
}

void utils::initLanguageCode(std::string_view serverLanguage) {
    LocalSaveData& saved = gLocalSaveData();
    // An empty or unknown code leaves the saved choice as it was.
    if (isLanguage(serverLanguage)) {
        saved.systemLanguage = serverLanguage;
        saved.save();
    }
    GlobalVar& run = globalVar();
    // A saved "ar" passes here, while a device set to "ar" fails `hadLanguageText` and gets
    // English.
    if (isLanguage(saved.systemLanguage))
        run.systemLanguage = saved.systemLanguage;
    else
        run.systemLanguage = hadLanguageText(run.LanguageCode) ? std::string_view(run.LanguageCode) : kEnglish;
}

} // namespace brim
