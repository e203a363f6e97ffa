#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/base/Current.h"
#include "platform/base/strings.h"

namespace brim {

namespace table {
class Binding;
class DataTable;
} // namespace table

/// Loads each data table on its first use and keeps it. The row types (`table::items_Item::find`) read through the
/// newest store, so a row must not be kept longer than that store lives.
class TableStore : public Current<TableStore> {
public:
    TableStore();
    ~TableStore();

    /// Throws if there is no such table or if it is malformed; a later call tries again.
    const table::DataTable& readOrCreateCsv2Table(std::string_view name);
    bool isLoaded(std::string_view name) const { return _tables.contains(name); }

private:
    friend class table::Binding;

    StringMap<std::unique_ptr<table::DataTable>> _tables;
    /// By the slot of the row type.
    std::vector<std::unique_ptr<table::Binding>> _bindings;
};

inline TableStore& tableStore() {
    return TableStore::current();
}

} // namespace brim
