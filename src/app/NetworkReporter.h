#pragma once

#include "app/net/NetworkDelegate.h"
#include "platform/base/Owner.h"

namespace brim {

/// Joins the network client to the rest of the game: it shows what the client reports, and tells it of the guide, the
/// login scene and the app's time in the background.
class NetworkReporter final : public NetworkDelegate, public Owner {
public:
    NetworkReporter();

    bool isGuideOver() const override;
    bool isInLoginScene() const override;
    void onConnecting(const ServerAddress& server) override;
    void onConnected(const ServerAddress& server) override;
    void onConnectionFailed() override;
    void onConnectionLostInBackground() override;
    void onWaitBegan() override;
    void onWaitEnded() override;
    void onServerTime(int64_t unixSeconds) override;
    void onServerError(const proto::SCErrorMsg& error) override;

private:
    bool isLoginLost(const proto::SCErrorMsg& error) const;

    /// Once the player has been told that the login is lost, the game is on its way to start again.
    bool _isLoginLostTold = false;
};

} // namespace brim
