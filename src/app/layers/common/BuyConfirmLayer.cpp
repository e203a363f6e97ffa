/*
 * Lets the player pick how many of an item to buy, keeps the total in step with the picker, and
 * sees the purchase off. Confirming either asks again, for more than one, or sends the order. The
 * dialog then stays open until the server's answer starts the flight, the sound and the hint, and
 * the end of the flight closes it. Whether a shop button's position was given decides both the
 * kind of order and where the item flies.
 */
#include "app/config/ui/rewards.h"
#include "app/data/item/ItemMgr.h"
#include "app/data/player/PlayerinfoMgr.h"
#include "app/layers/common/PriceDialog.h"
#include "app/layers/common/purchaseShow.h"
#include "app/routes/common.h"
#include "app/ui/components/ItemTile.h"
#include "app/ui/components/QuantityPicker.h"
#include "framework/Audio.h"
#include "platform/action/actions.h"
#include "protocol/item.h"
#include "tables/items_Item.h"

namespace brim {

using namespace uiConfig;

/// Buys a quantity of one item, which then flies to the bag.
class BuyConfirmLayer final : public PriceDialog {
public:
    void open(const route::BuyConfirmLayer& route) {
        _item = &table::items_Item::get(route.itemId);
        _shopButton = route.shopButton;
        initDialog("ui/Layer/buy_confirm", bind([this] { buy(); }));
        purchaseShow::showItem(*this, *_item);

        picker().setLimits({.most = mostToBuy(route.cap), .sliderRounding = Slider::Rounding::Down});
        picker().setOnChange(bind([this] { showTotal(); }));
        showTotal();

        listen<proto::SCShoppingResp>([this](const auto& answer) { onAnswer(answer.nOk); });
        listen<proto::SCShoppingItemResp>([this](const auto& answer) { onAnswer(answer.nOk); });
    }

private:
    static constexpr Ease kFlightEase = ease::in(0.5);

    QuantityPicker& picker() const { return get<QuantityPicker>("Picker_count"); }
    ItemTile& tile() const { return get<ItemTile>("Tile_item"); }

    // The smallest of what the credits buy, the caller's cap and the item's own limit. A missing
    // cap or a negative limit falls back to the affordable count and so doesn't bind. With 500
    // credits, a price of 120, a cap of 3 and a limit of -1, this is min(4, 3, 4) = 3. A price of
    // 0 is divided as 1.
    int mostToBuy(std::optional<int> cap) const {
        const int affordable = playerinfoMgr().basic().nRMB / std::max(_item->item_baseprice(), 1);
        const int limit = ItemMgr::getItemBuyNum(_item->id());
        return std::min({affordable, cap.value_or(affordable), limit < 0 ? affordable : limit});
    }

    void showTotal() { setPrice(static_cast<double>(picker().value() * _item->item_baseprice())); }

    void buy() {
        // Kept for the hint, because onAnswer is handed only the result and not the number bought.
        _finalCount = static_cast<int>(picker().value());
        if (_finalCount > 1)
            UIMgr().pushView(route::BuyConfirmAgainView{_item->id(), _finalCount, !_shopButton});
        else if (_shopButton)
            itemMgr().buyItem(_item->id(), 1);
        else
            itemMgr().buyAndUse(_item->id(), 1);
    }

    void onAnswer(int nOk) {
        // The hidden panel marks a purchase already shown, so a further answer can't start a
        // second flight.
        if (nOk != 1 || !node("Panel_root").isVisible())
            return;
        audio().playSound("sound/common_buyitem.wav");
        purchaseShow::flyItem(*this, tile(),
                              _shopButton ? toBag(*_shopButton) : act::delay(itemPropertyBuyConfirmDelayTime));
        setShown("Panel_root", false);
        purchaseShow::showHint(*this, _item->name(), _finalCount);
    }

    static ActionPtr toBag(Vec2 bag) {
        const act::Bezier way{bag + Vec2(-20, -30), bag + Vec2(-15, -15), bag};
        return act::sequence(act::delay(buyDisplayItemTime),
                             act::spawn(act::bezierTo(buyItemMoveTo2, way, kFlightEase),
                                        act::scaleTo(buyItemMoveTo2, buyItemMoveTo2Scale, kFlightEase)));
    }

    const table::items_Item* _item = nullptr;
    // Where the flight ends. If empty, the item is used on purchase and the copy only pauses at
    // the centre.
    std::optional<Vec2> _shopButton;
    int _finalCount = 0;
};
REGISTER_VIEW(BuyConfirmLayer);

} // namespace brim
