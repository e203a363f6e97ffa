/*
 * Fills a row from the item's table entry, with the bag's count choosing the button: 3 owned shows
 * the count and "Button_use", 0 shows no count and "Button_buy".
 */
#include "app/ui/components/ItemOffer.h"

#include "app/data/item/ItemMgr.h"
#include "app/ui/components/ItemTile.h"
#include "app/util/numbers.h"
#include "tables/items_Item.h"

namespace brim {

void ItemOffer::show(const table::items_Item& item, Callback<void()> use, Callback<void()> buy) {
    const int owned = itemMgr().getItemCountByID(item.id());
    tile().showItem(item.id(), owned > 0 ? ItemTile::Count(owned) : std::nullopt);
    setText("Text_name", item.name());
    text("Text_name").setTextColor(qualityColor(item.quality_color()));
    setText("Text_description", item.Desc());
    setText("Text_price", utils::thousands(item.item_baseprice()));
    setShown("Button_use", owned > 0);
    setShown("Button_buy", owned <= 0);
    // Both taps are replaced on each call, so a row used again does not act on the item it showed
    // before.
    setOnTap("Button_use", std::move(use));
    setOnTap("Button_buy", std::move(buy));
}

ItemTile& ItemOffer::tile() const {
    return get<ItemTile>("Panel_tile");
}

REGISTER_COMPONENT(ItemOffer);

} // namespace brim
