/*
 * Marks the main city as openable, the sole route here.
 */
#include "app/routes/city.h"

#include "tools/drive/Openable.h"

namespace brim::drive {

OPENABLE(MainCityLayer);

} // namespace brim::drive
