/*
 * Lists the items that hold a resource, one tab at a time, with the amounts held written on the
 * tabs. A tab's index ties things together: it is compared with the number of unlocked resources,
 * follows the order of the amounts, and picks the entry of `PlayerDataMgr::resType` whose items
 * are listed. Selecting a tab rebuilds the list, while events update what is already there.
 */
#include "app/data/item/ItemMgr.h"
#include "app/data/player/PlayerDataMgr.h"
#include "app/routes/city.h"
#include "app/routes/common.h"
#include "app/routes/item.h"
#include "app/routes/player.h"
#include "app/ui/BasicLayer.h"
#include "app/ui/components/ItemOffer.h"
#include "app/ui/components/Tabs.h"
#include "app/ui/list/BaseScrollView.h"
#include "app/util/numbers.h"
#include "tables/items_Item.h"

namespace brim {

/// The items that hold resources, a tab for each resource: those in the bag to use, the others to buy and use at once.
class ResStationLayer final : public BasicLayer {
public:
    void open(const route::ResStationLayer&) {
        initFullUI("ui/Layer/item_resource_property");
        // Tabs open from the left: with 2 resources unlocked, tabs 0 and 1 are visible and the
        // rest hidden.
        for (int tab = 0; tab < tabs().count(); ++tab)
            tabs().tab(tab).setVisible(tab < playerDataMgr().getResUnlockNum());
        tabs().setOnSelect(bind([this] { showItems(); }));
        // A change in the bag refills the rows and does not go through `showItems`, which would
        // scroll back to the top.
        listen(event::CHECK_BAG_INFO, [this] {
            list().refill();
            showAmounts();
        });
        listenToAny([this] { showAmounts(); }, event::REFRESH_DIAMOND, event::UPDATE_RES);
        showAmounts();
        showItems();
    }

private:
    using Item = table::items_Item;

    Tabs& tabs() const { return get<Tabs>("Tabs_resources"); }
    BaseScrollView& list() const { return get<BaseScrollView>("List_items"); }

    void showAmounts() {
        // Amounts are written to hidden tabs as well, so there must be a tab for each amount
        // returned.
        for (int tab = 0; const int amount : playerDataMgr().getResTotalNum())
            WidgetsOf(tabs().tab(tab++)).setText("Text_amount", utils::abbreviate(amount));
    }

    void showItems() {
        const int resource = PlayerDataMgr::resType.at(static_cast<size_t>(tabs().selected()));
        ItemMgr::Rows items = ItemMgr::getUseResList()[resource];
        std::ranges::sort(items, {}, &Item::id);
        list().clear();
        for (const Item* item : items)
            list().addData<ItemOfferCellData>({}, item);
        list().refresh();
        list().scrollToItem(0);
    }

    /// An item that holds resources: to use when it is in the bag, else to buy and use.
    class ItemOfferCellData final : public CellData<const Item*> {
    public:
        using CellData::CellData;

        void refresh(WidgetsOf row) override {
            // The id is copied out so that the callbacks do not hold on to the cell. The cast
            // below throws if the row's root is not an `ItemOffer`.
            const int id = _data->id();
            dynamic_cast<ItemOffer&>(row.root())
                .show(*_data, bind([id] { UIMgr().pushView(route::UseItemLayer{id}); }),
                      bind([id] { UIMgr().pushView(route::BuyConfirmLayer{id}); }));
        }
    };
};
REGISTER_VIEW(ResStationLayer);

} // namespace brim
