#pragma once

#include "devserver/core/Player.h"

namespace brim::server {

/// Tells the client of a super mine of the territory whose gatherers, state or reserves have changed.
void tellSuperMine(Player& player, int tileId);

} // namespace brim::server
