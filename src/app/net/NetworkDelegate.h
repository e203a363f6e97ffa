#pragma once

#include <cstdint>

#include "app/config/ServerAddress.h"

namespace brim {

namespace proto {
struct SCErrorMsg;
}

/// What the network client asks of the game above it, and what it reports there.
class NetworkDelegate {
public:
    virtual ~NetworkDelegate() = default;

    virtual bool isGuideOver() const { return true; }
    virtual bool isInLoginScene() const { return false; }

    virtual void onConnecting(const ServerAddress&) {}
    virtual void onConnected(const ServerAddress&) {}
    /// No server could be reached, the connection broke, or the server has gone silent.
    virtual void onConnectionFailed() {}
    virtual void onConnectionLostInBackground() {}

    /// The player must wait for an answer, or need wait no longer.
    virtual void onWaitBegan() {}
    virtual void onWaitEnded() {}

    virtual void onServerTime(int64_t /*unixSeconds*/) {}
    virtual void onServerError(const proto::SCErrorMsg&) {}
};

} // namespace brim
