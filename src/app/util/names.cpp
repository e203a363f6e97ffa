/*
 * Judges a name character by character and then by its length in bytes, and turns a refusal into
 * the key of its explanation. A separate test tells whether a string is a bare file name.
 */
#include "app/util/names.h"

#include <algorithm>
#include <bit>

namespace brim::utils {
namespace {

constexpr size_t kShortestName = 3;
constexpr size_t kLongestName = 20;

bool isWordCharacter(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}

/// The bytes of the character beyond ASCII that starts the text, or 0 if there is no well-formed one.
size_t wideCharacterSize(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    // The leading one bits give the length: 0xC3 has two, so it starts a two-byte character. A
    // stray continuation byte has one and is refused.
    const auto size = static_cast<size_t>(std::countl_one(lead));
    if (size < 2 || size > 4 || size > text.size())
        return 0;
    char32_t code = lead & (0x7f >> size);
    for (const char byte : text.substr(1, size - 1)) {
        if ((byte & 0xc0) != 0x80)
            return 0;
        code = code << 6 | (byte & 0x3f);
    }
    // Refuses a character written in more bytes than it needs: C0 AF decodes to 0x2F, below the
    // 0x80 where two bytes begin.
    constexpr char32_t kLowestOfSize[] = {0x80, 0x800, 0x10000};
    const bool isSurrogate = code >= 0xd800 && code <= 0xdfff;
    return code >= kLowestOfSize[size - 2] && code <= 0x10ffff && !isSurrogate ? size : 0;
}

} // namespace

NameCheck checkName(std::string_view name) {
    // Characters are judged before length, so "a b c" or even a lone space gets BadCharacter. An
    // empty name skips the loop and is TooShort.
    for (std::string_view rest = name; !rest.empty();) {
        const size_t size = isWordCharacter(rest[0]) ? 1 : wideCharacterSize(rest);
        if (size == 0)
            return NameCheck::BadCharacter;
        rest.remove_prefix(size);
    }
    if (name.size() > kLongestName)
        return NameCheck::TooLong;
    return name.size() < kShortestName ? NameCheck::TooShort : NameCheck::Valid;
}

std::string_view nameProblemKey(NameCheck verdict) {
    if (verdict == NameCheck::TooShort)
        return "alliance_joinalliance_nameerror1";
    return verdict == NameCheck::TooLong ? "alliance_joinalliance_nameerror2" : "alliance_joinalliance_nameerror3";
}

bool isPlainFileName(std::string_view name) {
    // Taken as unsigned, so that bytes beyond ASCII do not count as control characters.
    const auto isForbidden = [](unsigned char c) { return c < ' ' || c == '/' || c == '\\' || c == ':'; };
    return !name.empty() && name != "." && name != ".." && std::ranges::none_of(name, isForbidden);
}

} // namespace brim::utils
