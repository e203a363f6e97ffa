/*
 * Marks the workshop's screen as openable, the sole route here.
 */
#include "app/routes/buildings.h"
#include "tools/drive/Openable.h"

namespace brim::drive {

OPENABLE(WorkShopLayer);

} // namespace brim::drive
