#include "app/rules/places.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace brim::rules {
namespace {

/// The whole text as a number; a long run of digits reads as the largest number.
std::optional<long long> numberOf(std::string_view text) {
    long long value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || stop != end)
        return std::nullopt;
    if (error == std::errc::result_out_of_range)
        return text.front() == '-' ? std::numeric_limits<long long>::min() : std::numeric_limits<long long>::max();
    if (error != std::errc())
        return std::nullopt;
    return value;
}

/// Characters, as the dialog's boxes count them: every byte that does not continue a character.
size_t characters(std::string_view text) {
    return static_cast<size_t>(std::ranges::count_if(text, [](char byte) { return (byte & 0xc0) != 0x80; }));
}

} // namespace

std::string clampCoordinateText(std::string_view text) {
    const std::optional<long long> number = numberOf(text);
    if (!number)
        return std::string(text);
    return std::to_string(std::clamp<long long>(*number, kCoordinateMin, kCoordinateMax));
}

std::optional<int> coordinateOf(std::string_view text) {
    const std::optional<long long> number = numberOf(text);
    if (!number || *number < kCoordinateMin || *number > kCoordinateMax)
        return std::nullopt;
    return static_cast<int>(*number);
}

bool isKeptBookmark(int type, std::string_view title, std::string_view desc) {
    return type >= kBookmarkNormal && type <= kBookmarkEnemy && characters(title) <= kBookmarkTitleLength &&
           characters(desc) <= kBookmarkDescLength;
}

} // namespace brim::rules
