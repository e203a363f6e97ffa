#pragma once

#include <optional>
#include <string>

#include "devserver/core/Player.h"

namespace brim::server {

/// Another player's attack lands on the player's base from that tile: his ships at home and his guests meet it, and
/// the battle report comes by mail.
void strikeBase(Player& player, int battle, const std::string& attacker, int from);

/// How many more ships the base of one of the staged allies at that tile takes in as reinforcements, none without an
/// embassy; nothing is known of other bases.
std::optional<int> reinforcementRoomAt(Player& player, int tileId);

} // namespace brim::server
