/*
 * Plays the far end of a TCP connection on plain sockets, without a thread. Callers wait in the
 * listener's queue until read, write or hangUp takes them in through acceptCaller.
 */
#include "tests/support/LoopbackPeer.h"

#include <array>
#include <utility>

#include <arpa/inet.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/base/Errors.h"

namespace brim::test {

LoopbackPeer::LoopbackPeer(std::string host) : _host(std::move(host)) {
    sockaddr_in address{.sin_family = AF_INET};
    inet_pton(AF_INET, _host.c_str(), &address.sin_addr);
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    // Non-blocking, so that accept returns at once when nobody is calling.
    _listener = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    if (bind(_listener, generic, size) != 0 || listen(_listener, SOMAXCONN) != 0)
        fail("the test peer can't listen");
    // The address was bound with port 0, which lets the system choose; only now can the chosen
    // port be read.
    getsockname(_listener, generic, &size);
    _port = ntohs(address.sin_port);
}

LoopbackPeer::~LoopbackPeer() {
    hangUp();
    stopListening();
}

std::string LoopbackPeer::read() {
    acceptCaller();
    std::string bytes;
    std::array<char, 64 * 1024> chunk;
    for (ssize_t count = 0; (count = recv(_connection, chunk.data(), chunk.size(), MSG_DONTWAIT)) > 0;)
        bytes.append(chunk.data(), count);
    return bytes;
}

void LoopbackPeer::write(std::string_view bytes) {
    acceptCaller();
    if (send(_connection, bytes.data(), bytes.size(), MSG_NOSIGNAL) != std::ssize(bytes))
        fail("the test peer could not write");
}

void LoopbackPeer::hangUp() {
    // A caller still in the queue has to be taken in first, or it would not be hung up on.
    acceptCaller();
    close(std::exchange(_connection, -1));
}

void LoopbackPeer::stopListening() {
    close(std::exchange(_listener, -1));
}

void LoopbackPeer::acceptCaller() {
    // Empties the queue and closes each earlier connection, so the last caller remains.
    for (int caller = -1; (caller = accept(_listener, nullptr, nullptr)) >= 0;) {
        close(std::exchange(_connection, caller));
        const int on = 1;
        setsockopt(_connection, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    }
}

} // namespace brim::test
