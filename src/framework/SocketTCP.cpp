/*
 * Runs one TCP connection from a repeating tick. The tick polls until the link is up, and from
 * then on it writes what is unsent and reads what has come. Failures and the peer's end go through
 * `close` before their signal, so a listener can connect anew at once.
 */
#include "framework/SocketTCP.h"

#include "platform/base/Log.h"
#include "platform/base/Scheduler.h"

namespace brim {
namespace {

/// Keeps a peer that never stops sending from holding up the frame.
constexpr size_t kMostBytesPerPass = 4 * 1024 * 1024;

} // namespace

void SocketTCP::connect(const std::string& host, int port) {
    logInfo("SocketTCP.connect({}, {})", host, port);
    close();
    _stream.emplace(host, port);
    if (!_stream->error().empty()) {
        logWarn("{}", _stream->error());
        close();
        connectFailure.emit();
        return;
    }
    scheduler().every(kTick, bind([this] { _isConnected ? receive() : pollConnect(); }));
}

void SocketTCP::pollConnect() {
    if (_stream->connect()) {
        _isConnected = true;
        connected.emit();
    } else if (++_failedPolls >= kConnectPolls) {
        // Forty polls 100 ms apart: it gives up after about four seconds.
        close();
        connectFailure.emit();
    }
}

void SocketTCP::send(std::string_view bytes) {
    if (!_isConnected)
        fail("SocketTCP is not connected.");
    _unsent += bytes;
    writeUnsent();
}

void SocketTCP::writeUnsent() {
    if (!_hasWriteFailed)
        _hasWriteFailed = _stream->write(_unsent) == TcpStream::Status::Closed;
}

void SocketTCP::receive() {
    if (!_isConnected)
        return;
    writeUnsent();
    std::string bytes;
    // The read stands first, so that data already received is still delivered after a failed
    // write.
    const bool hasEnded = _stream->read(bytes, kMostBytesPerPass) == TcpStream::Status::Closed || _hasWriteFailed;

    // Taken before `data` is raised, because a listener may destroy this object, and its members
    // must not be touched then.
    const Lifetime connection = lifetime();
    if (!bytes.empty())
        data.emit(bytes);
    if (hasEnded && connection.isAlive()) {
        close();
        disconnected.emit();
    }
}

void SocketTCP::close() {
    cancelCallbacks();
    _stream.reset();
    _isConnected = false;
    _failedPolls = 0;
    _unsent.clear();
    _hasWriteFailed = false;
}

} // namespace brim
