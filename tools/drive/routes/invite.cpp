/*
 * Marks InviteMain as openable, with its route taken from the rewards header.
 */
#include "app/routes/rewards.h"
#include "tools/drive/Openable.h"

namespace brim::drive {

OPENABLE(InviteMain);

} // namespace brim::drive
