/*
 * Marks as openable the alliance's territory screen and those of its buildings, flag and
 * supermine.
 */
#include "app/routes/territory.h"
#include "app/routes/allianceLife.h"
#include "tools/drive/Openable.h"

namespace brim::drive {

OPENABLE(UnionTerritoryLayer);
OPENABLE(AllianceBuildingInfoView);
OPENABLE(AllianceBuildingFlagView);
OPENABLE(AllianceSupermineView);

} // namespace brim::drive
