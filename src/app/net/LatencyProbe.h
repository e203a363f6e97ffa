#pragma once

#include <optional>

#include "app/config/ServerAddress.h"
#include "framework/SocketTCP.h"
#include "protocol/PacketBuffer.h"

namespace brim {

/// Measures one game server with an echo over a short connection of its own. Destroying it ends the measurement.
class LatencyProbe : public Owner {
public:
    /// Half of the time to the answer, in milliseconds; nothing if the server can't be reached. Zero is an answer.
    using Delay = std::optional<double>;

    /// `onDone` runs at most once: from inside this call if the host does not resolve, and never if the server
    /// accepts the connection and stays silent.
    LatencyProbe(const ServerAddress& server, Callback<void(Delay)> onDone);

private:
    void onData(std::string_view bytes);
    void finish(Delay delay);

    Callback<void(Delay)> _onDone;
    Seconds _startTime = monotonicTime();
    SocketTCP _socket;
    proto::PacketBuffer _parser;
};

} // namespace brim
