/*
 * Sells the month card and hands out its daily reward in a popup of its own. Two sources feed it:
 * the product row, looked up once in `open()`, gives goods and price, while the card's record is
 * fetched anew through `card()` whenever it is needed. Either may be null, and the methods check
 * for that. `refresh()` draws the state at opening and on each change of the card, and `buy()` and
 * `claim()` test the state again at the tap.
 */
#include "app/config/text.h"
#include "app/data/store/MonthCardMgr.h"
#include "app/layers/store/storeViews.h"
#include "app/routes/store.h"
#include "app/services/purchase/IapManager.h"
#include "app/ui/BasicLayer.h"
#include "app/ui/components/Badge.h"
#include "app/ui/components/ItemTile.h"
#include "app/util/AnalyticsManager.h"
#include "app/util/itemTexts.h"
#include "platform/action/actions.h"
#include "platform/widget/Button.h"
#include "protocol/store.h"
#include "tables/productid_data.h"

namespace brim {

using Product = table::productid_data;

/// The month card alone: its daily goods, its days, Buy while it is not owned, and the day's reward.
class ProductMonthCardView final : public BasicLayer {
public:
    void open(const route::ProductMonthCardView&) {
        initUI("ui/Layer/product_monthly_gift");
        closeOnTap("Panel_bg");
        // May be null when the table has no such row; the goods are then hidden and nothing can be
        // bought.
        _product = Product::find(MonthCardMgr::kMonthCard);
        showGoods();
        onTap("Button_buy", [this] { buy(); });
        onTap("Button_reward", [this] { claim(); });
        listen(event::REFRESH_MONTH_CARD_INFO, [this] { refresh(); });
        refresh();
        AnalyticsManager::onEvent("guide", {{"MonethCard", "OnEnter"}});
    }

private:
    static constexpr int kCells = 4;

    /// A card that the record does not list shows as not owned.
    const proto::MonthlyItem* card() const { return monthCardMgr().findCard(); }
    // Zero days left counts as not owned, although the record is still there.
    bool isOwned() const { return card() && card()->nDaysRemain >= 1; }

    // Called once from `open()`, since the goods come from the table and do not change with the
    // card's state. Calling it again would start a second turn on each light.
    void showGoods() {
        const auto ids = _product ? _product->Idis() : std::span<const int>();
        const auto counts = _product ? _product->Inum() : std::span<const int>();
        for (int cell = 1; cell <= kCells; ++cell) {
            Node& panel = node(fmt::format("Panel_item{}", cell));
            // The panels count from 1 and the lists from 0. With three goods, `Panel_item4` has
            // entry 3, which is past the end, and is hidden.
            const auto entry = static_cast<size_t>(cell - 1);
            panel.setVisible(entry < ids.size() && entry < counts.size());
            if (!panel.isVisible())
                continue;
            panel.get<ItemTile>("Tile_item").showGoods(ids[entry], counts[entry]);
            const auto goods = utils::findGoods(ids[entry]);
            WidgetsOf(panel).setText("Text_name", goods ? goods->name : "");
            // Turns by 1 every 0.01 seconds, for ever, which is about 100 a second.
            panel.get("Image_bgeff").runAction(act::forever(act::rotateBy(0.01s, 1)));
        }
    }

    /// The card's price, kept whole and in its own order inside a sentence that reads from the right.
    std::string monthPrice() const { return "\u2066" + store::priceOf(*_product, {.isSpaced = false}) + "\u2069"; }

    // Draws one of three states. With 5 days left and `bGained` 1 the reward can be taken; with 5
    // days and another value it has been taken today; with 0 days, or no record, the card is not
    // owned.
    void refresh() {
        const proto::MonthlyItem* owned = card();
        // `bGained` at 1 means that the reward is waiting, not that it was collected; `claim()`
        // reads it the same way.
        const bool isReady = owned && owned->bGained == 1;
        WidgetsOf(node("Button_buy"))
            .setText("Text_title", isOwned() || !_product ? getText("monthCardBtnBuyTips2")
                                                          : getText("product_monthly_gift_8", monthPrice()));
        setText("Text_title_0", getText(!isOwned() ? "monthCardHaveNotCard"
                                        : isReady  ? "monthCardCanGetReward"
                                                   : "monthCardAlrealdyGotReward"));
        setShown("BitmapFontLabel_1", isOwned());
        setText("BitmapFontLabel_1", std::to_string(owned ? owned->nDaysRemain : 0));
        setShown("Image_notbought", !isOwned());
        button("Button_reward").setGrey(!isReady);
        node("Button_reward").get<Badge>("Image_new").setAlert(isReady);
        // Buying needs three things: the card is not owned, the product row exists, and the record
        // lists the card. `buy()` holds to the same conditions.
        button("Button_buy").setGrey(isOwned() || !_product || !owned);
    }

    void buy() {
        // An owned card gets a message, while an absent product or record ends the tap without
        // one.
        if (isOwned())
            return UIMgr().toast(getText("monthCardCanNotBuyCardTips"));
        if (_product && card())
            iapManager().purchase(*_product);
    }

    void claim() {
        // The popup closes as soon as the request is made and does not wait for the answer.
        // Without a waiting reward it stays open, and the message depends on whether the card is
        // owned.
        if (card() && card()->bGained == 1) {
            monthCardMgr().getReward(MonthCardMgr::kMonthCard);
            return close();
        }
        UIMgr().toast(getText(isOwned() ? "monthCardCanNotGetRewardTips2" : "monthCardCanNotGetRewardTips"));
    }

    const Product* _product = nullptr;
};
REGISTER_VIEW(ProductMonthCardView);

} // namespace brim
