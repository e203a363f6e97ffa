#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/base/Clock.h"
#include "platform/base/Signal.h"
#include "platform/base/TcpStream.h"

namespace brim {

/// One TCP connection, polled by the scheduler. It never reconnects by itself. A listener may close it, connect it
/// anew or destroy it.
class SocketTCP : public Owner {
public:
    static constexpr Seconds kTick = 100ms;
    /// Also a refusal is only reported after this many ticks.
    static constexpr int kConnectPolls = 40;

    Signal<> connected;
    Signal<> connectFailure;
    /// After the last of the peer's data. Closing the socket oneself raises nothing.
    Signal<> disconnected;
    Signal<std::string_view> data;

    /// If the host does not resolve, `connectFailure` is raised before this returns.
    void connect(const std::string& host, int port);
    bool isConnected() const { return _isConnected; }
    /// What the system does not take at once follows on later ticks. A failed write is a disconnect on the next.
    void send(std::string_view bytes);
    /// Reads now, as each tick does.
    void receive();
    void close();

private:
    void pollConnect();
    void writeUnsent();

    std::optional<TcpStream> _stream;
    bool _isConnected = false;
    int _failedPolls = 0;
    std::string _unsent;
    bool _hasWriteFailed = false;
};

} // namespace brim
