#include "app/routes/rewards.h"
#include "tools/drive/Openable.h"

namespace brim::drive {

OPENABLE(DailyRewardConfirmLayer);
OPENABLE(DailyRewardInfoLayer);
OPENABLE(DailyRewardLayer);
OPENABLE(GetRewardAnimationLayer);

} // namespace brim::drive
