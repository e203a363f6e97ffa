#pragma once

#include <string>
#include <string_view>

namespace brim::test {

/// The far end of a TCP connection, worked by hand. It listens on a free port and talks to its newest caller.
class LoopbackPeer {
public:
    explicit LoopbackPeer(std::string host = "127.0.0.1");
    LoopbackPeer(const LoopbackPeer&) = delete;
    LoopbackPeer& operator=(const LoopbackPeer&) = delete;
    ~LoopbackPeer();

    const std::string& host() const { return _host; }
    int port() const { return _port; }

    /// What has arrived since the last time. It never waits.
    std::string read();
    void write(std::string_view bytes);
    void hangUp();
    /// From now on the port refuses callers.
    void stopListening();

private:
    void acceptCaller();

    std::string _host;
    int _port = 0;
    int _listener = -1;
    int _connection = -1;
};

} // namespace brim::test
