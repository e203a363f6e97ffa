#pragma once

#include "app/net/Listening.h"
#include "app/services/account/portalAnswers.h"
#include "platform/base/Scheduler.h"

namespace brim {

namespace proto {
struct SCAccountBannedNotice;
struct SCUserData;
} // namespace proto

/// The second half of the login, from the portal's account answer on: it preloads behind the bar, tries the game
/// servers in turn, takes the player's record, and leaves for the main scene or the opening story.
class GameLogin final : public Listening<> {
public:
    /// `onNoServer` runs if the answer names no server at all.
    GameLogin(AccountAnswer accountInfo, Callback<void()> onNoServer);

private:
    void load();
    void connectToGameServer();
    void onGameServerConnected();
    void onAnswerOverdue();
    void handleSCUserData(const proto::SCUserData& answer);
    void handleBan(const proto::SCAccountBannedNotice& ban);

    AccountAnswer _accountInfo;
    Callback<void()> _onNoServer;
    TimerId _preload{};
    TimerId _watchdog{};
    bool _isGetUserData = false;
    bool _isBanned = false;
};

} // namespace brim
