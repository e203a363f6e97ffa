#include "tools/drive/StandIn.h"

#include "platform/base/TcpStream.h"
#include "protocol/json.h"

namespace brim::drive {

StandIn::StandIn(const std::filesystem::path& dataDir, Happenings& requests) : _server({.dataDir = dataDir}) {
    _server.game().received.connect(
        bind([&requests](proto::MessageView request) { requests.add(request.name(), proto::toJson(request)); }));
    _server.visited.connect(bind([&requests](std::string_view name, const Json& query) { requests.add(name, query); }));
}

bool StandIn::hasBytesInFlight() {
    return _server.game().hasBytesInFlight(TcpStream::allTraffic());
}

} // namespace brim::drive
