/*
 * Marks as openable the screens for holding, using and buying items, with the shop, the wishing
 * screen and the two payment successes.
 */
#include "app/routes/buildings.h"
#include "app/routes/item.h"
#include "app/routes/store.h"
#include "tools/drive/Openable.h"

namespace brim::drive {

OPENABLE(PackageLayer);
OPENABLE(UseItemLayer);
OPENABLE(UseSingleItemLayer);
OPENABLE(UseSuccessLayer);
OPENABLE(BuyItemListLayer);
OPENABLE(PaySuccessView);
OPENABLE(PayCreditSuccessView);
OPENABLE(SmShopLayer);
OPENABLE(BuySmConfirmLayer);
OPENABLE(WishingLayer);

} // namespace brim::drive
