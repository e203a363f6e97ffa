#pragma once

#include <string>

namespace brim {

/// A game server. The host is an IP address or a name.
struct ServerAddress {
    std::string host;
    int port = 0;

    bool operator==(const ServerAddress&) const = default;
};

} // namespace brim
