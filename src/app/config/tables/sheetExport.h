#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// Reads a spreadsheet's own text export: fields between "|", under column names that begin with a type letter.
namespace brim::table {

/// Nothing (an ignored column), a flag, a number, a text or a list.
struct SheetValue : std::variant<std::monostate, bool, double, std::string, std::vector<SheetValue>> {
    using variant::variant;
};

struct Sheet {
    using Key = std::variant<double, std::string>;
    /// By their first cell.
    std::map<Key, std::vector<SheetValue>> rows;
    /// Column name to position, from 1.
    std::map<std::string, size_t> header;
};

/// Skips the records before number `startLine` (from 1). With `tableHead`, the first one read names and types the
/// columns; without it every field stays a text. Throws a ParseError.
Sheet parseSheet(std::string_view file, std::string_view text, int startLine, bool tableHead);
Sheet readCSVEx(std::string_view file, int startLine, bool tableHead);
/// For an export that begins with a description and the column names.
Sheet readCSV(std::string_view file);

/// The longest runs of characters that are none of `separators`; never an empty one.
std::vector<std::string_view> splitAtAny(std::string_view text, std::string_view separators);

struct ExportLines {
    std::string client;
    std::string server;
};

/// Deals a record's fields out by the mark of their column: "$" the client's, "#" both, none the server's.
ExportLines splitLine(std::string_view headerRecord, std::string_view record);

} // namespace brim::table
