/*
 * Turns a table cell into a value that can be read as any kind, where a mismatch gives an empty
 * marker instead of an error.
 */
#include "app/config/tables/Cell.h"

#include <cmath>
#include <limits>

namespace brim::table {

// Copies a text, but keeps a list as a pointer to the table's own.
CellValue::CellValue(const Cell& cell) {
    if (const auto* number = std::get_if<double>(&cell))
        _value = *number;
    else if (const auto* text = std::get_if<std::string_view>(&cell))
        _value = std::string(*text);
    else
        _value = std::get<const NumberList*>(cell);
}

// Drops the fraction towards zero: 2.9 gives 2 and -2.9 gives -2. What exceeds int, such as
// 3000000000, gives -1.
int CellValue::integer() const {
    const double whole = std::trunc(number());
    return fitsInt(whole) ? static_cast<int>(whole) : kEmpty;
}

double CellValue::number() const {
    const auto* number = std::get_if<double>(&_value);
    return number ? *number : kEmpty;
}

std::string CellValue::text() const {
    const auto* text = std::get_if<std::string>(&_value);
    return text ? *text : std::string(kEmptyText);
}

std::span<const int> CellValue::integers() const {
    const auto* list = std::get_if<const NumberList*>(&_value);
    return list ? (*list)->integers : std::span<const int>();
}

std::span<const double> CellValue::numbers() const {
    const auto* list = std::get_if<const NumberList*>(&_value);
    return list ? (*list)->reals : std::span<const double>();
}

bool fitsInt(double number) {
    // NaN fails these comparisons. Callers cast only after this test, since casting a double
    // beyond int is undefined.
    return number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max() &&
           number == std::trunc(number);
}

} // namespace brim::table
