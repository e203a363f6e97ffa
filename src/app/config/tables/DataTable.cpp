/*
 * Parses a module of the form head = {...} rows = {...} return head, rows into one flat array of
 * cells, then finds rows by number or text key. The header comes first, since its columns decide
 * how many cells a row has and which are text keys; then come the rows, and last the sorting of
 * both key indexes, on which the lookups depend. Column names and texts stay views into the source
 * that the table owns.
 */
#include "app/config/tables/DataTable.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "app/config/tables/NotationReader.h"
#include "platform/base/Errors.h"
#include "platform/base/Files.h"

namespace brim::table {
namespace {

constexpr std::string_view kTextColumns = "TEXT_LN";
/// Up to here a double holds every whole number.
constexpr double kLargestKey = 0x1p53;

// Needs a sorted index. lower_bound stops at the first key not below the one sought: with keys 10
// and 20, a search for 15 lands on 20, so equality must still be tested.
template <class Index, class Key>
std::optional<size_t> search(const Index& index, Key key) {
    const auto found = std::ranges::lower_bound(index, key, {}, &Index::value_type::key);
    return found != index.end() && found->key == key ? std::optional(found->row) : std::nullopt;
}

} // namespace

std::optional<size_t> Header::position(std::string_view name) const {
    const auto found = std::ranges::find(columns, name, &Column::name);
    return found == columns.end() ? std::nullopt : std::optional<size_t>(found - columns.begin());
}

/// Fills a table from its source.
class DataTable::Parser {
public:
    explicit Parser(DataTable& table) : _table(table), _reader(table._file, table._source) {}

    void parse() {
        beginBlock("head");
        readHeader();
        beginBlock("rows");
        while (!_reader.accept('}'))
            readRow();
        _reader.expectWord("return");
        _reader.expectWord("head");
        _reader.expect(',');
        _reader.expectWord("rows");
        if (!_reader.atEnd())
            _reader.refuse("the module goes on after its end");
        sortUnique(_table._byNumber);
        sortUnique(_table._byText);
    }

private:
    void beginBlock(std::string_view name) {
        _reader.expectWord(name);
        _reader.expect('=');
        _reader.expect('{');
    }

    void readHeader() {
        Header& head = _table._head;
        // TEXT_LN ends the list of columns, so it must come last in the header and cannot name a
        // column.
        for (auto name = _reader.word(); name != kTextColumns; name = _reader.word()) {
            if (head.position(name))
                _reader.refuse(fmt::format("two columns are named {}", name));
            head.columns.push_back({.name = name});
            expectPosition(head.columns.size() - 1);
            _reader.expect(',');
        }
        // DataTable::row takes the address of a row's first cell, so a row must have at least one.
        if (head.columns.empty())
            _reader.refuse("the table has no columns");
        readTextColumns();
        _reader.expect('}');
    }

    void readTextColumns() {
        _reader.expect('=');
        _reader.expect('{');
        while (!_reader.accept('}')) {
            const auto position = _table._head.position(_reader.word());
            if (!position)
                _reader.refuse("TEXT_LN names a column that the header lacks");
            expectPosition(*position);
            _table._head.columns[*position].isTextKey = true;
            endElement();
        }
    }

    // Positions in the module count from 1 and must follow the order of the columns: column 0 is
    // written with = 1.
    void expectPosition(size_t column) {
        _reader.expect('=');
        if (_reader.number() != static_cast<double>(column + 1))
            _reader.refuse(fmt::format("expected the position {}", column + 1));
    }

    void readRow() {
        _reader.expect('[');
        // Taken before the push below, because size() counts the lines: the first row gets 0.
        const size_t row = _table.size();
        _table._lines.push_back(_reader.line());
        readKey(row);
        _reader.expect(']');
        _reader.expect('=');
        _reader.expect('{');
        for (size_t column = 0; column < _table._head.columns.size(); ++column) {
            addCell(column);
            _reader.expect(',');
        }
        _reader.expectWord("head");
        _reader.expect('=');
        _reader.expectWord("head");
        _reader.expect('}');
        _reader.expect(',');
    }

    void readKey(size_t row) {
        if (_reader.peek() == '"') {
            _table._byText.push_back({_reader.quoted(), row});
            return;
        }
        const double key = _reader.number();
        // Checked before the cast: past the limit a double no longer tells neighbouring whole
        // numbers apart, and two keys could merge.
        if (key != std::trunc(key) || std::abs(key) > kLargestKey)
            _reader.refuse("a key is a whole number or a text");
        _table._byNumber.push_back({static_cast<int64_t>(key), row});
    }

    void addCell(size_t column) {
        const Header::Column& spec = _table._head.columns[column];
        Cell cell = readCell();
        // An empty cell may be written as the number -1; in a text-key column it becomes the text
        // "-1", so that the column holds texts throughout.
        if (spec.isTextKey && cell == Cell(double{kEmpty}))
            cell = kEmptyText;
        // In the first row the count of cells equals the column. With 3 columns, the second row
        // starts at a count of 3, so its column 0 is compared with cell 0.
        const bool isFirstRow = _table._cells.size() == column;
        // The first row sets the kind of a column and later rows must match, because the typed
        // accessors of Row read cells without checking their kind.
        if ((spec.isTextKey && !std::holds_alternative<std::string_view>(cell)) ||
            (!isFirstRow && cell.index() != _table._cells[column].index()))
            _reader.refuse(fmt::format("the cell of {} is of the wrong kind", spec.name));
        _table._cells.push_back(cell);
    }

    Cell readCell() {
        if (_reader.peek() == '"')
            return _reader.quoted();
        if (_reader.accept('{'))
            return readList();
        return _reader.number();
    }

    const NumberList* readList() {
        // Cells keep pointers to these lists; a deque does not move its elements when it grows at
        // the end.
        NumberList& list = _table._lists.emplace_back();
        while (!_reader.accept('}')) {
            const double number = list.reals.emplace_back(_reader.number());
            if (fitsInt(number))
                list.integers.push_back(static_cast<int>(number));
            endElement();
        }
        return &list;
    }

    void endElement() {
        // The comma after the last element is optional: {1, 2} and {1, 2,} read alike, while {1 2}
        // is refused.
        if (_reader.peek() != '}')
            _reader.expect(',');
    }

    template <class Entry>
    void sortUnique(std::vector<Entry>& index) const {
        // Entries compare by key, then by row, so the second of two twins is the later row, and
        // the error names its line.
        std::ranges::sort(index);
        if (const auto twin = std::ranges::adjacent_find(index, {}, &Entry::key); twin != index.end())
            throw ParseError(_table._file, _table.lineOf(twin[1].row), fmt::format("a second row {}", twin->key));
    }

    DataTable& _table;
    NotationReader _reader;
};

// The source must be in its final place before the parse, as cells point into it; moving a short
// string afterwards would leave them dangling.
DataTable::DataTable(std::string file, std::string source) : _file(std::move(file)), _source(std::move(source)) {
    Parser(*this).parse();
}

std::unique_ptr<DataTable> DataTable::load(std::string_view name) {
    std::string file = fmt::format("app/bin/{}.table", name);
    auto source = files::read(file);
    if (!source)
        fail(fmt::format("there is no data table {}", name));
    return std::make_unique<DataTable>(std::move(file), std::move(*source));
}

std::optional<Row> DataTable::find(int64_t key) const {
    const auto index = indexOf(key);
    return index ? std::optional(row(*index)) : std::nullopt;
}

std::optional<size_t> DataTable::indexOf(int64_t key) const {
    return search(_byNumber, key);
}

std::vector<std::pair<int64_t, size_t>> DataTable::numberKeys() const {
    std::vector<std::pair<int64_t, size_t>> keys;
    keys.reserve(_byNumber.size());
    for (const auto& [key, row] : _byNumber)
        keys.emplace_back(key, row);
    return keys;
}

std::optional<size_t> DataTable::indexOf(std::string_view key) const {
    return search(_byText, key);
}

} // namespace brim::table
