/*
 * Fills two tabs of the store from the player's data: the credit bundles and the daily sales with
 * their free box. Both refresh methods run once in `open()` and again on their events, so they
 * must bear being repeated on the same nodes. Texts and states are set anew each time, while the
 * handlers and animations of the daily tab are guarded by `_wiredSales`, `_isBoxWired` and
 * `_isBoxPlaying`. Purchases go to `iapManager()` and the free box to the server; the screen
 * changes when the data does, not at the tap.
 */
#include "app/layers/store/EarnCreditLayer.h"

#include "app/config/text.h"
#include "app/data/player/PlayerinfoMgr.h"
#include "app/data/store/MonthCardMgr.h"
#include "app/layers/store/storeViews.h"
#include "app/net/NetworkManager.h"
#include "app/routes/store.h"
#include "app/services/purchase/IapManager.h"
#include "app/ui/WidgetsOf.h"
#include "app/ui/components/Badge.h"
#include "app/ui/components/Tabs.h"
#include "app/ui/overlays.h"
#include "app/util/numbers.h"
#include "platform/action/actions.h"
#include "platform/widget/Button.h"
#include "protocol/benefit.h"
#include "protocol/store.h"
#include "tables/productid_data.h"

// The credit bundles on their shelves, and the daily sales with the free box.
namespace brim {
namespace {

using Product = table::productid_data;

// The order counts: entry 0 fills `Panel_dailysale1`, and so on. The same strings are the keys in
// the product table and in the player's daily list.
constexpr std::string_view kDailySales[] = {"dailysale1", "dailysale2", "dailysale3"};

} // namespace

// Credit bundles.

void EarnCreditLayer::refreshShop() {
    // Pairs of pointers into the product table and the player's list, used within this call and
    // not kept, as the list may change afterwards.
    std::vector<std::pair<const Product*, const proto::NewShopSellItem*>> bundles;
    for (const auto& [key, bundle] : playerinfoMgr().itemRmbList)
        if (const Product* product = Product::find(bundle.sId))
            bundles.emplace_back(product, &bundle);
    std::ranges::stable_sort(bundles, {}, [](const auto& bundle) { return bundle.first->Grade(); });
    // The layout has six shelves. With four bundles, shelves 4 and 5 are hidden; bundles past the
    // sixth in order of `Grade` are not shown.
    for (size_t shelf = 0; shelf < 6; ++shelf) {
        Node& panel = node(fmt::format("Panel_shelf{}", shelf));
        panel.setVisible(shelf < bundles.size());
        if (shelf >= bundles.size())
            continue;
        const auto [product, bundle] = bundles[shelf];
        WidgetsOf widgets(panel);
        // The bonus is for a first purchase: it shows while the bundle has not been bought and its
        // `Plus` is above 0.
        const bool hasBonus = bundle->nBuyed == 0 && product->Plus() > 0;
        widgets.setShown("Text_feature", hasBonus);
        widgets.setShown("Text_bonus_num", hasBonus);
        widgets.setText("Text_bonus_num", getText("main_earn_credits_bonus", utils::thousands(product->Plus())));
        widgets.setText("Text_title", utils::thousands(product->Credits()));
        WidgetsOf(widgets.node("Button_buy")).setText("Text_title", store::priceOf(*product, {.isSpaced = false}));
        // Set again at every refresh, because a shelf may hold another bundle than before. The key
        // is copied, so the handler does not lean on the list.
        widgets.setOnTap("Button_buy", bind([key = std::string(product->id())] {
                             if (const Product* bought = Product::find(key))
                                 iapManager().purchase(*bought);
                         }));
    }
}

// Daily sales and the free box.

void EarnCreditLayer::doPanelDailySale() {
    for (size_t sale = 0; sale < std::size(kDailySales); ++sale) {
        const std::string key(kDailySales[sale]);
        Node& panelNode = node(fmt::format("Panel_dailysale{}", sale + 1));
        const proto::NewShopDailyItem* entry = monthCardMgr().findDailySale(key);
        const Product* product = Product::find(key);
        // A sale needs both an entry in the player's list and a product row; without either its
        // panel is hidden and the rest is skipped.
        panelNode.setVisible(entry && product);
        if (!entry || !product)
            continue;
        WidgetsOf panel(panelNode);
        // `insert` reports true just the first time a key is seen, so the handlers are set once
        // and the turning light is not started again on top of itself at later refreshes.
        if (_wiredSales.insert(key).second) {
            dynamic_cast<Widget&>(panelNode).setOnClick(
                bind([key] { UIMgr().pushView(route::DailySaleInfo{.key = key}); }));
            utils::roateBall(panel.node("Panel_box").get("Image_bg"));
            panel.setOnTap("Button_buy", bind([key] {
                               if (const Product* bought = Product::find(key))
                                   iapManager().purchase(*bought);
                           }));
        }
        panel.setText("Text_title", product->Product_title());
        const auto counts = product->Inum();
        panel.setText("Text_des0", getText(product->Product_desKey(), counts.empty() ? 0 : counts.front()));
        panel.setText("Text_des1", getText("productid_value_dailysale", product->Ratio()));
        auto& buy = panel.button("Button_buy");
        WidgetsOf(buy).setText("Text_title", store::priceOf(*product, {}));
        // Both are set in either direction, so a sale that can be bought again after a reset gets
        // its button back.
        buy.setGrey(entry->nBuyed != 0);
        buy.setTouchEnabled(entry->nBuyed == 0);
    }

    const bool isTaken = playerinfoMgr().playerData.stNewShop.nRewardReceived == 1;
    // Badge 3 belongs to the daily sales, the fourth entry of `kLists` in `EarnCreditLayer.cpp`.
    get<Tabs>("Panel_button").badge(3).setAlert(!isTaken);
    WidgetsOf box(node("Panel_show"));
    Node& picture = box.node("Image_box");
    box.setImage("Image_box", isTaken ? "sd_xtb02b.png" : "sd_xtb02a.png");
    picture.setGrey(isTaken);
    box.setShown("Image_hint", !isTaken);
    box.setText("Text_des0_0", getText(isTaken ? "main_earn_credits_34" : "reward_box_1"));
    // The chest takes the tap, and so does the rest of its row.
    for (auto* button : {&dynamic_cast<Widget&>(box.node("Panel_box")), &dynamic_cast<Widget&>(box.root())}) {
        button->setTouchEnabled(!isTaken);
        // The tap just sends the request. The box turns to taken when the answer reaches the
        // listener in `open()`, which sets `nRewardReceived` and calls this method again.
        if (!_isBoxWired)
            button->setOnClick(bind([] { networkManager().send2Socket(proto::CSDailyRewardReq{.nOK = 1}); }));
    }
    // Set after the loop and not inside it, otherwise the second widget would be left without its
    // handler.
    _isBoxWired = true;
    Node& glow = box.node("Image_glow");
    glow.setVisible(!isTaken);
    if (isTaken) {
        picture.stopAllActions();
        glow.stopAllActions();
        _isBoxPlaying = false;
    } else if (!std::exchange(_isBoxPlaying, true)) {
        utils::roateBall(glow);
        constexpr Seconds kHop = 0.35s;
        // One round lasts 1.9 seconds: a wait of 1.2, then 0.35 up by 8 and 0.35 down by 8, ending
        // where it began.
        picture.runAction(act::forever(act::sequence(act::delay(1.2s), act::moveBy(kHop, {0, 8}, ease::out(2)),
                                                     act::moveBy(kHop, {0, -8}, ease::in(2)))));
    }
}

} // namespace brim
