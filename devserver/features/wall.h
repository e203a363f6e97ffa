#pragma once

#include "devserver/core/Player.h"

namespace brim::server {

/// Sets the base on fire, unless it burns already. Answers the seconds that it still burns.
int setBaseOnFire(Player& player);

} // namespace brim::server
