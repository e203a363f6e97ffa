#include "app/routes/benefit.h"
#include "tools/drive/Openable.h"

namespace brim::drive {

OPENABLE(ActivityCenterLayer);

} // namespace brim::drive
