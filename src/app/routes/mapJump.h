#pragma once

#include <optional>

#include "app/util/ServerGrid.h"
#include "app/util/tiles.h"

namespace brim::utils {

/// Shows a tile on the world map, opening the map if need be: with the tile's menu, or with an alliance building of
/// `buildType` to be placed there.
void gotoResMapPos(Tile tile, std::optional<int> buildType = {});

/// Whether the map shows another kingdom than the player's own.
bool isInOtherServer();

/// A kingdom's cell on the map of kingdoms. Asking before the list has come is reported.
std::optional<ServerGrid::Cell> getRowAndCol(int serverId, int playerId);

} // namespace brim::utils
