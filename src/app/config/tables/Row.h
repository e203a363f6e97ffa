#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/config/tables/Cell.h"

namespace brim::table {

/// The columns of a table, shared by all its rows.
struct Header {
    struct Column {
        std::string_view name;
        /// Its cells name texts instead of holding them.
        bool isTextKey = false;
    };
    std::vector<Column> columns;

    /// From 0.
    std::optional<size_t> position(std::string_view name) const;
};

/// A view of one row of a table, valid as long as the table.
class Row {
public:
    Row() = default;
    Row(const Header& head, const Cell* cells) : _head(&head), _cells(cells) {}

    const Header* head() const { return _head; }
    std::span<const Cell> cells() const { return {_cells, _head ? _head->columns.size() : 0}; }

protected:
    // For the generated row types, whose columns were checked against the table when it was bound.
    int integerAt(size_t column) const { return static_cast<int>(realAt(column)); }
    double realAt(size_t column) const { return *std::get_if<double>(_cells + column); }
    std::string_view stringAt(size_t column) const { return *std::get_if<std::string_view>(_cells + column); }
    std::string textAt(size_t column) const;
    std::span<const int> integersAt(size_t column) const { return listAt(column).integers; }
    std::span<const double> realsAt(size_t column) const { return listAt(column).reals; }

private:
    const NumberList& listAt(size_t column) const { return **std::get_if<const NumberList*>(_cells + column); }

    const Header* _head = nullptr;
    const Cell* _cells = nullptr;
};

/// Reads a column that is chosen at run time. A text-key column gives the text in the current language; a column that
/// the table lacks, and a null row, give no value.
CellValue getCellValue(const Row& line, std::string_view name);
CellValue getCellValue(const Row* line, std::string_view name);

} // namespace brim::table
