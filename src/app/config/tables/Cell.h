#pragma once

#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace brim::table {

/// What an empty number cell and an empty text cell hold. An empty list cell is an empty list.
inline constexpr int kEmpty = -1;
inline constexpr std::string_view kEmptyText = "-1";

/// The numbers of a list cell, kept in both forms so that either is read without a copy.
struct NumberList {
    std::vector<double> reals;
    /// Shorter than `reals` when one of them is no `int`.
    std::vector<int> integers;
};

/// One cell. Texts and lists lie in the table that it belongs to.
using Cell = std::variant<double, std::string_view, const NumberList*>;

/// What `getCellValue` answers: a number, a text, a list or no value. Read as another kind, it gives that kind's empty
/// marker.
class CellValue {
public:
    CellValue() = default;
    explicit CellValue(const Cell& cell);
    explicit CellValue(std::string text) : _value(std::move(text)) {}

    explicit operator bool() const { return _value.index() != 0; }

    int integer() const;
    double number() const;
    std::string text() const;
    /// The table's own list, which outlives this value.
    std::span<const int> integers() const;
    std::span<const double> numbers() const;

private:
    std::variant<std::monostate, double, std::string, const NumberList*> _value;
};

/// Whether the number is whole and within the range of `int`.
bool fitsInt(double number);

} // namespace brim::table
