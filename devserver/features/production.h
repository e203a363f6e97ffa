#pragma once

#include "devserver/core/Player.h"

namespace brim::server {

/// Has `collect` answer `CSBdRejoinReq` for a building that makes something other than ships.
void onCollect(int slot, void (*collect)(Player&));

/// The power of that many ships or defence facilities of one row, in whole points, as the table keeps it in
/// thousandths; 0 for an unknown row.
int64_t powerOfShips(int shipId, int64_t count);

} // namespace brim::server
