#pragma once

#include "devserver/core/Player.h"
#include "protocol/records/RMap_LoadInfo.h"

namespace brim::server {

/// The lines of the marches that the player may see from this tile, as they stand now, for a full answer.
void addMarchesInView(Player& player, int centre, bool (*isInView)(int centre, int tileId), proto::RMap_LoadInfo& info);

} // namespace brim::server
