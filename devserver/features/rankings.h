#pragma once

// The kingdom's rankings, for the features that feed them.

#include "devserver/core/Player.h"

namespace brim::server {

/// Counts a salute to the statue whose map object is `statueId` for the alliance that holds it, today and in all,
/// and tells the player. Refused for a statue that no alliance holds.
void creditSalute(Player& player, int statueId);

} // namespace brim::server
