#pragma once

#include <list>
#include <string>
#include <string_view>

#include "platform/base/Owner.h"

namespace brim {

/// Answers lines of text over TCP, to programs on this machine only. It never waits, and works only inside `poll`.
class LineServer {
public:
    using Answer = Callback<std::string(std::string_view line)>;

    /// Port 0 takes any free one.
    LineServer(int port, Answer answer);
    LineServer(const LineServer&) = delete;
    LineServer& operator=(const LineServer&) = delete;
    ~LineServer();

    /// 0 if it could not listen.
    int port() const { return _port; }
    void poll();

private:
    struct Peer {
        int socket;
        std::string heard;
        std::string toSay;
    };

    /// False once the peer has gone or is to be dropped.
    bool serve(Peer& peer);

    Answer _answer;
    int _socket;
    int _port = 0;
    std::list<Peer> _peers;
};

} // namespace brim
