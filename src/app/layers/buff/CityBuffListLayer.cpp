#include "app/data/item/ItemMgr.h"
#include "app/data/player/credits.h"
#include "app/layers/buff/cityBuffs.h"
#include "app/routes/buffs.h"
#include "app/ui/BasicLayer.h"
#include "app/ui/components/ItemOffer.h"
#include "app/ui/components/ItemTile.h"
#include "app/ui/components/TimeLeft.h"
#include "app/ui/list/BaseScrollView.h"
#include "platform/layout/Layouts.h"
#include "platform/layout/Placement.h"
#include "tables/items_Item.h"

namespace brim {

/// The items that start one buff: those in the bag to use, the others to buy and use at once. Starting a buff that
/// runs asks first, since the new one takes its place.
class CityBuffListLayer final : public BasicLayer {
public:
    void open(const route::CityBuffListLayer& route) {
        initUI("ui/Layer/city_build_commandcenter_citybuff_list");
        _route = route;
        setText("Text_title", route.title);
        setText("Text_tip", route.tip);
        list().clear();
        for (const Item* item : ItemMgr::getConfigListByParaType(route.itemKind))
            list().addData<ItemOfferCellData>({}, item, *this);
        list().refresh();
        fitWell();
        everyFrame([this] { follow(); });
        follow();
    }

private:
    using Item = table::items_Item;

    BaseScrollView& list() const { return get<BaseScrollView>("List_items"); }

    /// As tall as its rows, up to the layout's height, so that two items leave no empty well below them. The rows are
    /// measured, since they differ in height.
    void fitWell() {
        layouts().arrangeQueued();
        list().refresh();
        auto& placement = *node("Panel_well").behaviour<Placement>();
        BoxRules box = placement.rules();
        const double rows = list().contentSize().height + box.padding.top + box.padding.bottom;
        box.height.value = std::min(box.height.value, std::ceil(rows));
        placement.setRules(box);
    }

    /// An item that starts the buff, to use or to buy.
    class ItemOfferCellData final : public CellData<const Item*> {
    public:
        ItemOfferCellData(const Item* item, CityBuffListLayer& screen) : CellData(item), _screen(screen) {}

        void refresh(WidgetsOf row) override {
            auto& offer = dynamic_cast<ItemOffer&>(row.root());
            offer.show(*_data, _screen.bind([&screen = _screen, id = _data->id()] { screen.start(id, false); }),
                       _screen.bind([&screen = _screen, id = _data->id()] { screen.start(id, true); }));
            // Its time is in its name; the tile's tag is for amounts, and these hold none.
            offer.tile().setBadge("");
        }

    private:
        CityBuffListLayer& _screen;
    };

    void follow() {
        const auto seconds = cityBuffSecondsLeft(_route.buffId);
        get<TimeLeft>("Panel_timer").show(seconds);
        setShown("Text_tip", !seconds);
    }

    /// The list closes first; what follows outlives it.
    void start(int itemId, bool isBought) {
        const bool isRunning = cityBuffSecondsLeft(_route.buffId).has_value();
        const auto done = _route.callback;
        close();
        if (!isBought) {
            const auto use = [itemId, done] {
                itemMgr().useItem(itemId, 1);
                done();
            };
            if (!isRunning)
                return use();
            return UIMgr().showMessageBox(getText("haveBuffTips"), unowned(use), unowned([] {}));
        }
        const int price = Item::get(itemId).item_baseprice();
        if (!isRunning) {
            itemMgr().buyAndUse(itemId, 1);
            return done();
        }
        UIMgr().showMessageBox(getText("haveBuffTips"), unowned([itemId, price, done] {
                                   if (!utils::costDiamond(price))
                                       return;
                                   itemMgr().buyAndUse(itemId, 1);
                                   done();
                               }),
                               unowned([] {}));
    }

    route::CityBuffListLayer _route;
};
REGISTER_VIEW(CityBuffListLayer);

} // namespace brim
