/*
 * Marks as openable the fleet's information, battle preparation, repair and ship dismissal
 * screens.
 */
#include "app/routes/fleet.h"
#include "app/routes/buildings.h"
#include "tools/drive/Openable.h"

namespace brim::drive {

OPENABLE(BattlePrepareLayer);
OPENABLE(BuildingRepairLayer);
OPENABLE(FleetInfoDetailLayer);
OPENABLE(FleetInfoLayer);
OPENABLE(ShipDismissView);

} // namespace brim::drive
