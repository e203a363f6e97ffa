#pragma once

#include <string>

#include "devserver/core/Player.h"

namespace brim::server {

/// Another player's attack lands on the player's base from that tile: his ships at home and his guests meet it, and
/// the battle report comes by mail.
void strikeBase(Player& player, int battle, const std::string& attacker, int from);

} // namespace brim::server
