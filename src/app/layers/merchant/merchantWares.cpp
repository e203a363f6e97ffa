/*
 * Draws a merchant's ware into widgets that the caller supplies, and answers whether the player
 * can pay for it. The ware's grade picks its pictures from the config tables, and its currency
 * picks both the purse to check and the price panel to show. No state is kept here between calls,
 * so the same widgets can be drawn again with another ware.
 */
#include "app/layers/merchant/merchantWares.h"

#include "app/config/ui/shops.h"
#include "app/data/player/PlayerinfoMgr.h"
#include "app/rules/merchant.h"
#include "app/ui/components/ItemTile.h"
#include "app/util/numbers.h"
#include "platform/action/actions.h"
#include "platform/layout/Layouts.h"
#include "platform/widget/Button.h"
#include "protocol/ProtocolConst.h"
#include "tables/items_Item.h"

namespace brim::merchant {
namespace {

using namespace uiConfig;

constexpr int kHaloPulse = 1, kGlowPulse = 2;

// Stopping the tagged action first keeps a redraw from stacking a second loop, and the reset to
// opaque clears whatever opacity the old one stopped at.
void pulse(Node& node, int tag, Seconds out, double opacity, double outRate, Seconds in, double inRate) {
    node.stopAction(tag);
    node.setOpacity(kOpaque);
    node.runAction(act::forever(act::sequence(act::fadeTo(out, opacity, ease::out(outRate)),
                                              act::fadeTo(in, kOpaque, ease::in(inRate)))),
                   tag);
}

} // namespace

bool isCredits(const proto::SMShopItem& ware) {
    return ware.nResType == ProtocolConst::GAME_RESOURCE_TYPE_RMB;
}

int64_t heldFor(const proto::SMShopItem& ware) {
    // Credits are kept in the basic record, apart from the resources.
    if (isCredits(ware))
        return playerinfoMgr().basic().nRMB;
    return playerinfoMgr().resource(ware.nResType).nValue;
}

bool canPay(const proto::SMShopItem& ware) {
    return rules::canAfford(heldFor(ware), ware.nPrice);
}

void showHalo(WidgetsOf frame, int grade) {
    Node& halo = frame.node("Image_halo");
    const std::string_view picture = haloQuity[grade];
    halo.setVisible(!picture.empty());
    // A grade without a picture has no halo; its pulse is ended too, or it would go on running on
    // the hidden node.
    if (picture.empty())
        return halo.stopAction(kHaloPulse);
    frame.setImage("Image_halo", picture);
    pulse(halo, kHaloPulse, 1s, 75, 0.5, 1s, 2);
}

void hideHalo(WidgetsOf frame) {
    frame.node("Image_halo").stopAction(kHaloPulse);
    frame.setShown("Image_halo", false);
}

bool drawWare(WidgetsOf frame, const proto::SMShopItem& ware) {
    const auto* item = table::items_Item::find(ware.nItemID);
    if (!item)
        return false;
    frame.root().get<ItemTile>("Tile_item").showItem(item->id());
    // A grade whose plate entry is empty borrows the plate of grade 1.
    frame.setImage("Image_plate",
                   smShopRectQuity[ware.nQuanlity].empty() ? smShopRectQuity[1] : smShopRectQuity[ware.nQuanlity]);
    showHalo(frame, ware.nQuanlity);
    Node& glow = frame.node("Image_glow");
    const std::string_view border = guangyunQuity[ware.nQuanlity];
    glow.setVisible(!border.empty());
    if (border.empty()) {
        glow.stopAction(kGlowPulse);
    } else {
        frame.setImage("Image_glow", border);
        pulse(glow, kGlowPulse, 0.5s, 125, 0.5, 0.5s, 1);
    }
    return true;
}

void showPrice(WidgetsOf button, const proto::SMShopItem& ware) {
    const bool credits = isCredits(ware);
    // Amber is for credits alone.
    dynamic_cast<Button&>(button.root()).setFrame(credits ? "button_premium.png" : "button_secondary.png");
    button.setShown("Panel_credits", credits);
    button.setShown("Panel_resource", !credits);
    if (credits) {
        button.setText("Text_price", utils::thousands(ware.nPrice));
        button.setText("Text_before", utils::thousands(ware.nBfPrice));
        // A former price of 120 shows beside a price of 100; one of 100 or less stays hidden.
        button.setShown("Panel_before", ware.nBfPrice > ware.nPrice);
    } else {
        button.setText("Text_resprice", utils::thousands(ware.nPrice));
        button.setImage("Image_currency", resPng[ware.nResType]);
    }
    colourPrice(button, ware);
}

// Touches the colour alone, so the stall and the dialog can call it every frame while the texts
// stay as showPrice wrote them.
void colourPrice(WidgetsOf button, const proto::SMShopItem& ware) {
    const bool credits = isCredits(ware);
    const Color affordable = credits ? themeColor("premiumText") : canBuyColor;
    button.text(credits ? "Text_price" : "Text_resprice").setTextColor(canPay(ware) ? affordable : canotBuyColor);
}

} // namespace brim::merchant
