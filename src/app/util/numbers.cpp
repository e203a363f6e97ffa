/*
 * Formats numbers with a plain point or no separator first and then puts in the current language's
 * marks. Shortened numbers and percentages share one replacement step for the decimal mark.
 */
#include "app/util/numbers.h"

#include <algorithm>
#include <cmath>

#include "app/config/formatText.h"
#include "app/config/language.h"

namespace brim::utils {
namespace {

std::string withDecimalMark(std::string text) {
    if (const size_t point = text.find('.'); point != text.npos)
        text.replace(point, 1, decimalMark());
    return text;
}

} // namespace

std::string thousands(double number) {
    std::string text = formatText("%d", number);
    const std::string_view separator = thousandsSeparator();
    const size_t signs = text.starts_with('-');
    // Works from the right, so the positions still to come do not shift: "1234567" is cut at 4,
    // then at 1. Counting the sign keeps "-123456" from getting a separator right after its minus.
    for (size_t group = text.size(); group > signs + 3;)
        text.insert(group -= 3, separator);
    return text;
}

std::string shownNumber(double number) {
    return withDecimalMark(numberText(number));
}

std::string abbreviate(double number) {
    constexpr std::pair<double, char> kUnits[] = {{1e12, 'T'}, {1e9, 'B'}, {1e6, 'M'}, {1e3, 'K'}};
    for (const auto& [unit, letter] : kUnits) {
        const double size = std::abs(number);
        // From 100 units on the tenth is dropped: 345,900 gives 345K, while 1,250 goes through
        // 12.5 and 12 to 1.2K.
        if (size >= unit)
            return shownNumber(size >= 100 * unit ? std::trunc(number / unit) : std::trunc(number * 10 / unit) / 10) +
                   letter;
    }
    return formatText("%d", number);
}

std::string perMille(double value) {
    // Rounding comes before the division, so at most one decimal is left: 124.6 becomes 125, then
    // 12.5%.
    return shownNumber(std::round(value) / 10) + '%';
}

std::string perMilleWithDecimal(double value) {
    return percentWithDecimal(value / 10);
}

std::string percentWithDecimal(double percent) {
    return withDecimalMark(formatText("%.1f%%", percent));
}

double share(double part, double whole) {
    return whole > 0 ? std::clamp(part / whole, 0.0, 1.0) : 0;
}

} // namespace brim::utils
