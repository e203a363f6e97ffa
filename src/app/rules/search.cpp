/*
 * Keeps the map search's kind and level within bounds, whether they come from saved values, the
 * slider, the step buttons or typed text.
 */
#include "app/rules/search.h"

#include <algorithm>
#include <charconv>

namespace brim::rules {

int searchCap(std::span<const int> levelMax, int kind) {
    if (kind < 0 || static_cast<size_t>(kind) >= levelMax.size())
        return 1;
    return std::max(1, levelMax[static_cast<size_t>(kind)]);
}

int savedSearchKind(std::optional<int> saved) {
    return saved && *saved >= 0 && *saved < kSearchKinds ? *saved : kFirstSearchKind;
}

int savedSearchLevel(const std::map<int, int>& saved, int kind) {
    const auto found = saved.find(kind);
    return found == saved.end() ? 1 : std::max(1, found->second);
}

double searchSliderPercent(int level, int cap) {
    return std::clamp(level * 100.0 / std::max(1, cap), 0.0, 100.0);
}

// Whole-number division rounds down: with a cap of 8, 37 gives 296 / 100 = 2 and 38 gives 3. The
// slider's 37.5 for level 3 therefore comes back as 2 if it is cut to 37.
int searchLevelAt(int percent, int cap) {
    return std::max(1, std::clamp(percent, 0, 100) * std::max(1, cap) / 100);
}

int searchLevelUp(int level, int cap) {
    return level < cap ? level + 1 : level;
}

int searchLevelDown(int level) {
    return level > 1 ? level - 1 : level;
}

std::optional<int> typedSearchLevel(std::string_view text, int cap) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Parsing stops at the first character that is no digit, so "12a" leaves a rest and is
    // refused.
    if (text.empty() || stop != end || error != std::errc() || value < 1 || value > cap)
        return std::nullopt;
    return value;
}

} // namespace brim::rules
