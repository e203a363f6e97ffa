/*
 * Runs the listening socket and the client connections without blocking: each call does what is
 * possible at once and returns. No thread runs the io_context; whoever owns these objects has to
 * keep calling accept, read and write. Accepted sockets are tied to the Listener's io_context, so
 * each Link has to be gone before its Listener.
 */
#include "devserver/net/Listener.h"

#include <asio/ip/tcp.hpp>

#include "devserver/core/Arguments.h"

namespace brim::server {

using asio::ip::tcp;

struct Link::Socket {
    tcp::socket stream;
};

struct Listener::Acceptor {
    asio::io_context context;
    // Declared after the context that it uses, so that it is destroyed first.
    tcp::acceptor socket{context};
};

Link::Link(std::unique_ptr<Socket> socket) : _socket(std::move(socket)) {
    // Errors are ignored here: a client that has left already gives empty endpoints, and isOpen
    // turns false at the first read.
    asio::error_code gone;
    _socket->stream.non_blocking(true, gone);
    _socket->stream.set_option(tcp::no_delay(true), gone);
    const auto endpoint = [](const tcp::endpoint& each) {
        return TcpStream::Endpoint{each.address().to_string(), each.port()};
    };
    _peer = endpoint(_socket->stream.remote_endpoint(gone));
    _local = endpoint(_socket->stream.local_endpoint(gone));
}

Link::~Link() = default;

std::string Link::read() {
    std::array<char, 64 * 1024> chunk;
    asio::error_code error;
    const size_t count = _socket->stream.read_some(asio::buffer(chunk), error);
    // would_block only means that nothing has arrived yet. The end of the stream counts as an
    // error, and a closed link never opens again.
    _isOpen &= !error || error == asio::error::would_block;
    _bytesRead += count;
    return {chunk.data(), count};
}

void Link::write(std::string& bytes, size_t limit) {
    asio::error_code error;
    const size_t count = _socket->stream.write_some(asio::buffer(bytes, limit), error);
    _isOpen &= !error || error == asio::error::would_block;
    _bytesWritten += count;
    bytes.erase(0, count);
}

Listener::Listener(std::string host, int port)
    : _acceptor(std::make_unique<Acceptor>()), _host(std::move(host)), _port(port) {
    setListening(true);
}

Listener::~Listener() = default;

void Listener::setListening(bool isListening) {
    tcp::acceptor& socket = _acceptor->socket;
    // A socket can't stop listening, so it is replaced by a new one, which is bound but listens
    // only if asked to.
    socket.close();
    socket.open(tcp::v4());
    socket.set_option(tcp::acceptor::reuse_address(true));
    socket.non_blocking(true);
    asio::error_code error;
    socket.bind({asio::ip::make_address(_host), static_cast<uint16_t>(_port)}, error);
    if (error)
        failWith("the game server can't listen on {}:{}: {}", _host, _port, error.message());
    // Keeps the port that the system chose for 0, so that the next call binds the same one.
    _port = socket.local_endpoint().port();
    if (isListening)
        socket.listen();
    _isListening = isListening;
}

std::unique_ptr<Link> Listener::accept() {
    if (!_isListening)
        return nullptr;
    asio::error_code error;
    tcp::socket stream = _acceptor->socket.accept(error);
    return error ? nullptr : std::make_unique<Link>(std::make_unique<Link::Socket>(Link::Socket{std::move(stream)}));
}

} // namespace brim::server
