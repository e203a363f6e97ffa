#pragma once

#include "devserver/core/Player.h"

namespace brim::server {

/// What a member learns of his alliance's territory at login and when he comes into an alliance: the cards, the flags,
/// the alarms and the super mines, and the buildings back on a map that the server has drawn afresh. Nothing without an
/// alliance.
void tellTerritory(Player& player);

} // namespace brim::server
