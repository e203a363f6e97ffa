#pragma once

#include <memory>

#include "platform/base/Current.h"

namespace brim {

/// Owns the feature managers. Each is reached through its own accessor: `cdMgr()`, `itemMgr()` and so on.
class DataMgr : public Current<DataMgr> {
public:
    DataMgr();
    ~DataMgr();

    /// Discards every manager, with its listeners, and makes them anew. For the moment before a connection.
    void reload();

private:
    struct Managers;
    std::unique_ptr<Managers> _managers;
};

inline DataMgr& dataMgr() {
    return DataMgr::current();
}

} // namespace brim
