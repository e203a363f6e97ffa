/*
 * Marks as openable the store's product, credit, daily sale and purchase screens.
 */
#include "app/routes/store.h"
#include "tools/drive/Openable.h"

namespace brim::drive {

OPENABLE(EarnCreditLayer);
OPENABLE(ProductPopupView);
OPENABLE(ProductMonthCardView);
OPENABLE(DailySaleInfo);
OPENABLE(CMulativePurchaseLayer);
OPENABLE(BuyRobotTimeView);

} // namespace brim::drive
