#include "platform/base/LineServer.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/base/strings.h"

namespace brim {
namespace {

constexpr int kSocketFlags = SOCK_NONBLOCK | SOCK_CLOEXEC;
constexpr size_t kMostPeers = 4;
constexpr size_t kLongestLine = 256;

bool mayGoOn(ssize_t result) {
    return result > 0 || (result < 0 && (errno == EAGAIN || errno == EINTR));
}

} // namespace

LineServer::LineServer(int port, Answer answer)
    : _answer(std::move(answer)), _socket(::socket(AF_INET, SOCK_STREAM | kSocketFlags, 0)) {
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* name = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    const int on = 1;
    ::setsockopt(_socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    if (std::in_range<uint16_t>(port) && ::bind(_socket, name, size) == 0 && ::listen(_socket, kMostPeers) == 0 &&
        ::getsockname(_socket, name, &size) == 0)
        _port = ntohs(address.sin_port);
}

LineServer::~LineServer() {
    for (const Peer& peer : _peers)
        ::close(peer.socket);
    ::close(_socket);
}

void LineServer::poll() {
    if (_port != 0 && _peers.size() < kMostPeers)
        if (const int socket = ::accept4(_socket, nullptr, nullptr, kSocketFlags); socket >= 0)
            _peers.push_back({socket});
    _peers.remove_if([this](Peer& peer) { return !serve(peer) && (::close(peer.socket), true); });
}

/// One step a call. A peer that does not read its answer gets no further one, so nothing piles up.
bool LineServer::serve(Peer& peer) {
    if (!peer.toSay.empty()) {
        const ssize_t sent = ::send(peer.socket, peer.toSay.data(), peer.toSay.size(), MSG_NOSIGNAL);
        peer.toSay.erase(0, std::max<ssize_t>(sent, 0));
        return mayGoOn(sent);
    }
    if (const size_t end = peer.heard.find('\n'); end != peer.heard.npos) {
        peer.toSay = _answer(trim(std::string_view(peer.heard).substr(0, end)));
        peer.heard.erase(0, end + 1);
        return true;
    }
    char bytes[kLongestLine];
    const ssize_t received = peer.heard.size() < kLongestLine ? ::recv(peer.socket, bytes, sizeof bytes, 0) : 0;
    peer.heard.append(bytes, std::max<ssize_t>(received, 0));
    return mayGoOn(received);
}

} // namespace brim
