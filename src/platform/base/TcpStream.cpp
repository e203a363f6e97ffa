/*
 * Drives one non-blocking socket by polling. The constructor resolves the host into a list of
 * addresses and opens a socket for the first; the caller then repeats `connect` until it succeeds,
 * and after that moves bytes with `write` and `read`. A refused attempt closes the socket, and the
 * next `connect` opens one for the following address. Streams also stand in a process-wide list
 * while they live, from which `allTraffic` reports their ends and byte counts.
 */
#include "platform/base/TcpStream.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <utility>

#include <arpa/inet.h>
#include <fmt/core.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace brim {
namespace {

std::vector<const TcpStream*>& livingStreams() {
    static std::vector<const TcpStream*> streams;
    return streams;
}

// Reads `errno`, so it must run right after the failed call, before anything else can change it.
bool mustTryLater() {
    return errno == EAGAIN || errno == EINTR;
}

/// One end of a connection, as `getsockname` or `getpeername` finds it.
TcpStream::Endpoint endpointOf(int socket, int (*find)(int, sockaddr*, socklen_t*)) {
    sockaddr_storage address{};
    socklen_t size = sizeof address;
    if (find(socket, reinterpret_cast<sockaddr*>(&address), &size) != 0)
        return {};
    std::array<char, INET6_ADDRSTRLEN> text{};
    if (address.ss_family == AF_INET6) {
        const auto& inSix = reinterpret_cast<const sockaddr_in6&>(address);
        inet_ntop(AF_INET6, &inSix.sin6_addr, text.data(), text.size());
        return {text.data(), ntohs(inSix.sin6_port)};
    }
    const auto& inFour = reinterpret_cast<const sockaddr_in&>(address);
    inet_ntop(AF_INET, &inFour.sin_addr, text.data(), text.size());
    return {text.data(), ntohs(inFour.sin_port)};
}

} // namespace

TcpStream::TcpStream(const std::string& host, int port) {
    livingStreams().push_back(this);
    resolve(host, port);
    if (_error.empty() && !openNextSocket())
        _error = fmt::format("Failed to create socket, err: {}", std::strerror(errno));
}

TcpStream::~TcpStream() {
    closeSocket();
    std::erase(livingStreams(), this);
}

void TcpStream::resolve(const std::string& host, int port) {
    const addrinfo hints{.ai_flags = AI_NUMERICSERV, .ai_family = AF_UNSPEC, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    // A port outside 0 to 65535 becomes a resolver error here, so `_error` reports it like an
    // unknown host.
    const int result = std::in_range<uint16_t>(port)
                           ? getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found)
                           : EAI_SERVICE;
    if (result != 0) {
        _error = fmt::format("Failed to resolve address: {} err: {}", host, gai_strerror(result));
        return;
    }
    // The address bytes are copied because `freeaddrinfo` releases the entries below.
    for (const addrinfo* entry = found; entry; entry = entry->ai_next)
        _addresses.push_back({entry->ai_family, {reinterpret_cast<const char*>(entry->ai_addr), entry->ai_addrlen}});
    freeaddrinfo(found);
    // Stable, so that within each family the resolver's own order remains.
    std::ranges::stable_partition(_addresses, [](const Address& address) { return address.family == AF_INET6; });
}

/// Leaves the address that the socket is for at the front.
bool TcpStream::openNextSocket() {
    closeSocket();
    for (size_t tried = 0; tried < _addresses.size() && _socket < 0; ++tried) {
        // The very first attempt takes the front as it is; each later one moves it to the back
        // first. With addresses A and B the sockets are for A, B, A and so on.
        if (_attempts++ > 0)
            std::ranges::rotate(_addresses, _addresses.begin() + 1);
        _socket = socket(_addresses.front().family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    }
    if (_socket < 0)
        return false;
    const int on = 1;
    setsockopt(_socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    return true;
}

void TcpStream::closeSocket() {
    if (_socket >= 0)
        close(std::exchange(_socket, -1));
    _isConnecting = false;
}

bool TcpStream::connect() {
    if (_socket < 0 && !openNextSocket())
        return false;
    const std::string& address = _addresses.front().bytes;
    const int result =
        ::connect(_socket, reinterpret_cast<const sockaddr*>(address.data()), static_cast<socklen_t>(address.size()));
    // The flag is false until a call on this socket gets under way, so even an immediate success
    // answers false once; the next call sees EISCONN and answers true.
    if (result == 0 || errno == EISCONN)
        return std::exchange(_isConnecting, true);
    if (errno == EINPROGRESS || errno == EALREADY || errno == EINTR)
        _isConnecting = true;
    else
        closeSocket();
    return false;
}

TcpStream::Status TcpStream::write(std::string& bytes) {
    if (bytes.empty())
        return Status::Open;
    const ssize_t count = send(_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (count < 0)
        return mustTryLater() ? Status::Open : Status::Closed;
    bytes.erase(0, count);
    _bytesSent += count;
    return Status::Open;
}

TcpStream::Status TcpStream::read(std::string& bytes, size_t limit) {
    std::array<char, 16 * 1024> chunk;
    while (limit > 0) {
        const ssize_t count = recv(_socket, chunk.data(), std::min(chunk.size(), limit), 0);
        // Zero means that the other end has finished sending. Bytes from earlier rounds are
        // already in `bytes` by then, so the caller must use them before it acts on `Closed`.
        if (count <= 0)
            return count < 0 && mustTryLater() ? Status::Open : Status::Closed;
        bytes.append(chunk.data(), count);
        _bytesRead += count;
        limit -= count;
    }
    return Status::Open;
}

std::vector<TcpStream::Traffic> TcpStream::allTraffic() {
    std::vector<Traffic> traffic;
    for (const TcpStream* stream : livingStreams()) {
        int unread = 0;
        // `_isConnecting` stays true after the connection is made, so this passes over just the
        // streams whose socket has not begun to connect. Bytes that still wait in the system's
        // buffer are added to those read.
        if (stream->_isConnecting && ioctl(stream->_socket, FIONREAD, &unread) == 0)
            traffic.push_back({endpointOf(stream->_socket, getsockname), endpointOf(stream->_socket, getpeername),
                               stream->_bytesSent, stream->_bytesRead + unread});
    }
    return traffic;
}

} // namespace brim
