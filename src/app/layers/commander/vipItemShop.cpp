/*
 * Builds one row per item when the shop opens, then refills those rows whenever the bag changes.
 * Rows are named after the item's id and found again by that name, so the list passed in must hold
 * each id once. A derived screen supplies the layout, the items and the header, which is drawn
 * once at opening and then on every frame.
 */
#include "app/layers/commander/vipItemShop.h"

#include "app/config/text.h"
#include "app/data/item/ItemMgr.h"
#include "app/data/player/credits.h"
#include "app/routes/item.h"
#include "app/routes/player.h"
#include "app/ui/components/ItemOffer.h"
#include "app/ui/components/ItemTile.h"
#include "app/util/itemTexts.h"
#include "platform/layout/Layouts.h"
#include "platform/widget/ScrollView.h"
#include "protocol/item.h"
#include "tables/items_Item.h"

namespace brim {

void VipItemShop::openShop(std::string_view layout, std::vector<const table::items_Item*> items,
                           Callback<void()> onClose) {
    _isFull = true;
    _items = std::move(items);
    _onClose = std::move(onClose);
    initFullUI(layout);
    onTap("Button_back", [this] {
        // The opener is told first, while this screen is still open.
        if (_onClose)
            _onClose();
        close();
    });
    Node& list = get<ScrollView>("ScrollView_items").inner();
    for (const auto* item : _items) {
        auto& row = list.addChild(loadLayout("ui/Node/vip_item_row"));
        row.setName(fmt::format("Item_{}", item->id()));
    }
    drawRows();
    listen(event::CHECK_BAG_INFO, [this] { drawRows(); });
    listen<proto::SCShoppingItemResp>([](const proto::SCShoppingItemResp& answer) {
        const auto* item = table::items_Item::find(answer.nItemId);
        // The count in the message is fixed at 1 because a row here buys one at a time.
        if (answer.nOk == 1 && item)
            UIMgr().toast(getText("buySuccesssTips", item->name(), 1), std::string(item->item_icon()) + ".png");
    });
    everyFrame([this] { drawHeader(); });
    drawHeader();
}

void VipItemShop::drawRows() {
    Node& list = get<ScrollView>("ScrollView_items").inner();
    for (const auto* item : _items) {
        const int id = item->id();
        auto& offer = list.get<ItemOffer>(fmt::format("Item_{}", id));
        // The row gets both ways to act: using opens a chooser capped at the number in the bag at
        // the time of the tap, buying opens a confirmation first.
        offer.show(
            *item,
            bind([id] { UIMgr().pushView(route::UseItemLayer{.itemId = id, .cap = itemMgr().getItemCountByID(id)}); }),
            bind([id] {
                // The purchase captures only the id, so it needs nothing from this shop when the
                // confirmation calls it. It looks the price up again and buys only if costDiamond
                // accepts it.
                const auto buy = unowned([id] {
                    if (const auto* row = table::items_Item::find(id); row && utils::costDiamond(row->item_baseprice()))
                        itemMgr().buyAndUse(id, 1);
                });
                UIMgr().pushView(route::UseSingleItemLayer{.callback = buy});
            }));
        // Points show what they give; time, which the name tells, shows nothing.
        offer.tile().setBadge(utils::itemRowBadgeText(*item));
    }
}

} // namespace brim
