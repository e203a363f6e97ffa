#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "devserver/core/Player.h"
#include "protocol/records/SIcon.h"

namespace brim::server {

/// Another player's attack lands on the player's base from that tile: his ships at home and his guests meet it, and
/// the battle report comes by mail.
void strikeBase(Player& player, int battle, const std::string& attacker, int from);

/// How many more ships the base of one of the staged allies at that tile takes in as reinforcements, none without an
/// embassy; nothing is known of other bases.
std::optional<int> reinforcementRoomAt(Player& player, int tileId);

/// One of the player's allies, who lead and join rallies and stand in the alliance's buildings.
struct StagedAlly {
    std::string name;
    int pid = 0;
    proto::SIcon icon;
    /// Ship type and count.
    std::vector<std::pair<int, int>> ships;
};
/// The allies' bases beside the player's, in his alliance, where they are not on the map yet.
void settleAllies(Player& player);
/// The ally of that number, any number from 0: the five allies in turn, with fleets that differ from one to the next.
StagedAlly stagedAlly(Player& player, int number);

} // namespace brim::server
