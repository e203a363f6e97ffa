/*
 * Lists goods on two tabs that share one scroll view: the first draws the rows kept in _stock, the
 * second reads the catalogue from unionMgr() whenever it is drawn. open() registers the listeners
 * and then asks for the shop list. Both server answers edit _stock, set _hasStock and call
 * showTab(), which clears and rebuilds the list for the selected tab. Cells carry a small Ware and
 * look the offer up again by its row when drawn and when tapped, and a tap with enough currency
 * leads to the confirm view rather than straight to a purchase.
 */
#include <vector>

#include "app/config/text.h"
#include "app/data/alliance/UnionMgr.h"
#include "app/data/player/PlayerinfoMgr.h"
#include "app/routes/alliance.h"
#include "app/routes/allianceLife.h"
#include "app/routes/core.h"
#include "app/ui/BasicLayer.h"
#include "app/ui/components/ItemTile.h"
#include "app/ui/components/Tabs.h"
#include "app/ui/list/BaseScrollView.h"
#include "app/util/numbers.h"
#include "platform/action/actions.h"
#include "protocol/alliance.h"
#include "tables/alliance_store_Store.h"
#include "tables/items_Item.h"

namespace brim {
namespace {

// The tab at any other index is treated as the catalogue.
constexpr int kStockedTab = 0;
constexpr double kArrowBob = 10;
constexpr Seconds kArrowTime = 0.2s;

/// A row of the store, with its stock on the members' side.
struct Ware {
    int storeRow = 0;
    // Empty for a catalogue ware, which has no count to show.
    std::optional<int> stock;
    /// Toasts with the icon when honor is short: a cell that a purchase added.
    bool isAdded = false;
};

// Both cell kinds draw through here. A row that has no offer leaves the cell as it was.
void fillWare(WidgetsOf cell, const Ware& ware) {
    const StoreOffer* offer = unionMgr().findOffer(ware.storeRow);
    if (!offer)
        return;
    auto& tile = cell.root().get<ItemTile>("Panel_item");
    // The test is for a count being present, not for its value: a stock of 0 still passes
    // Count(0), while a catalogue ware passes nullopt.
    tile.showItem(offer->row->store_item_id(), ware.stock ? ItemTile::Count(*ware.stock) : std::nullopt);
    cell.setText("num_score", utils::thousands(offer->row->store_item_price()));
    cell.setText("Text_name", offer->item ? offer->item->name() : std::string());
}

/// A ware in stock, which any member buys with honor.
class StockedCell final : public CellData<Ware> {
public:
    using CellData::CellData;

    void refresh(WidgetsOf cell) override {
        fillWare(cell, _data);
        // The handler keeps its own copy of the ware and reads offer and honor at the tap, so a
        // balance that changed after the cell was drawn still counts.
        dynamic_cast<Widget&>(cell.root()).setOnClick(bind([ware = _data] {
            const StoreOffer* offer = unionMgr().findOffer(ware.storeRow);
            if (!offer)
                return;
            // Exact honor is enough: at a price of 500, 500 opens the confirm view and 499 brings
            // the notice.
            if (playerinfoMgr().basic().nGangHonor >= offer->row->store_item_price()) {
                UIMgr().pushView(
                    route::BuyUnionConfirmLayer{.storeRow = ware.storeRow, .isHonor = true, .stock = ware.stock});
                return;
            }
            UIMgr().pushView(route::NoticeLayer{.spriteName = ware.isAdded ? "hint_upgrade_disabl.png" : "",
                                                .str = getText("unionNotEnoughHonur")});
        }));
    }
};

/// A ware of the catalogue, which a leader stocks with alliance points.
class CatalogueCell final : public CellData<Ware> {
public:
    using CellData::CellData;

    void refresh(WidgetsOf cell) override {
        fillWare(cell, _data);
        dynamic_cast<Widget&>(cell.root()).setOnClick(bind([row = _data.storeRow] {
            const StoreOffer* offer = unionMgr().findOffer(row);
            if (!offer)
                return;
            // The grade is checked before the points, so a player who lacks both sees the grade
            // message.
            if (!unionMgr().isCanBuyShopItem())
                return UIMgr().toast(getText("UnionStoreGradeNotEnough"), "hint_upgrade_disabl.png");
            // Missing alliance details end in the same toast as too few points.
            const auto* details = unionMgr().ganginfo();
            if (details && details->nGangPoint >= offer->row->store_item_price()) {
                UIMgr().pushView(route::BuyUnionConfirmLayer{.storeRow = row, .isHonor = false});
                return;
            }
            UIMgr().toast(getText("unionNotEnoughGongXian"), "hint_upgrade_disabl.png");
        }));
    }
};

} // namespace

/// The alliance's store: what is in stock, bought with honor, and the catalogue that leaders stock with alliance
/// points. Each row has one cell, whichever answer comes first.
class UnionStoreLayer final : public BasicLayer {
public:
    void open(const route::UnionStoreLayer&) {
        // Without alliance details the layer closes before any UI is loaded, so nothing below
        // runs.
        if (!unionMgr().ganginfo())
            return close();
        initFullUI("ui/Layer/alliance_store");
        auto& tabs = get<Tabs>("Panel_classbutton");
        tabs.setOnSelect(bind([this](int) { showTab(); }));
        for (int index = 0; index < 2; ++index)
            if (Node* arrow = tabs.tab(index).find("Image_arrow"))
                arrow->runAction(act::forever(
                    act::sequence(act::moveBy(kArrowTime, {0, kArrowBob}), act::moveBy(kArrowTime, {0, -kArrowBob}))));
        onTap("Button_info", [] {
            UIMgr().pushView(route::SimpleLayer{"ui/Layer/alliance_store_info", "Panel_hint"});
        });
        // Both listeners are in place before getShopList() sends for the list.
        listen<proto::SCGangShopListResp>([this](const auto& answer) { onList(answer.stShop.vItem); });
        listen<proto::SCGangShopBuyResp>([this](const auto& answer) { onBought(answer.nXlsID, answer.nCntChangeTo); });
        // Refreshing the balance labels is enough here, because the cells compare prices with the
        // current balance when tapped.
        listen(event::REFRESH_UNION_STORE, [this] { showBalance(); });
        unionMgr().getShopList();
        // Draws once without waiting for the answer: the catalogue can be listed already, and the
        // stocked tab stays blank without its empty text while _hasStock is false.
        showTab();
    }

private:
    bool isStockedTab() { return get<Tabs>("Panel_classbutton").selected() == kStockedTab; }

    /// A row already shown takes the listed count.
    void onList(const std::vector<proto::GangShopItem>& listed) {
        for (const proto::GangShopItem& item : listed) {
            // Rows that have no offer are skipped, since a cell could draw nothing for them.
            if (!unionMgr().findOffer(item.xlsID))
                continue;
            // Merging by row keeps a ware that a purchase answer added earlier from appearing
            // twice. Such an entry takes the new count and keeps its isAdded flag.
            if (Ware* known = find(item.xlsID))
                known->stock = item.nCnt;
            else
                _stock.push_back({.storeRow = item.xlsID, .stock = item.nCnt});
        }
        _hasStock = true;
        showTab();
    }

    // The count is the new total, not a difference: a ware at 5 with an answer of 4 becomes 4, and
    // with 0 it leaves the list. An unknown row is appended only when its count is above zero.
    void onBought(int storeRow, int count) {
        if (Ware* known = find(storeRow))
            known->stock = count;
        else if (count > 0)
            _stock.push_back({.storeRow = storeRow, .stock = count, .isAdded = true});
        // Runs over the whole list, so it also drops other rows that onList() stored with a count
        // of 0.
        std::erase_if(_stock, [](const Ware& ware) { return ware.stock.value_or(0) <= 0; });
        _hasStock = true;
        showTab();
    }

    // The pointer leads into _stock, so use it before the next push_back or erase, either of which
    // can invalidate it.
    Ware* find(int storeRow) {
        const auto found = std::ranges::find(_stock, storeRow, &Ware::storeRow);
        return found == _stock.end() ? nullptr : &*found;
    }

    void showTab() {
        auto& list = get<BaseScrollView>("ScrollView_item");
        list.clear();
        const bool isStocked = isStockedTab();
        if (isStocked) {
            for (const Ware& ware : _stock)
                list.addData<StockedCell>("Panel_listitem", ware);
        } else {
            for (const StoreOffer& offer : unionMgr().storeCatalogue())
                list.addData<CatalogueCell>("Panel_storeitem", Ware{.storeRow = offer.row->id()});
        }
        list.refresh();
        // The empty text needs an answer to have arrived; otherwise it would show while the list
        // is still on its way.
        setShown("Text_emptystore", isStocked && _hasStock && _stock.empty());
        showBalance();
    }

    // Both balances are written on every call, and the tab decides which group of widgets is
    // visible. Missing alliance details count as 0 points.
    void showBalance() {
        const bool isStocked = isStockedTab();
        for (const char* name : {"Text_honor", "num_honor", "Image_honor"})
            setShown(name, isStocked);
        for (const char* name : {"Text_score", "num_score_total", "Image_score"})
            setShown(name, !isStocked);
        setText("num_honor", utils::thousands(playerinfoMgr().basic().nGangHonor));
        const auto* details = unionMgr().ganginfo();
        setText("num_score_total", utils::thousands(details ? details->nGangPoint : 0));
    }

    std::vector<Ware> _stock;
    // Tells "no answer yet" apart from "answered, and nothing in stock".
    bool _hasStock = false;
};
REGISTER_VIEW(UnionStoreLayer);

} // namespace brim
