/*
 * Lists the items passed in the route as rows whose buttons change with the bag count and the
 * purchase cooldown. Taps go to the free functions use and buy, which both turn stamina items away
 * while stamina is full, then open a dialog or buy straight from a confirmation. Rows reread their
 * cooldown every frame, and a bag event refills the list. In energy mode a timer also keeps the
 * stamina text and bar current.
 */
#include "app/data/item/ItemMgr.h"
#include "app/data/player/PlayerDataMgr.h"
#include "app/data/player/credits.h"
#include "app/routes/common.h"
#include "app/routes/item.h"
#include "app/routes/player.h"
#include "app/ui/BasicLayer.h"
#include "app/ui/components/ItemOffer.h"
#include "app/ui/components/TimeLeft.h"
#include "app/ui/list/BaseScrollView.h"
#include "app/util/parameters.h"
#include "platform/widget/Bar.h"
#include "platform/widget/Image.h"
#include "tables/items_Item.h"

namespace brim {

namespace {

using Item = table::items_Item;

constexpr std::string_view kEnergyMode = "ENERGY";
constexpr int kFullStaminaParameter = 78;

/// The items that fill the stamina to the full.
int staminaToFull(const Item& item) {
    const int missing = utils::getParaValue(kFullStaminaParameter) - playerDataMgr().getBasicInfo().nTili;
    // At least 1, so the division below cannot divide by zero.
    const int perItem = std::max(item.para_changenum(), 1);
    // Rounds up: 25 missing at 10 per item gives 34 / 10 = 3. Stamina above the parameter makes
    // the quotient zero or negative, which the outer max turns into 0.
    return std::max((missing + perItem - 1) / perItem, 0);
}

// Seconds until the item can be bought again; zero or less means no wait.
double cooldownLeft(int id) {
    return itemMgr().getItemBuyCD(id) - gameTime();
}

// Shows the toast itself when it returns true, so callers just stop.
bool refusesFullStamina(const Item& item) {
    if (item.item_paratype() != ItemKind::kStamina || !playerDataMgr().isTiLiFull())
        return false;
    UIMgr().toast(getText("canNotUseTiLiItemTips"));
    return true;
}

void use(int id) {
    const Item& item = Item::get(id);
    if (refusesFullStamina(item))
        return;
    if (item.item_paratype() == ItemKind::kStamina)
        UIMgr().pushView(route::UseItemLayer{id, std::min(staminaToFull(item), itemMgr().getItemCountByID(id))});
    else
        UIMgr().pushView(route::UseItemLayer{id});
}

void buy(int id) {
    const Item& item = Item::get(id);
    if (refusesFullStamina(item))
        return;
    if (cooldownLeft(id) > 0)
        return UIMgr().toast(getText("equipment_event_waitingpurchase"));
    // Any value but -1 leads to a confirmation for a single piece, used at once; -1 leads to the
    // dialogs below. The price is copied because the callback runs after this function has
    // returned.
    if (ItemMgr::getItemBuyNum(id) != -1)
        return UIMgr().showMessageBox(getText("baseskin_BuyConfirm"), unowned([id, price = item.item_baseprice()] {
                                          if (utils::costDiamond(price))
                                              itemMgr().buyAndUse(id, 1);
                                      }),
                                      [] {});
    // Unlike in use, the cap ignores the bag count, since these items are yet to be bought.
    if (item.item_paratype() == ItemKind::kStamina)
        UIMgr().pushView(route::BuyConfirmLayer{.itemId = id, .cap = staminaToFull(item)});
    else
        UIMgr().pushView(route::BuyConfirmLayer{.itemId = id});
}

/// An item of the list: to use while the bag holds some, else to buy and use at once, or its cooldown.
class ItemCellData final : public CellData<int> {
public:
    using CellData::CellData;

    void refresh(WidgetsOf row) override {
        const int id = _data;
        const Item* item = Item::find(id);
        if (!item)
            return;
        auto& offer = dynamic_cast<ItemOffer&>(row.root());
        offer.show(*item, bind([id] { use(id); }), bind([id] { buy(id); }));
        row.setOnTap("Button_wait", bind([] { UIMgr().toast(getText("equipment_event_waitingpurchase")); }));
        const bool isOwned = itemMgr().getItemCountByID(id) > 0;
        // Copies its captures because the frame callback outlives this call. Ownership is fixed as
        // of this refresh; the time left is read anew on each run.
        const auto showCooldown = [row, id, isOwned] {
            const double left = cooldownLeft(id);
            // Owned items never wait: with none in the bag and 12.5 seconds left the wait button
            // shows, and at 0 the buy button replaces it.
            const bool isWaiting = !isOwned && left > 0;
            row.setShown("Button_buy", !isOwned && !isWaiting);
            row.setShown("Button_wait", isWaiting);
            row.root().get<TimeLeft>("Time_cooldown").show(isWaiting ? std::optional(left) : std::nullopt);
        };
        showCooldown();
        row.root().everyFrame(bind([showCooldown](Seconds) { showCooldown(); }));
    }
};

} // namespace

/// A few items to use, or to buy and use at once; stamina items in mode "ENERGY", with the stamina shown.
class BuyItemListLayer final : public BasicLayer {
public:
    void open(const route::BuyItemListLayer& route) {
        _isFull = true;
        initFullUI("ui/Layer/armory_get_materials");
        _isEnergy = route.fromType == kEnergyMode;
        if (_isEnergy) {
            setText("Text_title", getText("map_eventmonster_selection13"));
            get<Image>("Image_tips").setFrame("march_energy.png");
        }
        setShown("Text_energy", _isEnergy);
        setShown("Bar_energy", _isEnergy);
        setShown("Text_tips", !_isEnergy);
        // The first item stands large over the list.
        const Item* first = route.itemIds.empty() ? nullptr : Item::find(route.itemIds.front());
        setShown("Image_hero", first != nullptr);
        if (first)
            get<Image>("Image_hero").setFrame(std::string(first->item_icon()) + ".png");

        auto& list = get<BaseScrollView>("ScrollView_shop");
        for (const int id : route.itemIds)
            list.addData<ItemCellData>({}, id);
        list.refresh();

        listen(event::CHECK_BAG_INFO, [this] { get<BaseScrollView>("ScrollView_shop").refill(); });
        // Six times a second, in either mode; showStamina returns early outside energy mode.
        every(Seconds(10.0 / 60), [this] { showStamina(); });
        showStamina();
    }

private:
    void showStamina() {
        if (!_isEnergy)
            return;
        const auto& basic = playerDataMgr().getBasicInfo();
        setText("Text_energy", fmt::format("{}: {}/{}", getText("commander_main_1"), basic.nTili, basic.nTiliMax));
        // The cast avoids integer division: 30 of 120 fills 0.25. Stamina of 150 of 120 clamps to
        // a full bar while the text still reads 150/120, and a maximum of 0 gives an empty bar.
        get<Bar>("Bar_energy")
            .setFraction(basic.nTiliMax > 0 ? std::clamp(double(basic.nTili) / basic.nTiliMax, 0.0, 1.0) : 0.0);
    }

    bool _isEnergy = false;
};
REGISTER_VIEW(BuyItemListLayer);

} // namespace brim
