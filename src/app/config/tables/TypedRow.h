#pragma once

#include <cstdint>
#include <memory>

#include "app/config/tables/Row.h"

namespace brim::table {

class DataTable;

enum class Kind { Int, Real, String, Text, Ints, Reals };

struct ColumnType {
    std::string_view name;
    Kind kind;
};

/// A table that has been checked against the columns that a row type was compiled for.
class Binding {
public:
    /// Loads the table through the current store. Throws a ParseError if it does not fit the columns.
    Binding(std::string_view name, std::span<const ColumnType> columns);
    virtual ~Binding() = default;

    std::optional<size_t> indexOf(int64_t key) const;
    std::optional<size_t> indexOf(std::string_view key) const;
    [[noreturn]] void failNoRow(int64_t key) const;
    [[noreturn]] void failNoRow(std::string_view key) const;

    /// Each row type takes one slot for the life of the process, under which every store keeps its binding.
    static size_t takeSlot();
    static std::unique_ptr<Binding>& inSlot(size_t slot);

protected:
    size_t size() const;
    Row row(size_t index) const;

private:
    std::string_view _name;
    const DataTable& _table;
};

/// The base of the generated row types, which gives each its lookups. Rows live as long as the `TableStore`.
template <class Self, class Key>
class TypedRow : public Row {
public:
    explicit TypedRow(const Row& row) : Row(row) {}

    /// For ids from the server, and wherever a missing row is tolerated.
    static const Self* find(Key key) {
        const Bound& table = bound();
        const auto index = table.indexOf(key);
        return index ? &table.rows[*index] : nullptr;
    }

    /// For ids that our own content guarantees. Throws.
    static const Self& get(Key key) {
        const Self* row = find(key);
        if (!row)
            bound().failNoRow(key);
        return *row;
    }

    /// In the order of the sheet.
    static std::span<const Self> rows() { return bound().rows; }

    /// The first row with that value in a column, or null: `findBy(&para_client_client::Name, name)`.
    template <class Column, class Value>
    static const Self* findBy(Column (Self::*column)() const, const Value& value) {
        for (const Self& row : rows())
            if ((row.*column)() == value)
                return &row;
        return nullptr;
    }

private:
    struct Bound final : Binding {
        Bound() : Binding(Self::kName, Self::kColumns) {
            rows.reserve(size());
            for (size_t index = 0; index < size(); ++index)
                rows.emplace_back(row(index));
        }

        std::vector<Self> rows;
    };

    static const Bound& bound() {
        static const size_t slot = Binding::takeSlot();
        std::unique_ptr<Binding>& binding = Binding::inSlot(slot);
        if (!binding)
            binding = std::make_unique<Bound>();
        return static_cast<const Bound&>(*binding);
    }
};

} // namespace brim::table
