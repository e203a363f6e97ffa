#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace brim {

/// One TCP connection over IPv4 or IPv6 that never waits. Destroying it closes it.
class TcpStream {
public:
    enum class Status { Open, Closed };

    struct Endpoint {
        /// Numeric, as the system writes it.
        std::string address;
        int port = 0;

        bool operator==(const Endpoint&) const = default;
    };

    /// How far an open connection has come, for a test that must know when nothing is in flight. Its two ends tell
    /// it apart: two connections to different servers may share a local port.
    struct Traffic {
        Endpoint local, remote;
        uint64_t bytesSent;
        /// Whether they were read or still wait to be.
        uint64_t bytesArrived;
    };

    /// Resolves the host, which is the one step that may block, and makes the socket. See `error`.
    TcpStream(const std::string& host, int port);
    TcpStream(const TcpStream&) = delete;
    TcpStream& operator=(const TcpStream&) = delete;
    ~TcpStream();

    /// Why this stream can never connect, or empty.
    const std::string& error() const { return _error; }

    /// To be called until it answers true, which the first call never does. After a refusal it tries again, going
    /// round the host's addresses, those of IPv6 first.
    bool connect();

    /// Removes from the front of `bytes` what the system accepted.
    [[nodiscard]] Status write(std::string& bytes);
    /// Appends what has arrived, up to `limit` bytes. `Closed` may come together with the last of them.
    [[nodiscard]] Status read(std::string& bytes, size_t limit);

    static std::vector<Traffic> allTraffic();

private:
    struct Address {
        int family;
        /// The system's socket address.
        std::string bytes;
    };

    void resolve(const std::string& host, int port);
    bool openNextSocket();
    void closeSocket();

    std::vector<Address> _addresses;
    size_t _attempts = 0;
    int _socket = -1;
    bool _isConnecting = false;
    std::string _error;
    uint64_t _bytesSent = 0;
    uint64_t _bytesRead = 0;
};

} // namespace brim
