/*
 * Reads cells by column and passes text keys through getText.
 */
#include "app/config/tables/Row.h"

#include "app/config/text.h"

namespace brim::table {

std::string Row::textAt(size_t column) const {
    return getText(stringAt(column));
}

CellValue getCellValue(const Row& line, std::string_view name) {
    // A default Row has a null header and gives no value, like an unknown column.
    const auto position = line.head() ? line.head()->position(name) : std::nullopt;
    if (!position)
        return {};
    const Cell& cell = line.cells()[*position];
    // DataTable's parser admits only texts to a text-key column, so the get finds its kind.
    if (line.head()->columns[*position].isTextKey)
        return CellValue(std::string(getText(std::get<std::string_view>(cell))));
    return CellValue(cell);
}

CellValue getCellValue(const Row* line, std::string_view name) {
    return line ? getCellValue(*line, name) : CellValue();
}

} // namespace brim::table
