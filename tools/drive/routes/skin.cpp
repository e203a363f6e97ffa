/*
 * Marks the city's skin screen as openable, the sole route here.
 */
#include "app/routes/skin.h"
#include "tools/drive/Openable.h"

namespace brim::drive {

OPENABLE(MainCitySkin);

} // namespace brim::drive
