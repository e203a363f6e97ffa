#pragma once

#include <memory>

#include "platform/base/Current.h"
#include "platform/base/Owner.h"

namespace brim {

class SyncTable;

namespace proto {
struct SCUserData;
}

/// Keeps the player's record and the feature managers equal to the server's, from the login on.
class PlayerSync : public Owner, public Current<PlayerSync> {
public:
    PlayerSync();
    ~PlayerSync() override;

    /// Starts to listen to the server's changes and pushes. A second call replaces the first.
    void registerEvent();
    /// Takes the login record in, and hands each of its parts to its manager.
    void initPlayerData(proto::SCUserData login);
    /// Asks for the list of kingdoms.
    void sendRequestServer();

private:
    std::unique_ptr<SyncTable> _table;
};

inline PlayerSync& playerSync() {
    return PlayerSync::current();
}

} // namespace brim
