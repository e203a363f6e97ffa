/*
 * Turns a sheet's text into typed cells, in rows kept under their first cell. The text passes
 * through records, which rejoins lines broken inside quotes, then rawFields, which cuts at the
 * bars, and then unquoted and convert, which follow the type letter of the column. splitLine
 * reuses the cutting and the header reading, but deals the fields out unconverted. No state is
 * kept between calls, and a field with an open quote or a bad notation cell ends the whole read
 * with a ParseError.
 */
#include "app/config/tables/sheetExport.h"

#include <algorithm>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "app/config/tables/NotationReader.h"
#include "platform/base/Errors.h"
#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "platform/base/strings.h"

namespace brim::table {
namespace {

using List = std::vector<SheetValue>;

// Depth counts from 0, so sixteen lists may stand inside one another and the seventeenth is
// refused. This bounds the recursion of readNotation.
constexpr int kDeepestList = 16;
constexpr char kClientMark = '$';
constexpr char kSharedMark = '#';

/// Where an error is reported: blank lines are not counted, so this is the number of the record.
struct Place {
    std::string_view file;
    int record;
};

struct TypedColumn {
    // A type of 0, as an empty header field gives, makes convert leave the column's cells as
    // nothing.
    char type = 0;
    char mark = 0;
    std::string name;
};

/// Joins the lines between which a quote is open. A record that never closes its quote is the last.
std::vector<std::string> records(std::string_view text) {
    std::vector<std::string> records;
    bool isOpen = false;
    for (const std::string_view line : splitAtAny(text, "\r\n")) {
        if (isOpen)
            records.back().append("\n").append(line);
        else
            records.emplace_back(line);
        // An odd number of quotes opens or closes a field; a doubled quote counts as two and
        // changes nothing. So the lines a|"x and y"|b become one record with a line break between
        // x and y. Blank lines are dropped by the split, even inside quotes.
        isOpen ^= std::ranges::count(line, '"') % 2 != 0;
    }
    return records;
}

size_t quotedLength(std::string_view field, Place place) {
    // A doubled quote is an escaped one, so the search jumps over both. In "a""b"|c it passes the
    // pair at 2 and 3, stops at 5 and gives the length 6.
    for (size_t quote = field.find('"', 1); quote != field.npos; quote = field.find('"', quote + 2))
        if (!field.substr(quote).starts_with("\"\""))
            return quote + 1;
    throw ParseError(place.file, place.record, "unmatched \"");
}

/// As they are written: a quoted field keeps its quotes.
std::vector<std::string_view> rawFields(std::string_view record, Place place) {
    std::vector<std::string_view> fields;
    while (true) {
        const size_t quoted = record.starts_with('"') ? quotedLength(record, place) : 0;
        // The search starts after the closing quote, so a bar inside quotes belongs to the field.
        // What stands between that quote and the next bar is dropped.
        const size_t bar = record.find('|', quoted);
        fields.push_back(record.substr(0, quoted ? quoted : bar));
        // The last field is pushed before this test, so there is at least one field even for an
        // empty record, and a trailing bar adds an empty one. parseSheet relies on this when it
        // takes the first cell.
        if (bar == record.npos)
            return fields;
        record.remove_prefix(bar + 1);
    }
}

std::string unquoted(std::string_view field) {
    return field.starts_with('"') ? replaceAll(field.substr(1, field.size() - 2), "\"\"", "\"") : std::string(field);
}

TypedColumn typedColumn(std::string_view field) {
    // Without this case the i would be read as the type and the name would be just d. The shared
    // mark sends the id to both sides in splitLine.
    if (field == "id")
        return {'i', kSharedMark, "id"};
    if (field.empty())
        return {};
    // The mark is optional: s$name is a text column called name for the client, while sname has no
    // mark and the same name.
    const bool isMarked = field.size() > 1 && (field[1] == kClientMark || field[1] == kSharedMark);
    return {field[0], isMarked ? field[1] : '\0', std::string(field.substr(isMarked ? 2 : 1))};
}

List numbersAmong(const std::vector<std::string_view>& pieces) {
    List numbers;
    for (const std::string_view piece : pieces)
        if (const auto number = parseNumber(trim(piece)))
            numbers.emplace_back(*number);
    return numbers;
}

// Commas separate entries, and stars make an entry a list of its own: 1,2*3,x gives 1 and the list
// of 2 and 3. The x vanishes because it is no number, but a starred entry stays even if none of
// its pieces is one, as an empty list.
List listValue(std::string_view field) {
    List list;
    for (const std::string_view part : splitAtAny(field, ",")) {
        const auto pieces = splitAtAny(part, "*");
        List numbers = numbersAmong(pieces);
        if (pieces.size() > 1)
            list.emplace_back(std::move(numbers));
        else if (!numbers.empty())
            list.push_back(numbers.front());
    }
    return list;
}

SheetValue readNotation(NotationReader& reader, int depth) {
    if (reader.peek() == '"')
        return std::string(reader.quoted());
    if (!reader.accept('{'))
        return reader.number();
    if (depth == kDeepestList)
        reader.refuse("lists are nested too deeply");
    List list;
    // The closing brace is tried before each entry, so both an empty list and a comma after the
    // last entry are accepted.
    while (!reader.accept('}')) {
        list.push_back(readNotation(reader, depth + 1));
        if (reader.peek() != '}')
            reader.expect(',');
    }
    return list;
}

/// Numbers, quoted texts and lists only: a sheet is never run as code.
SheetValue notationValue(std::string field, Place place) {
    NotationReader reader(place.file, field, place.record);
    SheetValue value = readNotation(reader, 0);
    // Without this, whatever follows the first value in the cell would be ignored in silence.
    if (!reader.atEnd())
        reader.refuse("a cell holds one number, text or list");
    return value;
}

// Number and flag columns never fail: a field that does not parse counts as 0 or false. Only the
// notation type can throw, and an unknown letter gives nothing.
SheetValue convert(std::string field, char type, Place place) {
    switch (type) {
    case 'i':
        return parseNumber(trim(field)).value_or(0);
    case 's':
        return field;
    case 'l':
        return listValue(field);
    case 'v':
        return notationValue(std::move(field), place);
    case 'b':
        return parseNumber(trim(field)).value_or(0) != 0;
    default:
        return {};
    }
}

// Lists, flags and ignored columns can't be keys, so a sheet whose first column has such a type
// fails at its first data record.
Sheet::Key keyOf(const SheetValue& cell, Place place) {
    if (const auto* number = std::get_if<double>(&cell))
        return *number;
    if (const auto* text = std::get_if<std::string>(&cell))
        return *text;
    throw ParseError(place.file, place.record, "the first cell must be a number or a text");
}

} // namespace

Sheet parseSheet(std::string_view file, std::string_view text, int startLine, bool tableHead) {
    Sheet sheet;
    std::vector<TypedColumn> columns;
    Place place{file, 0};
    for (const std::string& record : records(text)) {
        if (++place.record < startLine)
            continue;
        const auto fields = rawFields(record, place);
        // Columns are empty only until the header is read, since a header yields at least one.
        if (tableHead && columns.empty()) {
            for (const std::string_view field : fields) {
                columns.push_back(typedColumn(unquoted(field)));
                // The size is taken after the push, which makes the position count from 1. If a
                // name repeats, the last column wins.
                sheet.header[columns.back().name] = columns.size();
            }
            continue;
        }
        // A row has the width of the header: cells that a short record lacks stay nothing, and
        // surplus fields are ignored.
        List cells(tableHead ? columns.size() : fields.size());
        for (size_t column = 0; column < std::min(cells.size(), fields.size()); ++column)
            cells[column] = convert(unquoted(fields[column]), tableHead ? columns[column].type : 's', place);
        Sheet::Key key = keyOf(cells.front(), place);
        // The key is a copy, so moving the cells leaves it intact. A later record with the same
        // key replaces the earlier one.
        sheet.rows[std::move(key)] = std::move(cells);
    }
    return sheet;
}

Sheet readCSVEx(std::string_view file, int startLine, bool tableHead) {
    const auto text = files::read(file);
    if (!text)
        fail(fmt::format("there is no sheet {}", file));
    return parseSheet(file, *text, startLine, tableHead);
}

Sheet readCSV(std::string_view file) {
    logInfo("read the configuration file [{}]", file);
    return readCSVEx(file, 2, true);
}

std::vector<std::string_view> splitAtAny(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> runs;
    // At the end of the text, find_first_of gives npos; substr then takes the rest, and the next
    // search from npos ends the loop.
    for (size_t start = text.find_first_not_of(separators); start != text.npos;) {
        const size_t end = text.find_first_of(separators, start);
        runs.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(separators, end);
    }
    return runs;
}

ExportLines splitLine(std::string_view headerRecord, std::string_view record) {
    const auto columns = rawFields(headerRecord, {"header", 1});
    const auto fields = rawFields(record, {"record", 1});
    std::vector<std::string_view> client, server;
    // With the header id|s$name|iatk, the record 7|"Al"|30 gives the client 7,"Al" and the server
    // 7,30. Quotes are kept, and fields without a counterpart in the other record are dropped.
    for (size_t column = 0; column < std::min(columns.size(), fields.size()); ++column) {
        const char mark = typedColumn(unquoted(columns[column])).mark;
        if (mark != 0)
            client.push_back(fields[column]);
        if (mark != kClientMark)
            server.push_back(fields[column]);
    }
    return {fmt::to_string(fmt::join(client, ",")), fmt::to_string(fmt::join(server, ","))};
}

} // namespace brim::table
