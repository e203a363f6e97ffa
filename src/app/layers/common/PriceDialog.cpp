/*
 * Gives the buying dialogs their shared payment: one stored price is shown, coloured by what the
 * player can afford, and charged on confirmation.
 */
#include "app/layers/common/PriceDialog.h"

#include "app/data/player/PlayerinfoMgr.h"
#include "app/data/player/credits.h"
#include "app/routes/player.h"
#include "app/util/numbers.h"
#include "platform/layout/Layouts.h"

namespace brim {

void PriceDialog::initDialog(std::string_view layout, Callback<void()> spend) {
    initUI(layout);
    closeOnTap("Panel_bg");
    // The price is read at the tap, so the latest setPrice counts.
    onTap("Button_confirm", [this, spend] { utils::costDiamond(_price, spend); });
    // Setting the same price again only renews its colour.
    listen(event::REFRESH_DIAMOND, [this] { setPrice(_price); });
}

void PriceDialog::setPrice(double price) {
    _price = price;
    setText("Text_price", utils::thousands(price), playerinfoMgr().basic().nRMB >= price ? "text" : "short");
}

} // namespace brim
