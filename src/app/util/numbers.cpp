#include "app/util/numbers.h"

#include <cmath>

#include "app/config/formatText.h"
#include "app/config/language.h"

namespace brim::utils {

std::string thousands(double number) {
    std::string text = formatText("%d", number);
    const std::string_view separator = thousandsSeparator();
    const size_t signs = text.starts_with('-');
    for (size_t group = text.size(); group > signs + 3;)
        text.insert(group -= 3, separator);
    return text;
}

std::string abbreviate(double number) {
    constexpr std::pair<double, char> kUnits[] = {{1e12, 'T'}, {1e9, 'B'}, {1e6, 'M'}, {1e3, 'K'}};
    for (const auto& [unit, letter] : kUnits) {
        const double size = std::abs(number);
        if (size >= unit)
            return numberText(size >= 100 * unit ? std::trunc(number / unit) : std::trunc(number * 10 / unit) / 10) +
                   letter;
    }
    return formatText("%d", number);
}

std::string perMille(double value) {
    return numberText(std::round(value) / 10) + '%';
}

std::string perMilleWithDecimal(double value) {
    return formatText("%.1f%%", value / 10);
}

} // namespace brim::utils
