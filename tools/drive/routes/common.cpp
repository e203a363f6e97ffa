/*
 * Marks as openable the shared screens for awards and rewards, and the family of purchase
 * confirmations that other features use.
 */
#include "app/routes/common.h"

#include "app/routes/rewards.h"
#include "tools/drive/Openable.h"

namespace brim::drive {

OPENABLE(AwardView);
OPENABLE(BuyConfirmAgainView);
OPENABLE(BuyConfirmCDCreditLayer);
OPENABLE(BuyConfirmCommonView);
OPENABLE(BuyConfirmLayer);
OPENABLE(BuyConfirmSwishingView);
OPENABLE(RewardBoxLayer);
OPENABLE(RewardView);

} // namespace brim::drive
