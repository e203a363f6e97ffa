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
    /// Answers what has arrived, and keeps the heap that it takes or gives back apart from the client's.
    void poll();
    /// Runs a server command, its heap kept apart as the answers' is.
    void runCommand(std::string_view command);
    /// Whether either end has written what has not reached the other.
    bool hasBytesInFlight();

private:
    /// For the times at which the client has none.
    TableStore _tables;
    server::DevServer _server;
};

/// The bytes of the heap that the process holds, less what the stand-ins have come to hold while they answered and
/// ran commands: the client's alone, as the bench counts it, give or take the journey's own notes.
int64_t clientHeapBytes();

} // namespace brim::drive
