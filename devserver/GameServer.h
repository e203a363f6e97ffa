#pragma once

#include <deque>
#include <list>
#include <set>

#include "app/config/ServerAddress.h"
#include "devserver/core/World.h"
#include "devserver/net/Listener.h"
#include "platform/base/Clock.h"
#include "protocol/PacketBuffer.h"

namespace brim::server {

/// The game's TCP side: several lines into one world.
class GameServer : public Owner {
public:
    static constexpr int kLines = 3;

    /// How a journey has told it to misbehave.
    struct Faults {
        /// On these lines it takes connections and then says nothing.
        std::set<int> stalledLines;
        /// Other than 0, it writes only this many bytes every tenth of a second.
        size_t pieceSize = 0;
        /// Frames from this size up are compressed.
        size_t compressFrom = 512;
        /// The next such request gets these messages, and does not reach its handler.
        std::multimap<proto::ProtocolCommandID, std::vector<proto::Message>> nextAnswers;
    };

    explicit GameServer(World& world);

    Faults faults;
    /// Every request, out of its batch; and with "MessagePack" every batch.
    Signal<proto::MessageView> received;

    void poll();

    std::vector<ServerAddress> addresses() const;
    /// A line that is down refuses connections, and has dropped those that it had. Lines count from 1.
    void setLineUp(int line, bool isUp);
    void dropConnections() { _connections.clear(); }
    /// Whether a client's stream or a link on a line that is not stalled has written what has not reached the other
    /// end, or the link keeps back what its socket had no room for.
    bool hasBytesInFlight(const std::vector<TcpStream::Traffic>& clients) const;

private:
    struct Connection {
        std::unique_ptr<Link> link;
        int line;
        /// 0 before the login.
        int pid = 0;
        proto::PacketBuffer parser;
        std::string unsent;
        Seconds nextPiece{};
    };

    void receive(Connection& connection, const proto::Message& request);
    void serve(Connection& connection, const proto::Message& request);
    void logIn(Connection& connection, const std::string& token, const std::string& device);
    void send(Connection& connection, proto::MessageView message) const;
    void flush(Connection& connection) const;

    World& _world;
    std::deque<Listener> _lines;
    std::list<Connection> _connections;
};

} // namespace brim::server
