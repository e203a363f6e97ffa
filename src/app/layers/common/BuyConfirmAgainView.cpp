/*
 * Shows the item, the count and the total price, and on confirmation sends the order in one of two
 * forms, buying alone or buying with immediate use. The dialog listens for the answers to both and
 * closes on success, so a refusal leaves it open for another try.
 */
#include "app/data/item/ItemMgr.h"
#include "app/layers/common/PriceDialog.h"
#include "app/routes/common.h"
#include "app/ui/components/ItemTile.h"
#include "protocol/item.h"
#include "tables/items_Item.h"

namespace brim {

/// Asks once more before several of an item are bought, and stays until the server has agreed.
class BuyConfirmAgainView final : public PriceDialog {
public:
    void open(const route::BuyConfirmAgainView& route) {
        const auto& item = table::items_Item::get(route.itemId);
        // The order is copied into the handler, since the route need not outlive this call.
        initDialog("ui/Layer/buy_confirm_again", bind([route] { buy(route); }));
        get<ItemTile>("Tile_item").showGoods(route.itemId, route.count);
        setText("Text_message", getText("BuyConfirmContentTips", item.name(), route.count));
        // Converted before multiplying, so a large total is not cut to the range of an int.
        setPrice(static_cast<double>(item.item_baseprice()) * route.count);

        const auto closeOnSuccess = [this](int nOk) {
            if (nOk == 1)
                close();
        };
        listen<proto::SCShoppingResp>([closeOnSuccess](const auto& answer) { closeOnSuccess(answer.nOk); });
        listen<proto::SCShoppingItemResp>([closeOnSuccess](const auto& answer) { closeOnSuccess(answer.nOk); });
    }

private:
    static void buy(const route::BuyConfirmAgainView& order) {
        if (order.isBuyAndUse)
            itemMgr().buyAndUse(order.itemId, order.count);
        else
            itemMgr().buyItem(order.itemId, order.count);
        // Runs as soon as the order is handed over, without waiting for the server's answer.
        order.callback();
    }
};
REGISTER_VIEW(BuyConfirmAgainView);

} // namespace brim
