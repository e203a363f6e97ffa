/*
 * Marks the city's buff screen and buff list as openable.
 */
#include "app/routes/buffs.h"
#include "app/routes/buildings.h"
#include "tools/drive/Openable.h"

namespace brim::drive {

OPENABLE(CityBuffLayer);
OPENABLE(CityBuffListLayer);

} // namespace brim::drive
