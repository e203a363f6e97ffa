/*
 * Marks the alien siege's activity, reward and ranking screens as openable, with the reward help.
 */
#include "app/routes/siege.h"

#include "tools/drive/Openable.h"

namespace brim::drive {

OPENABLE(ActivityCenterAlienSiegeLayer);
OPENABLE(ActivityCenterAlienSiegeRewardLayer);
OPENABLE(ActivityRewardHelpInfoLayer);
OPENABLE(AlienSiegeUnionRankView);
OPENABLE(AlienSiegeIndierRankView);

} // namespace brim::drive
