/*
 * Marks as openable the benefit screens and the daily reward ones, with the reward animation.
 */
#include "app/routes/benefit.h"
#include "app/routes/rewards.h"
#include "tools/drive/Openable.h"

namespace brim::drive {

OPENABLE(BenefitInfo);
OPENABLE(DailyRewardConfirmLayer);
OPENABLE(DailyRewardInfoLayer);
OPENABLE(DailyRewardLayer);
OPENABLE(GetRewardAnimationLayer);
OPENABLE(MainBenefit);

} // namespace brim::drive
