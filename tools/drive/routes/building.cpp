/*
 * Marks as openable the building screens for information, upgrades and speeding up, and those
 * shown for locked buildings.
 */
#include "app/routes/buildings.h"
#include "app/routes/city.h"
#include "tools/drive/Openable.h"

namespace brim::drive {

OPENABLE(AccerateView);
OPENABLE(ArmoryLockLayer);
OPENABLE(BuildingInfoMenuView);
OPENABLE(BuildingInfoView);
OPENABLE(BuildingUpgradeMenuView);
OPENABLE(MerchantLock);
OPENABLE(ResStationLayer);
OPENABLE(TelePortLockLayer);
OPENABLE(WorkShopLockView);

} // namespace brim::drive
