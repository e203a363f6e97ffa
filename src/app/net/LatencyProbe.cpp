/*
 * Times one echo exchange with a server and hands the result to a callback. The clock starts at
 * construction, so the time to connect counts as well. The first echo or heartbeat that comes back
 * stops it, and a failed or broken connection gives no value.
 */
#include "app/net/LatencyProbe.h"

#include "protocol/connection.h"

namespace brim {
namespace {

/// Milliseconds of delay for each second of the round trip.
constexpr double kDelayPerSecond = 500;

} // namespace

LatencyProbe::LatencyProbe(const ServerAddress& server, Callback<void(Delay)> onDone) : _onDone(std::move(onDone)) {
    // The handlers are attached before connecting, as a failure can be signalled from inside that
    // call.
    _socket.connected.connect(bind(
        [this] { _socket.send(proto::PacketBuffer::createPacket(proto::CSEchoReq{.i32 = 1, .strName = "test"})); }));
    _socket.data.connect(bind([this](std::string_view bytes) { onData(bytes); }));
    _socket.disconnected.connect(bind([this] { finish(std::nullopt); }));
    _socket.connectFailure.connect(bind([this] { finish(std::nullopt); }));
    _socket.connect(server.host, server.port);
}

void LatencyProbe::onData(std::string_view bytes) {
    // An answer 0.12 seconds after the start gives a delay of 60.
    for (const proto::Message& message : _parser.parsePackets(bytes))
        if (message.find<proto::SCEchoResp>() || message.find<proto::SC_HEARTBEAT>())
            return finish((monotonicTime() - _startTime).count() * kDelayPerSecond);
}

void LatencyProbe::finish(Delay delay) {
    _socket.close();
    _onDone(delay);
}

} // namespace brim
