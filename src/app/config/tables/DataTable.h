#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/config/tables/Row.h"

namespace brim::table {

/// One table, parsed from its module (docs/tables.md). The module is data: nothing in it is evaluated.
class DataTable {
public:
    /// Throws a ParseError that names `file` and the line.
    DataTable(std::string file, std::string source);
    DataTable(const DataTable&) = delete;
    DataTable& operator=(const DataTable&) = delete;

    /// Reads "app/bin/NAME.table" from the resources. Throws if it is missing or malformed.
    static std::unique_ptr<DataTable> load(std::string_view name);

    const std::string& file() const { return _file; }
    const Header& head() const { return _head; }
    size_t size() const { return _lines.size(); }
    /// Rows keep the order of the module.
    Row row(size_t index) const { return {_head, &_cells[index * _head.columns.size()]}; }
    /// The line of the module on which a row stands.
    int lineOf(size_t index) const { return _lines[index]; }

    std::optional<Row> find(int64_t key) const;
    std::optional<size_t> indexOf(int64_t key) const;
    /// Each number key with the index of its row, in the order of the keys.
    std::vector<std::pair<int64_t, size_t>> numberKeys() const;
    std::optional<size_t> indexOf(std::string_view key) const;

private:
    class Parser;

    template <class Key>
    struct IndexEntry {
        Key key;
        size_t row;
        auto operator<=>(const IndexEntry&) const = default;
    };

    std::string _file;
    /// Column names and text cells are views of this.
    std::string _source;
    Header _head;
    std::vector<Cell> _cells;
    std::deque<NumberList> _lists;
    std::vector<int> _lines;
    /// Sorted by key.
    std::vector<IndexEntry<int64_t>> _byNumber;
    std::vector<IndexEntry<std::string_view>> _byText;
};

} // namespace brim::table
