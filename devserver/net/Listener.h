#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/base/TcpStream.h"

namespace brim::server {

/// One client's TCP connection. Nothing on it waits.
class Link {
public:
    struct Socket;

    explicit Link(std::unique_ptr<Socket> socket);
    ~Link();

    /// False once the peer has gone or the connection has failed.
    bool isOpen() const { return _isOpen; }
    /// The client's end, and this server's.
    const TcpStream::Endpoint& peer() const { return _peer; }
    const TcpStream::Endpoint& local() const { return _local; }
    uint64_t bytesRead() const { return _bytesRead; }
    uint64_t bytesWritten() const { return _bytesWritten; }

    std::string read();
    /// Removes from the front of `bytes` what was written, which is `limit` at most.
    void write(std::string& bytes, size_t limit);

private:
    std::unique_ptr<Socket> _socket;
    TcpStream::Endpoint _peer, _local;
    bool _isOpen = true;
    uint64_t _bytesRead = 0;
    uint64_t _bytesWritten = 0;
};

/// Takes connections on one address.
class Listener {
public:
    /// Throws if the port is taken. 0 takes any free one.
    Listener(std::string host, int port);
    ~Listener();

    const std::string& host() const { return _host; }
    int port() const { return _port; }

    /// While it does not listen it refuses connections, but keeps its port.
    void setListening(bool isListening);
    /// Null if nobody waits.
    std::unique_ptr<Link> accept();

private:
    struct Acceptor;

    std::unique_ptr<Acceptor> _acceptor;
    std::string _host;
    int _port;
    bool _isListening = false;
};

} // namespace brim::server
