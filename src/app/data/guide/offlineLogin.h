#pragma once

#include <optional>

#include "protocol/player.h"

// How a login starts the guide, which then plays without a server.
namespace brim {

/// Writes the player's name into the scripted messages that show it, and keeps the language of his account.
void nameGuidePlayer(const proto::PlayerBasicInfo& player);
/// Once the record is in: the scripted aliens, and the tasks as they stand at the guide's sequence.
void feedGuideOpening();

namespace utils {

/// The scripted record for the saved guide step; nothing when the server's record is to be used.
std::optional<proto::SCUserData> getUserData();

} // namespace utils
} // namespace brim
