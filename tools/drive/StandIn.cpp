#include "tools/drive/StandIn.h"

#include "platform/base/TcpStream.h"
#include "protocol/json.h"

namespace brim::drive {

/// The stand-in draws its drops, missions and tiles from a stream of its own, the same in every run.
constexpr uint64_t kStandInSeed = 1;

StandIn::StandIn(const std::filesystem::path& dataDir, Happenings& requests)
    : _server({.dataDir = dataDir, .seed = kStandInSeed}) {
    _server.game().received.connect(
        bind([&requests](proto::MessageView request) { requests.add(request.name(), proto::toJson(request)); }));
    _server.visited.connect(bind([&requests](std::string_view name, const Json& query) { requests.add(name, query); }));
}

bool StandIn::hasBytesInFlight() {
    return _server.game().hasBytesInFlight(TcpStream::allTraffic());
}

} // namespace brim::drive
