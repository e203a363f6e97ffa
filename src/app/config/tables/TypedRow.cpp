/*
 * Checks a table from the current store against the column names and kinds a row type was compiled
 * with, and then serves lookups by key and rows by index from it. A Binding does the check once,
 * in its constructor, so a table that does not fit is refused there with a ParseError. Each store
 * keeps its own bindings under slot numbers shared by the whole process, and inSlot gives the
 * place to fill or reuse.
 */
#include "app/config/tables/TypedRow.h"

#include <fmt/core.h>

#include "app/config/tables/DataTable.h"
#include "app/config/tables/TableStore.h"
#include "platform/base/Errors.h"

namespace brim::table {
namespace {

// Ints accepts a list only if it has as many integers as reals, which an empty list also meets.
bool fits(const Cell& cell, Kind kind) {
    const auto* number = std::get_if<double>(&cell);
    const auto* list = std::get_if<const NumberList*>(&cell);
    switch (kind) {
    case Kind::Int:
        return number && fitsInt(*number);
    case Kind::Real:
        return number != nullptr;
    case Kind::String:
    case Kind::Text:
        return !number && !list;
    case Kind::Ints:
        return list && (*list)->integers.size() == (*list)->reals.size();
    case Kind::Reals:
        return list != nullptr;
    }
    return false;
}

/// A patch may replace a table, and may add columns at its end; the typed reads rely on the ones before them.
void checkColumns(const DataTable& table, std::span<const ColumnType> columns) {
    for (size_t position = 0; position < columns.size(); ++position) {
        const auto& [name, kind] = columns[position];
        // A column that has moved is refused even if its cells would fit. Columns past the end of
        // the span are not looked at.
        if (table.head().position(name) != position)
            throw ParseError(table.file(), 1, fmt::format("column {} must be {}", position + 1, name));
        for (size_t row = 0; row < table.size(); ++row)
            if (!fits(table.row(row).cells()[position], kind))
                throw ParseError(table.file(), table.lineOf(row),
                                 fmt::format("the cell of {} is of the wrong kind", name));
    }
}

} // namespace

Binding::Binding(std::string_view name, std::span<const ColumnType> columns)
    : _name(name), _table(tableStore().readOrCreateCsv2Table(name)) {
    // If this throws, the slot in TypedRow::bound stays null, so the next lookup tries again.
    checkColumns(_table, columns);
}

std::optional<size_t> Binding::indexOf(int64_t key) const {
    return _table.indexOf(key);
}

std::optional<size_t> Binding::indexOf(std::string_view key) const {
    return _table.indexOf(key);
}

void Binding::failNoRow(int64_t key) const {
    // The string converts to a string_view, so this reaches the other overload and not itself.
    failNoRow(std::to_string(key));
}

void Binding::failNoRow(std::string_view key) const {
    fail(fmt::format("can not find {} {}", _name, key));
}

size_t Binding::takeSlot() {
    static size_t slots = 0;
    return slots++;
}

std::unique_ptr<Binding>& Binding::inSlot(size_t slot) {
    auto& bindings = tableStore()._bindings;
    // Slot numbers run on across stores, so a fresh store may be asked for slot 5 first: it grows
    // to six places, all still null.
    if (slot >= bindings.size())
        bindings.resize(slot + 1);
    return bindings[slot];
}

size_t Binding::size() const {
    return _table.size();
}

Row Binding::row(size_t index) const {
    return _table.row(index);
}

} // namespace brim::table
