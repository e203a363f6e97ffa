/*
 * Marks as openable the training and trap production screens, and two more about buildings.
 */
#include "app/routes/buildings.h"
#include "tools/drive/Openable.h"

namespace brim::drive {

OPENABLE(BuildTraining);
OPENABLE(CityRebuildConfirmView);
OPENABLE(CommandcenterBaseinfo);
OPENABLE(TrapProduceLayer);

} // namespace brim::drive
