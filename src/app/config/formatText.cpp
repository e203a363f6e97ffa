#include "app/config/formatText.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include <fmt/format.h>

namespace brim {
namespace {

/// Templates come with patches, so a width or a precision is believed only this far.
constexpr size_t kLargestSize = 99;

struct Hole {
    bool alignsLeft = false;
    bool padsWithZeros = false;
    bool showsPlus = false;
    size_t width = 0;
    std::optional<size_t> precision;
    char kind = 's';
};

bool take(std::string_view& text, char wanted) {
    if (!text.starts_with(wanted))
        return false;
    text.remove_prefix(1);
    return true;
}

size_t takeSize(std::string_view& text) {
    size_t size = 0;
    for (; !text.empty() && text[0] >= '0' && text[0] <= '9'; text.remove_prefix(1))
        size = std::min(size * 10 + static_cast<size_t>(text[0] - '0'), kLargestSize);
    return size;
}

/// Reads what follows a "%", and consumes it only if it is a hole.
std::optional<Hole> takeHole(std::string_view& pattern) {
    std::string_view rest = pattern;
    Hole hole;
    const std::string_view flags = rest.substr(0, rest.find_first_not_of("-0+"));
    hole.alignsLeft = flags.find('-') != flags.npos;
    hole.padsWithZeros = flags.find('0') != flags.npos;
    hole.showsPlus = flags.find('+') != flags.npos;
    rest.remove_prefix(flags.size());
    hole.width = takeSize(rest);
    if (take(rest, '.'))
        hole.precision = takeSize(rest);
    if (rest.empty() || (rest[0] != 's' && rest[0] != 'd' && rest[0] != 'f'))
        return std::nullopt;
    hole.kind = rest[0];
    pattern = rest.substr(1);
    return hole;
}

bool startsCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xc0) != 0x80;
}

/// Whether a text has a letter of a script read from the right: Hebrew, Arabic and those between them (U+0590 to
/// U+08FF), or their presentation forms (U+FB1D to U+FDFF and U+FE70 to U+FEFF).
bool readsFromTheRight(std::string_view text) {
    for (size_t at = 0; at + 1 < text.size(); ++at) {
        const auto lead = static_cast<unsigned char>(text[at]);
        const auto second = static_cast<unsigned char>(text[at + 1]);
        const auto third = at + 2 < text.size() ? static_cast<unsigned char>(text[at + 2]) : 0;
        if ((lead == 0xd6 && second >= 0x90) || (lead >= 0xd7 && lead <= 0xdf) ||
            (lead == 0xe0 && second >= 0xa0 && second <= 0xa3) ||
            (lead == 0xef && ((second == 0xac && third >= 0x9d) || (second >= 0xad && second <= 0xb7) ||
                              (second >= 0xb9 && second <= 0xbb))))
            return true;
    }
    return false;
}

/// A text with a letter in it, a name or a word, as against a figure.
bool hasLetter(std::string_view text) {
    return std::ranges::any_of(text, [](char byte) {
        const auto code = static_cast<unsigned char>(byte);
        return code >= 0x80 || static_cast<unsigned>((code | 0x20) - 'a') < 26;
    });
}

// A word filled into a sentence that reads from the right reads in its own direction, as one piece: without it, a
// name in Latin letters loses the brackets and signs at its ends to the sentence ("[ORB]Rex>" drawn as "<[ORB]Rex").
constexpr std::string_view kIsolateStart = "\u2068", kIsolateEnd = "\u2069";

std::string spell(std::string_view text, const Hole& hole) {
    if (hole.kind == 's' && hole.precision)
        for (size_t at = 0, characters = 0; at < text.size(); ++at)
            if (startsCharacter(text[at]) && characters++ == *hole.precision)
                return std::string(text.substr(0, at));
    return std::string(text);
}

std::string spell(double number, const Hole& hole) {
    constexpr size_t kUsualDecimals = 6;
    if (hole.kind == 'f')
        return fmt::format("{:.{}f}", number, hole.precision.value_or(kUsualDecimals));
    // Adding zero turns the -0 of a small negative fraction into 0.
    return hole.kind == 'd' ? fmt::format("{:.0f}", std::trunc(number) + 0.0) : numberText(number);
}

std::string spell(int64_t number, const Hole& hole) {
    return hole.kind == 'f' ? spell(static_cast<double>(number), hole) : std::to_string(number);
}

std::string fill(const Hole& hole, const TextValue& given) {
    std::string text = std::visit([&](auto value) { return spell(value, hole); }, given.value);
    const bool isNumber = !std::holds_alternative<std::string_view>(given.value);
    if (isNumber && hole.showsPlus && !text.starts_with('-'))
        text.insert(0, 1, '+');
    const size_t signs = isNumber && (text.starts_with('-') || text.starts_with('+'));
    if (isNumber && hole.kind == 'd' && hole.precision > text.size() - signs)
        text.insert(signs, *hole.precision - (text.size() - signs), '0');

    const auto length = static_cast<size_t>(std::ranges::count_if(text, startsCharacter));
    const size_t lacking = hole.width - std::min(length, hole.width);
    if (hole.alignsLeft)
        return text.append(lacking, ' ');
    return isNumber && hole.padsWithZeros ? text.insert(signs, lacking, '0') : text.insert(0, lacking, ' ');
}

} // namespace

std::string formatText(std::string_view pattern, std::span<const TextValue> values) {
    std::string text;
    formatTextInto(text, pattern, values);
    return text;
}

void formatTextInto(std::string& text, std::string_view pattern, std::span<const TextValue> values) {
    text.clear();
    if (values.empty()) {
        text += pattern;
        return;
    }
    const bool isolatesWords = readsFromTheRight(pattern);
    // Where the last piece set apart ends; holes side by side, as a tag and a name, make one piece.
    size_t isolateEnd = std::string::npos;
    size_t used = 0;
    for (size_t mark; (mark = pattern.find('%')) != pattern.npos;) {
        text += pattern.substr(0, mark);
        pattern.remove_prefix(mark + 1);
        const auto hole = take(pattern, '%') ? std::nullopt : takeHole(pattern);
        if (!hole) {
            text += '%';
            continue;
        }
        if (used == values.size())
            continue;
        const TextValue& value = values[used++];
        const auto* words = std::get_if<std::string_view>(&value.value);
        if (!isolatesWords || !words || !hasLetter(*words) || words->find('\n') != words->npos) {
            text += fill(*hole, value);
            continue;
        }
        if (isolateEnd == text.size())
            text.erase(text.size() - kIsolateEnd.size());
        else
            text += kIsolateStart;
        text.append(fill(*hole, value)).append(kIsolateEnd);
        isolateEnd = text.size();
    }
    text += pattern;
}

std::string numberText(double number) {
    return fmt::format("{:.14g}", number + 0.0);
}

} // namespace brim
