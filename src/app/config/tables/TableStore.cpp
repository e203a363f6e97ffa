/*
 * Keeps one table per name, loaded on the first request.
 */
#include "app/config/tables/TableStore.h"

#include "app/config/tables/DataTable.h"
#include "app/config/tables/TypedRow.h"

namespace brim {

TableStore::TableStore() = default;
// Deleting through the unique_ptr members needs complete types, which the header only declares.
TableStore::~TableStore() = default;

const table::DataTable& TableStore::readOrCreateCsv2Table(std::string_view name) {
    if (const auto loaded = _tables.find(name); loaded != _tables.end())
        return *loaded->second;
    // load runs before emplace, so a throw stores nothing.
    return *_tables.emplace(name, table::DataTable::load(name)).first->second;
}

} // namespace brim
