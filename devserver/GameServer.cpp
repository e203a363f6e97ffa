/*
 * Carries messages between TCP clients and the world over several listening lines. One `poll`
 * accepts links, ticks the world, handles what has arrived, writes what is pending and then drops
 * dead connections. Requests go through `receive`, which unpacks batches, to `serve`, which
 * answers a few kinds itself and hands the rest to the world. Answers aren't written at once:
 * `send` appends frames to the connection's `unsent`, and `flush` writes them from there. A
 * connection's `pid`, set at login, decides which of the world's messages reach it.
 */
#include "devserver/GameServer.h"

#include "platform/base/Log.h"
#include "protocol/account.h"
#include "protocol/connection.h"

namespace brim::server {
namespace {

using namespace proto;

/// The client reads this often, so each piece is a read of its own.
constexpr Seconds kPieceInterval = 0.1s;
/// A client that lets this much pile up has stopped reading.
constexpr size_t kMostUnsentBytes = 16 * 1024 * 1024;

} // namespace

GameServer::GameServer(World& world) : _world(world) {
    // The client tells servers apart by their address alone.
    for (int line = 1; line <= kLines; ++line)
        _lines.emplace_back(fmt::format("127.0.0.{}", line), world.options().gamePort);
    // The world addresses accounts, not connections: a message goes to each connection logged in
    // as that player, and nowhere if there is none.
    world.sending.connect(bind([this](const Account& account, MessageView message) {
        for (Connection& connection : _connections)
            if (connection.pid == account.pid())
                send(connection, message);
    }));
}

void GameServer::poll() {
    for (int line = 1; line <= kLines; ++line)
        while (auto link = _lines[line - 1].accept())
            _connections.push_back({std::move(link), line});

    // Ticks before the flush below, so what the tick sends can leave in the same poll as the
    // answers to this poll's requests.
    _world.tick();
    // A stalled line still accepts, but is neither read nor written. What the world sends to its
    // players piles up in `unsent` until the line is released or the limit below drops the
    // connection.
    const auto isLive = [this](const Connection& each) { return !faults.stalledLines.contains(each.line); };
    for (Connection& connection : _connections | std::views::filter(isLive))
        for (const Message& request : connection.parser.parsePackets(connection.link->read()))
            receive(connection, request);
    for (Connection& connection : _connections | std::views::filter(isLive))
        flush(connection);
    // Removal waits until the loops are done, since erasing inside them would invalidate their
    // iterators. The size is checked after the flush, so it counts what is still waiting then.
    _connections.remove_if(
        [](const auto& each) { return !each.link->isOpen() || each.unsent.size() > kMostUnsentBytes; });
}

std::vector<ServerAddress> GameServer::addresses() const {
    std::vector<ServerAddress> all;
    for (const Listener& line : _lines)
        all.push_back({line.host(), line.port()});
    return all;
}

// Lines count from 1 and the deque from 0. `at` throws for a line outside 1 to kLines, also for 0,
// whose index wraps around to a huge one.
void GameServer::setLineUp(int line, bool isUp) {
    _connections.remove_if([&](const Connection& each) { return !isUp && each.line == line; });
    _lines.at(line - 1).setListening(isUp);
}

// Pairs the two ends of a stream by their crossed addresses and compares byte counters. If the
// client has sent 100 bytes and the link has read 60, 40 are still under way; the other direction
// works alike.
bool GameServer::hasBytesInFlight(const std::vector<TcpStream::Traffic>& clients) const {
    for (const TcpStream::Traffic& client : clients)
        for (const Connection& connection : _connections) {
            const Link& link = *connection.link;
            // What a full socket kept back of a large answer waits to be written; pieces held back on purpose do not.
            const bool isHeldBack = !connection.unsent.empty() && faults.pieceSize == 0;
            if (!faults.stalledLines.contains(connection.line) && link.peer() == client.local &&
                link.local() == client.remote &&
                (link.bytesRead() < client.bytesSent || isHeldBack || link.bytesWritten() > client.bytesArrived))
                return true;
        }
    return false;
}

// Signals a batch first as a whole and then message by message. A batch inside a batch is not
// unpacked again but goes to `serve` as it is.
void GameServer::receive(Connection& connection, const Message& request) {
    received.emit(request);
    const auto* batch = request.find<MessagePack>();
    if (!batch)
        return serve(connection, request);
    // A fresh parser for each entry keeps its bytes apart from the connection's own stream.
    for (const MessageData& entry : batch->message_data)
        for (const Message& batched : PacketBuffer().parsePackets(entry.buffer)) {
            received.emit(batched);
            serve(connection, batched);
        }
}

void GameServer::serve(Connection& connection, const Message& request) {
    // `extract` removes the script it finds, so each serves one request, and several for the same
    // id are used up in the order they were inserted. An empty list swallows the request without
    // an answer. Standing first, this can replace even the login.
    if (const auto scripted = faults.nextAnswers.extract(request.id())) {
        for (const Message& answer : scripted.mapped())
            send(connection, answer);
    } else if (const auto* echo = request.find<CSEchoReq>()) {
        send(connection, SCEchoResp{.i32 = echo->i32, .strName = echo->strName});
    } else if (const auto* beat = request.find<CS_HEARTBEAT>()) {
        send(connection, SC_HEARTBEAT{beat->m_iHeartBeat, static_cast<int>(serverTime()), beat->nCTime});
    } else if (const auto* login = request.find<CSAccountLoginReq>()) {
        logIn(connection, login->sToken, login->info.sDeviceID);
    } else if (connection.pid == 0) {
        // Echo, heartbeat and login are tested above, so they work before a login; other requests
        // are refused here.
        send(connection, errorMessage(Refusal(ErrorCode::LoginExpired)));
    } else {
        _world.handle(_world.accounts().at(connection.pid), request);
    }
}

void GameServer::logIn(Connection& connection, const std::string& token, const std::string& device) {
    Account* account = _world.findByToken(token);
    if (!account)
        return send(connection, errorMessage(Refusal(ErrorCode::LoginExpired)));
    // The device that plays the account now, for a switch to another.
    if (!device.empty())
        account->notes.set("device", device);
    logInfo("Player {} logs in on line {}", account->pid(), connection.line);
    // Set before the world logs the player in, because the world's messages find their connection
    // by `pid`: in the other order, those sent during the login would miss this one.
    connection.pid = account->pid();
    _world.logIn(*account);
}

// Only queues the message. The encoded body is what counts for compression, and the limit itself
// is included: with 512, a body of 512 bytes is compressed and one of 511 is not.
void GameServer::send(Connection& connection, MessageView message) const {
    // A message that is too long for a plain frame may still fit into a compressed one.
    const bool isLarge = encode(message.type(), message.object()).size() >= faults.compressFrom;
    try {
        // If the packet can't be built, the exception comes before the append, so `unsent` gets no
        // partial frame and the connection goes on without this message.
        connection.unsent +=
            isLarge ? PacketBuffer::createCompressedPacket(message) : PacketBuffer::createPacket(message);
    } catch (const EncodeError& error) {
        logWarn("{} can't be sent: {}", message.name(), error.what());
    }
}

// With a piece size of 100, 250 bytes take at least three writes, a tenth of a second or more
// apart. Without one, what is pending is offered to the link whole on each poll.
void GameServer::flush(Connection& connection) const {
    if (connection.unsent.empty() || (faults.pieceSize > 0 && monotonicTime() < connection.nextPiece))
        return;
    connection.nextPiece = monotonicTime() + kPieceInterval;
    connection.link->write(connection.unsent, faults.pieceSize > 0 ? faults.pieceSize : connection.unsent.size());
}

} // namespace brim::server
