/*
 * Finds texts by the CRC-32 of their key in the current language's table. A language is loaded at
 * its first lookup and kept until releaseTextTables, so switching back to it costs no second load.
 */
#include "app/config/text.h"

#include <memory>

#include "app/config/language.h"
#include "app/config/tables/DataTable.h"
#include "platform/base/Errors.h"
#include "platform/base/codec.h"
#include "platform/base/strings.h"

namespace brim {
namespace {

/// By language code.
StringMap<std::unique_ptr<const table::DataTable>>& loadedTables() {
    static StringMap<std::unique_ptr<const table::DataTable>> tables;
    return tables;
}

const table::DataTable& currentTable() {
    const std::string_view language = currentLanguage();
    auto& tables = loadedTables();
    if (const auto found = tables.find(language); found != tables.end())
        return *found->second;
    // The load comes first, so if it throws, no entry is left behind and the next lookup tries
    // again.
    return *tables.emplace(language, table::DataTable::load(fmt::format("text_{}", language))).first->second;
}

const std::string_view* findText(std::string_view key) {
    const auto row = currentTable().find(int64_t{codec::crc32(key)});
    // A row whose first cell is not a text counts as missing too.
    return row ? std::get_if<std::string_view>(&row->cells().front()) : nullptr;
}

} // namespace

std::string getText(std::string_view key) {
    if (key == " " || key == table::kEmptyText)
        return {};
    const std::string_view* text = findText(key);
    if (!text) {
        reportMissing("text", fmt::format("NO_LOC: {} hash: {}", key, codec::crc32(key)));
        return fmt::format("NO_LOC({})", key);
    }
    // A row marked as empty is shown as such and not reported; hasText is true for it.
    return *text == table::kEmptyText ? fmt::format("EMPTY_LOC({})", key) : std::string(*text);
}

bool hasText(std::string_view key) {
    return findText(key) != nullptr;
}

void releaseTextTables() {
    loadedTables().clear();
}

} // namespace brim
