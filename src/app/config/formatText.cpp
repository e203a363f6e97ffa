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
    size_t used = 0;
    for (size_t mark; (mark = pattern.find('%')) != pattern.npos;) {
        text += pattern.substr(0, mark);
        pattern.remove_prefix(mark + 1);
        const auto hole = take(pattern, '%') ? std::nullopt : takeHole(pattern);
        if (!hole)
            text += '%';
        else if (used < values.size())
            text += fill(*hole, values[used++]);
    }
    text += pattern;
}

std::string numberText(double number) {
    return fmt::format("{:.14g}", number + 0.0);
}

} // namespace brim
