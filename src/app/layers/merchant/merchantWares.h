#pragma once

#include "app/ui/WidgetsOf.h"
#include "protocol/records/SMShopItem.h"

// What the merchant's stall and its purchase share: how a ware is drawn, and whether it can be paid.
namespace brim::merchant {

/// What the player holds of the currency that a ware is priced in: credits, or a resource.
int64_t heldFor(const proto::SMShopItem& ware);
bool canPay(const proto::SMShopItem& ware);
bool isCredits(const proto::SMShopItem& ware);

/// Fills a ware's frame: its item, the plate, halo and glow of its grade with their pulses. Unknown items leave the
/// frame as it was, and answer false.
bool drawWare(WidgetsOf frame, const proto::SMShopItem& ware);
/// Stops and hides the halo, as a turning slot has it.
void hideHalo(WidgetsOf frame);
void showHalo(WidgetsOf frame, int grade);

/// Its price on the button that buys it, in the currency's colours: white or red for a resource, and for credits the
/// premium text or red. The price before the discount shows beside a price in credits.
void showPrice(WidgetsOf button, const proto::SMShopItem& ware);
void colourPrice(WidgetsOf button, const proto::SMShopItem& ware);

} // namespace brim::merchant
