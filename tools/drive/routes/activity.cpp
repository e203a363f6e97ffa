/*
 * Marks the activity centre, its event monster and two reward screens as openable by the driver.
 */
#include "app/routes/activity.h"
#include "app/routes/benefit.h"
#include "tools/drive/Openable.h"

namespace brim::drive {

OPENABLE(ActivityCenterLayer);
OPENABLE(ActivityEventMonster);
OPENABLE(ActivityRankRewardView);
OPENABLE(ActivityUnionRewardLayer);

} // namespace brim::drive
