/*
 * Lets the player pick a speed-up item and an amount, and applies them to the countdown whose id
 * the route gives. The chosen item, the countdown's remaining time and the bag together limit the
 * amount, and limitCount works that limit out again whenever one of them changes. Frame updates
 * and bag changes feed into it, and the view closes when the time is covered or no usable item is
 * left. An amount that would overshoot the countdown is asked about before it is spent.
 */
#include "app/config/ui/buildings.h"
#include "app/data/countdown/CdMgr.h"
#include "app/data/item/ItemMgr.h"
#include "app/data/player/PlayerDataMgr.h"
#include "app/routes/city.h"
#include "app/routes/item.h"
#include "app/ui/BasicLayer.h"
#include "app/ui/components/ItemTile.h"
#include "app/ui/components/QuantityPicker.h"
#include "app/ui/list/BaseScrollView.h"
#include "app/util/times.h"
#include "platform/animation/Timeline.h"
#include "tables/items_Item.h"

namespace brim {

/// Spends speed-up items on one countdown, and closes as soon as that needs no more of them.
class AccerateView final : public BasicLayer {
public:
    void open(const route::AccerateView& route) {
        _cdID = route.cdID;
        _items = ownedSpeedUps(route.kind);
        // Leaves before the layout is loaded, as there would be nothing to select.
        if (_items.empty())
            return close();

        initUI("ui/Layer/build_speedup_menu");
        const std::string_view title = uiConfig::speedUpTypeName[static_cast<int>(route.kind)];
        node("Text_title").parent()->setVisible(!title.empty());
        setText("Text_title", title.empty() ? "" : getText(title));
        widget("TextField_quantity").setTouchEnabled(false);
        picker().setOnChange(bind([this] { showTimeSaved(); }));

        closeOnTap("Panel_bg");
        onTap("Button_use", [this] { useOrAsk(); });
        onTap("Panel_overuse", [this] { setShown("Panel_overuse", false); });
        onTap("Button_upgradenow", [this, callback = route.callback] { useBeyondNeed(callback); });
        listen(event::CHECK_BAG_INFO, [this](const BagChange& change) { followBag(change); });
        everyFrame([this] { followCountdown(); });
        // An item has to be selected before the first followCountdown, which reaches limitCount
        // and reads _selected there.
        select(*_items.front());
        followCountdown();
    }

private:
    using Item = table::items_Item;

    /// The old choice fades out for this long before the new one is shown.
    static constexpr Seconds kChangeDelay{10.0 / 60};

    /// The shortest first.
    static ItemMgr::Rows ownedSpeedUps(paramsConfig::accerateEnum timer) {
        ItemMgr::Rows items;
        for (const int kind : paramsConfig::accerateType(timer))
            for (const BagItem* stack : itemMgr().getItemListBytype(kind))
                items.push_back(stack->config);
        // Stable, so items that save the same time keep the order of their kinds and of the bag.
        std::ranges::stable_sort(items, {}, &Item::para_changenum);
        return items;
    }

    QuantityPicker& picker() const { return get<QuantityPicker>("Panel_quantity"); }
    // Three items of 300 seconds save 900.
    double secondsSaved() const { return static_cast<double>(picker().value() * _selected->para_changenum()); }

    /// The end of an upgrade is free, and a countdown that is gone has finished.
    double secondsToCover() const {
        const auto countdown = cdMgr().find(_cdID);
        if (!countdown)
            return 0;
        const bool isUpgrade = countdown->kind() == ProtocolConst::CDFUN_TYPE_BLDLVUP;
        // With 900 seconds left and 300 free, an upgrade needs only 600 covered. The result can
        // fall below zero once the free stretch begins.
        return countdown->nLeftTime - (isUpgrade ? playerDataMgr().getBasicInfo().nFreeBuildTime : 0);
    }

    void followCountdown() {
        if (secondsToCover() <= 0)
            return close();
        // The countdown exists here: a missing one counts as 0 seconds to cover and has already
        // closed the view.
        const Countdown& countdown = *cdMgr().find(_cdID);
        // The exchange stores the new whole second and yields the old one, so the texts and the
        // limit are renewed only when it changes. The starting -1 forces the first pass.
        if (const double whole = std::floor(countdown.nLeftTime); std::exchange(_secondsShown, whole) != whole) {
            bar("Bar_time").setFraction(countdown.fraction());
            setText("Bar_time", utils::durationText(whole));
            limitCount();
        }
    }

    void followBag(const BagChange& change) {
        auto listed = std::ranges::find(_items, change.id, &Item::id);
        // Only items listed at opening are followed; a kind that enters the bag later is not
        // added.
        if (listed == _items.end())
            return;
        if (change.type1 == ProtocolConst::ITEM_CHANGE_DEL) {
            const bool wasSelected = *listed == _selected;
            listed = _items.erase(listed);
            if (_items.empty())
                return close();
            // After the erase, listed points at the following item, so that one is chosen, or the
            // last when the end was removed. Selecting redraws the tiles and the limit itself,
            // hence the return.
            if (wasSelected)
                return select(listed != _items.end() ? **listed : *_items.back());
        }
        showTiles();
        limitCount();
    }

    /// An owned speed-up, with how many there are; the chosen one is marked.
    class SpeedUpCellData final : public CellData<const Item*> {
    public:
        SpeedUpCellData(const Item* item, AccerateView& screen) : CellData(item), _screen(screen) {}

        void refresh(WidgetsOf cell) override {
            auto& tile = cell.root().get<ItemTile>("Panel_tile");
            tile.showItem(_data->id(), itemMgr().getItemCountByID(_data->id()));
            // Compares addresses, which works because list and selection point at the same table
            // rows.
            tile.setSelected(_data == _screen._selected);
            tile.setOnClick(_screen.bind([&screen = _screen, item = _data] { screen.changeTo(*item); }));
            cell.setText("Text_name", _data->name());
        }

    private:
        AccerateView& _screen;
    };

    void showTiles() {
        auto& list = get<BaseScrollView>("List_items");
        list.clear();
        for (const Item* item : _items)
            list.addData<SpeedUpCellData>({}, item, *this);
        list.refresh();
    }

    void changeTo(const Item& item) {
        // Tapping the chosen item again keeps the amount already set.
        if (&item == _selected)
            return;
        Timeline::of(layout()).play("changeitem");
        after(kChangeDelay, [this, &item] {
            // The item may be used up during the delay, so it is selected only if still listed.
            if (std::ranges::count(_items, &item) > 0)
                select(item);
        });
    }

    void select(const Item& item) {
        // Set first, because both the tiles' marks and the limit read it. The limit in turn comes
        // before the amount, which starts at the most allowed.
        _selected = &item;
        setText("Text_description", item.Desc());
        showTiles();
        limitCount();
        picker().setValue(picker().most());
        showTimeSaved();
    }

    void limitCount() {
        // Rounded up so the last item may overshoot: 250 seconds with 60-second items need 5.
        // Owning 3 lowers the limit to 3.
        const double needed = std::ceil(secondsToCover() / _selected->para_changenum());
        const auto usable = std::min<int64_t>(itemMgr().getItemCountByID(_selected->id()), std::llround(needed));
        if (usable <= 0)
            return close();
        picker().setLimits({.most = usable, .sliderRounding = Slider::Rounding::Down});
        showTimeSaved();
    }

    void showTimeSaved() { setText("Text_saved", getText("AccelerationTime", utils::durationText(secondsSaved()))); }

    void useOrAsk() {
        // Measured against the whole countdown, free time included. Five 60-second items against
        // 250 seconds save 300, so the question appears.
        if (secondsSaved() > _secondsShown)
            setShown("Panel_overuse", true);
        else
            use();
    }

    void use() {
        const auto count = static_cast<int>(picker().value());
        itemMgr().useSpeedUpTools(_cdID, _selected->id(), count);
        UIMgr().pushView(route::NoticeLayer{.spriteName = fmt::format("{}.png", _selected->item_icon()),
                                            .str = getText("accerate_use_tip", _selected->name(), count),
                                            .type1 = NoticeKind::itemUse});
    }

    void useBeyondNeed(const Callback<void()>& callback) {
        // Uses the items first, then marks the countdown as finished, so the callback already
        // finds it complete.
        use();
        // The city shows the work as done without waiting for the server.
        if (const auto countdown = cdMgr().find(_cdID))
            countdown->nCurFinTime = countdown->nAllTime;
        callback();
        close();
    }

    int _cdID = 0;
    ItemMgr::Rows _items;
    const Item* _selected = nullptr;
    double _secondsShown = -1;
};
REGISTER_VIEW(AccerateView);

} // namespace brim
