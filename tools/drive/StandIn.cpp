#include "tools/drive/StandIn.h"

#include <malloc.h>

#ifdef __SANITIZE_ADDRESS__
/// The sanitizer's own count, since it keeps the heap itself.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

#include "platform/base/TcpStream.h"
#include "protocol/json.h"

namespace brim::drive {

/// The stand-in draws its drops, missions and tiles from a stream of its own, the same in every run.
constexpr uint64_t kStandInSeed = 1;

namespace {

/// What the stand-ins have taken of the heap, less what they gave back, while they worked.
int64_t standInsHeap = 0;

int64_t heapInUse() {
#ifdef __SANITIZE_ADDRESS__
    return static_cast<int64_t>(__sanitizer_get_current_allocated_bytes());
#else
    return static_cast<int64_t>(mallinfo2().uordblks);
#endif
}

/// Counts the heap that the work takes as the stand-ins'.
void asStandIns(auto work) {
    const int64_t before = heapInUse();
    work();
    standInsHeap += heapInUse() - before;
}

} // namespace

StandIn::StandIn(const std::filesystem::path& dataDir, Happenings& requests)
    : _server({.dataDir = dataDir, .seed = kStandInSeed}) {
    _server.game().received.connect(
        bind([&requests](proto::MessageView request) { requests.add(request.name(), proto::toJson(request)); }));
    _server.visited.connect(bind([&requests](std::string_view name, const Json& query) { requests.add(name, query); }));
}

int64_t clientHeapBytes() {
    return heapInUse() - standInsHeap;
}

void StandIn::poll() {
    asStandIns([&] { _server.poll(); });
}

void StandIn::runCommand(std::string_view command) {
    asStandIns([&] { _server.runCommand(command); });
}

bool StandIn::hasBytesInFlight() {
    return _server.game().hasBytesInFlight(TcpStream::allTraffic());
}

} // namespace brim::drive
