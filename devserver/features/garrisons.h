#pragma once

#include <optional>
#include <vector>

#include "devserver/core/Player.h"
#include "protocol/records/RallyIngUnit.h"

namespace brim::server {

/// Whether a reinforcement may stand on the tile: the alliance's own castle or flag, or the throne or a turret that
/// the alliance holds.
bool isGarrisonSite(Player& player, int tileId);

/// The tile of an alliance's castle, if one stands.
std::optional<int> castleOf(Player& player, int gangID);

/// The troops that stand in the building on that tile, as a side of a battle lists its members.
std::vector<proto::RallyIngUnit> garrisonMembers(Player& player, int tileId);

/// The player's troop has come to stand in the building on that tile: the client hears of the whole garrison.
void troopStationed(Player& player, int tileId);
/// It has left: the client hears that it left, then of the garrison without it.
void troopLeftGarrison(Player& player, int tileId, int troopId);

/// The building has gone from the map: the troops that stood in it fly home.
void garrisonLost(Player& player, int tileId);

} // namespace brim::server
