/*
 * Offers one item in several pack sizes and keeps a count of held against needed in the title.
 * Opening turns a parameter's list of sizes into priced cells; a tap on a cell first goes through
 * the diamond check and then sends the purchase. The answer raises a toast but leaves the title
 * alone: the stock is polled each frame, so a gain from another source shows up as well.
 */
#include "app/data/item/ItemMgr.h"
#include "app/data/player/PlayerDataMgr.h"
#include "app/data/player/credits.h"
#include "app/routes/buildings.h"
#include "app/ui/BasicLayer.h"
#include "app/ui/components/ItemOffer.h"
#include "app/ui/components/ItemTile.h"
#include "app/ui/list/BaseScrollView.h"
#include "app/util/numbers.h"
#include "app/util/parameters.h"
#include "protocol/item.h"
#include "tables/items_Item.h"

namespace brim {
namespace {

// One offer: price is for the whole pack of size items, and nSpType is passed unchanged from the
// route to the request.
struct Pack {
    int itemId = 0;
    int size = 0;
    int nSpType = 0;
    double price = 0;
};

/// A pack of the item at its price.
class PackCellData final : public CellData<Pack> {
public:
    using CellData::CellData;

    void refresh(WidgetsOf row) override {
        const auto* item = table::items_Item::find(_data.itemId);
        if (!item)
            return;
        auto& offer = row.root().get<ItemOffer>("Panel_offer");
        // The callback takes a copy of the pack, so what is bought is what was drawn, whatever
        // becomes of the cell.
        const Pack pack = _data;
        offer.show(*item, {}, bind([pack] {
            // The request is sent only if costDiamond agrees to the price.
            if (utils::costDiamond(pack.price))
                networkManager().send2Socket(
                    proto::CSShoppingReq{.nExcelId = pack.itemId, .nCount = pack.size, .nSpType = pack.nSpType});
        }));
        // A size of zero or less shows no number on the tile.
        offer.tile().setCount(pack.size > 0 ? ItemTile::Count(pack.size) : std::nullopt);
        constexpr int kLastAmountKind = 9;
        // Comes after show, so that it has the last word on the badge. The badge is blanked for
        // kinds above 9 and for items whose para_changenum is 1 or less.
        if (item->item_paratype() > kLastAmountKind || item->para_changenum() <= 1)
            offer.tile().setBadge("");
        row.setShown("Button_use", false);
        row.setShown("Button_buy", true);
        row.setText("Text_price", utils::thousands(pack.price));
    }
};

} // namespace

/// Sells, in packs, an item that an upgrade or the forge lacks, and shows how many are held of how many needed.
class UpgradeMaterialBuyLayer final : public BasicLayer {
public:
    void open(const route::UpgradeMaterialBuyLayer& route) {
        // The cells and the title rely on this row, so an unknown item closes the layer before any
        // of its UI is built.
        _item = table::items_Item::find(route.itemId);
        if (!_item)
            return close();
        _isFull = true;
        _needed = route.needed;
        initFullUI("ui/Layer/item_upgradematerial_buyitem");
        // The item as the packs show it, without what one of it holds: the packs' own counts say that.
        auto& tile = get<ItemTile>("Tile_item");
        tile.showItem(route.itemId);
        tile.setBadge("");
        auto& list = get<BaseScrollView>("List_packs");
        for (const double size : utils::getParaVector(route.packsParameter)) {
            // Any fraction in the size is cut off, while the price is rounded up: a computed cost
            // of 10.2 becomes 11.
            const int count = static_cast<int>(size);
            list.addData<PackCellData>("Panel_pack",
                                       Pack{route.itemId, count, route.nSpType,
                                            std::ceil(utils::computeItemNeedDiamond1(route.itemId, count))});
        }
        list.refresh();
        listen<proto::SCShoppingResp>([this](const proto::SCShoppingResp& answer) {
            if (answer.nOk == 1)
                UIMgr().toast(getText("buy_token_success", answer.nCnt, _item->name()));
        });
        everyFrame([this](Seconds) { showHeld(); });
        showHeld();
    }

private:
    void showHeld() {
        const int held = itemMgr().getItemCountByID(_item->id());
        // Runs each frame, so it returns early unless the count has changed and the title is not
        // formatted again for nothing.
        if (held == _shownHeld)
            return;
        _shownHeld = held;
        setText("Text_title", formatText("%s: %d/%d", _item->name(), held, _needed));
    }

    const table::items_Item* _item = nullptr;
    int _needed = 0;
    // Starts below any real count, so that the first call writes the title even when none are
    // held.
    int _shownHeld = -1;
};
REGISTER_VIEW(UpgradeMaterialBuyLayer);

} // namespace brim
