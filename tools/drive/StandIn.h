#pragma once

#include "app/config/tables/TableStore.h"
#include "devserver/DevServer.h"
#include "tools/drive/Happenings.h"

namespace brim::drive {

/// A journey's own stand-in server, on free ports.
class StandIn : public Owner {
public:
    /// Notes every request that arrives, on the game's socket or at the portal.
    StandIn(const std::filesystem::path& dataDir, Happenings& requests);

    server::DevServer& get() { return _server; }
    /// Whether either end has written what has not reached the other.
    bool hasBytesInFlight();

private:
    /// For the times at which the client has none.
    TableStore _tables;
    server::DevServer _server;
};

} // namespace brim::drive
