/*
 * Two dialogs that buy from the alliance store with honor or stock it with the alliance's points.
 * The first sets the count and itself sends a request for one piece; for more it opens the second,
 * which shows the total and sends the request. Both listen for the purchase answer, so after a
 * purchase made in the second, the first still plays the sound, the flying item and the hint. Each
 * looks the offer up by its row id and closes at once when the row or its item is missing.
 */
#include "app/config/ui/rewards.h"
#include "app/data/alliance/UnionMgr.h"
#include "app/data/player/PlayerinfoMgr.h"
#include "app/layers/common/purchaseShow.h"
#include "app/routes/alliance.h"
#include "app/ui/BasicLayer.h"
#include "app/ui/components/ItemTile.h"
#include "app/ui/components/QuantityPicker.h"
#include "app/util/numbers.h"
#include "framework/Audio.h"
#include "platform/action/actions.h"
#include "protocol/alliance.h"
#include "protocol/connection.h"
#include "tables/alliance_store_Store.h"
#include "tables/items_Item.h"

namespace brim {

using namespace uiConfig;

namespace {

UnionMgr::BuyKind kindOf(bool isHonor) {
    return isHonor ? UnionMgr::BuyKind::BuyWithHonor : UnionMgr::BuyKind::StockWithPoints;
}

/// The price's currency: honor to buy, the alliance's points to stock.
void showCurrency(WidgetsOf widgets, bool isHonor) {
    widgets.setShown("Image_alliancehonor", isHonor);
    widgets.setShown("Image_alliancescore", !isHonor);
}

} // namespace

/// How many of a row of the alliance store to stock with the alliance's points, or to buy with honor, never more than
/// the store holds. They pay in no credits, so no credits store is offered.
class BuyUnionConfirmLayer final : public BasicLayer {
public:
    void open(const route::BuyUnionConfirmLayer& route) {
        _offer = unionMgr().findOffer(route.storeRow);
        if (!_offer || !_offer->item)
            return close();
        _isHonor = route.isHonor;
        initUI("ui/Layer/alliance_store_buy");
        closeOnTap("Panel_bg");
        if (!_isHonor)
            setText("Text_title", getText("alliance_store_stock_title"));
        purchaseShow::showItem(*this, *_offer->item);
        showCurrency(layout(), _isHonor);

        // The balance as it stands when the dialog opens.
        const int balance = _isHonor ? playerinfoMgr().basic().nGangHonor
                                     : (unionMgr().ganginfo() ? unionMgr().ganginfo()->nGangPoint : 0);
        setText("Text_balance_caption", getText(_isHonor ? "alliance_store_honor_balance" : "alliance_store_points"));
        setImage("Image_balance", _isHonor ? "icon_alliance_honor.png" : "icon_alliance_points.png");
        setText("Text_balance", utils::thousands(balance));
        // The price counts as at least 1, so a row priced 0 cannot cause a division by zero. With
        // a balance of 950 and a price of 300 the limit is 3; a stock of 2 then lowers it to 2. A
        // route without a stock leaves the balance as the only limit.
        int64_t most = balance / std::max(_offer->row->store_item_price(), 1);
        if (route.stock)
            most = std::min<int64_t>(most, *route.stock);
        // The limit never falls below 1, even when the balance covers none.
        picker().setLimits({.most = std::max<int64_t>(most, 1), .sliderRounding = Slider::Rounding::Up});
        picker().setOnChange(bind([this] { showTotal(); }));
        // Called once by hand, so the price is filled in without waiting for the player to change
        // the count.
        showTotal();

        onTap("Button_confirm", [this] { buy(); });
        listen<proto::SCGangShopBuyResp>([this] { onBought(); });
    }

private:
    QuantityPicker& picker() const { return get<QuantityPicker>("Picker_count"); }
    ItemTile& tile() const { return get<ItemTile>("Tile_item"); }

    void showTotal() {
        setText("Text_price",
                utils::thousands(static_cast<double>(picker().value() * _offer->row->store_item_price())));
    }

    /// One request until its answer, or until the server refuses it.
    void buy() {
        if (_isWaiting)
            return;
        // Kept in a member because onBought needs it for the hint, also when the second dialog
        // sent the request.
        _finalCount = static_cast<int>(picker().value());
        // _isWaiting stays false on this path, so the button still works if the player backs out
        // of the second dialog.
        if (_finalCount > 1) {
            UIMgr().pushView(route::BuyUnionConfirmAgainView{
                .storeRow = _offer->row->id(), .count = _finalCount, .isHonor = _isHonor});
            return;
        }
        _isWaiting = true;
        widget("Button_confirm").setEnabled(false);
        // The handler does not look at what the error is about: any that reaches it ends the
        // waiting and gives the button back.
        listen<proto::SCErrorMsg>([this] {
            _isWaiting = false;
            widget("Button_confirm").setEnabled(true);
        });
        unionMgr().buyShop(_offer->row->id(), kindOf(_isHonor), 1);
    }

    void onBought() {
        // The handler takes no account of the answer's content, so this flag is what keeps a
        // second answer from repeating the effects.
        if (_isDone)
            return;
        _isDone = true;
        audio().playSound("sound/common_buyitem.wav");
        purchaseShow::flyItem(*this, tile(), act::delay(itemPropertyBuyConfirmDelayTime));
        // Only the panel is hidden and the layer is not closed here, because the flying item and
        // the hint are both given this layer to work on.
        setShown("Panel_root", false);
        purchaseShow::showHint(*this, _offer->item->name(), _finalCount);
    }

    // Points to the manager's offer and is not a copy. It is null until open has looked up the
    // row; the handlers are set only after that check, so they use it untested.
    const StoreOffer* _offer = nullptr;
    bool _isHonor = false;
    int _finalCount = 0;
    bool _isWaiting = false;
    bool _isDone = false;
};
REGISTER_VIEW(BuyUnionConfirmLayer);

/// Asks once more before more than one is stocked or bought, and stays until the server has answered.
class BuyUnionConfirmAgainView final : public BasicLayer {
public:
    void open(const route::BuyUnionConfirmAgainView& route) {
        const StoreOffer* offer = unionMgr().findOffer(route.storeRow);
        if (!offer || !offer->item)
            return close();
        initUI("ui/Layer/alliance_store_buy_again");
        closeOnTap("Panel_bg");
        get<ItemTile>("Tile_item").showItem(offer->item->id(), route.count);
        setText("Text_message", getText("BuyConfirmContentTips", offer->item->name(), route.count));
        setText("Text_price", utils::thousands(static_cast<double>(offer->row->store_item_price()) * route.count));
        showCurrency(layout(), route.isHonor);
        onTap("Button_now", [this, route] {
            // The exchange sets the flag and returns its old value, so a second tap finds true and
            // sends nothing until an error clears it.
            if (std::exchange(_isWaiting, true))
                return;
            widget("Button_now").setEnabled(false);
            unionMgr().buyShop(route.storeRow, kindOf(route.isHonor), route.count);
        });
        listen<proto::SCErrorMsg>([this] {
            _isWaiting = false;
            widget("Button_now").setEnabled(true);
        });
        listen<proto::SCGangShopBuyResp>([this] { close(); });
    }

private:
    bool _isWaiting = false;
};
REGISTER_VIEW(BuyUnionConfirmAgainView);

} // namespace brim
