#pragma once

#include "devserver/core/Player.h"

namespace brim::server {

/// Has `collect` answer `CSBdRejoinReq` for a building that makes something other than ships.
void onCollect(int slot, void (*collect)(Player&));

} // namespace brim::server
