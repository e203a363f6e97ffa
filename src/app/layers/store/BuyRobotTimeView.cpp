/*
 * Offers two items to choose from, with the counts the player holds, and a button that leads to
 * the month card instead. Tapping an item moves the selection, which decides the texts, the
 * highlight and whether the use button works. Nothing is used up here: both buttons open another
 * view and close this one.
 */
#include "app/config/ui/common.h"
#include "app/data/item/ItemMgr.h"
#include "app/routes/item.h"
#include "app/routes/store.h"
#include "app/ui/BasicLayer.h"
#include "app/ui/components/ItemTile.h"
#include "app/ui/effects.h"
#include "platform/widget/Button.h"
#include "tables/items_Item.h"

namespace brim {

/// The ways to the second builder: one of the two rental items, or the month card.
class BuyRobotTimeView final : public BasicLayer {
public:
    void open(const route::BuyRobotTimeView&) {
        initUI("ui/Layer/buy_extra_robot");
        closeOnTap("Panel_bg");
        for (size_t cell = 0; cell < std::size(kItems); ++cell) {
            Node& panel = cellOf(cell);
            auto& tile = panel.get<ItemTile>("Tile_item");
            const int owned = itemMgr().getItemCountByID(kItems[cell]);
            tile.showItem(kItems[cell], owned);
            // A count of nothing still shows, in red.
            WidgetsOf(static_cast<Node&>(tile))
                .setText("item_num", std::to_string(owned), owned > 0 ? "text" : "short");
            WidgetsOf(static_cast<Node&>(tile)).setShown("item_num", true);
            dynamic_cast<Widget&>(panel).setOnClick(bind([this, cell] { select(cell); }));
        }
        onTap("Button_use", [this] {
            // The selection is read at the tap, so this opens whichever item was chosen last.
            UIMgr().pushView(route::UseItemLayer{.itemId = kItems[_selected]});
            close();
        });
        onTap("Button_buy_0", [this] {
            UIMgr().pushView(route::ProductMonthCardView{});
            close();
        });
        // Comes after the tiles are filled and gives the screen a valid selection, texts and
        // button state from the start.
        select(0);
    }

private:
    // The position is the link to the layout: index 0 belongs to Panel_item1 and index 1 to
    // Panel_item2.
    static constexpr int kItems[] = {14041, 14042};

    Node& cellOf(size_t cell) const { return node(fmt::format("Panel_item{}", cell + 1)); }

    void select(size_t chosen) {
        _selected = chosen;
        for (size_t cell = 0; cell < std::size(kItems); ++cell) {
            auto& tile = cellOf(cell).get<ItemTile>("Tile_item");
            tile.setSelected(cell == chosen);
            Node& mark = tile.get("Image_selection");
            // Stopped on every tile, so the old choice comes to rest and a second tap on the same
            // tile does not start the effect twice.
            mark.stopAllActions();
            if (cell == chosen)
                utils::breathe(mark, uiConfig::itemChoiceEffect);
        }
        // An item without a row clears the texts, so those of the previous choice do not remain.
        const auto* item = table::items_Item::find(kItems[chosen]);
        setText("Text_title", item ? item->name() : "");
        setText("Text_des", item ? item->Desc() : "");
        const bool canUse = itemMgr().getItemCountByID(kItems[chosen]) >= 1;
        auto& use = button("Button_use");
        use.setGrey(!canUse);
        // Grey is just the look; this is what keeps an item with a count of 0 from being opened
        // for use.
        use.setTouchEnabled(canUse);
    }

    size_t _selected = 0;
};
REGISTER_VIEW(BuyRobotTimeView);

} // namespace brim
