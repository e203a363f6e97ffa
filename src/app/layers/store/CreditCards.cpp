/*
 * Draws the month card and the week cards of the credit screen from two sources: the product table
 * for texts and prices, and MonthCardMgr for what the player owns. Both refresh methods can be
 * called repeatedly: they attach a panel's handlers and fixed texts the first time and then only
 * refill what changes. The handlers look up the card and the product again at each tap, so they
 * act on the current record and not on the one last drawn.
 */
#include "app/layers/store/EarnCreditLayer.h"

#include "app/config/text.h"
#include "app/data/store/MonthCardMgr.h"
#include "app/layers/store/storeViews.h"
#include "app/routes/SharedFields.h"
#include "app/routes/rewards.h"
#include "app/routes/store.h"
#include "app/rules/store.h"
#include "app/services/purchase/IapManager.h"
#include "app/ui/WidgetsOf.h"
#include "app/ui/components/Badge.h"
#include "app/ui/components/Tabs.h"
#include "platform/widget/Button.h"
#include "protocol/store.h"
#include "tables/productid_data.h"

// The month card and the week cards: bought while not owned, then the day's reward.
namespace brim {
namespace {

using Product = table::productid_data;

// Ties a product's id to its panel in the layout. A week card without an entry here is passed over
// by refreshCardReward.
constexpr std::pair<std::string_view, std::string_view> kWeekCardPanels[] = {{"WeekCrystalCardG1", "Panel_weekcrystal"},
                                                                             {"WeekElecCardG1", "Panel_weekelec"},
                                                                             {"WeekGasCardG1", "Panel_weekgas"},
                                                                             {"WeekAntiCardG1", "Panel_weekanti"},
                                                                             {"WeekSpeedCardG1", "Panel_weekspeed"}};

/// Buy while it is not owned, else the day's reward, which can be collected or is collected.
void fillCard(const WidgetsOf& panel, const proto::MonthlyItem& card, const Product& product) {
    // One day remaining is enough to count as owned. At 0 the buy button and the validity text
    // return, and the reward button and the days left are hidden.
    const bool isOwned = card.nDaysRemain >= 1;
    panel.setShown("Button_buy_0", !isOwned);
    WidgetsOf(panel.node("Button_buy_0")).setText("Text_title", store::priceOf(product, {}));
    panel.setShown("Button_reward", isOwned);
    auto& reward = panel.button("Button_reward");
    // A value of 1 in bGained means that today's reward can still be collected, as the texts and
    // the alert below show. The button is only greyed and not disabled, so a tap on it reaches the
    // handler in wireCard, which answers with a message.
    reward.setGrey(card.bGained != 1);
    WidgetsOf(reward).setText("Text_title",
                              getText(card.bGained == 1 ? "activity_7day_signin_2" : "main_cmulative_purchase_3"));
    reward.get<Badge>("Image_new").setAlert(card.bGained == 1);
    panel.setShown("Text_remaining", isOwned);
    panel.setText("Text_remaining",
                  getText("main_earn_credits_20", rules::cardDaysShown(card.nDaysRemain, card.bGained)));
    panel.setShown("Text_validity", !isOwned);
}

// Opens a view of what the product contains, under the product's title. An unknown key opens
// nothing.
void showCardRewards(const std::string& key) {
    const Product* product = Product::find(key);
    if (!product)
        return;
    route::RewardView rewards{.title = product->Product_title()};
    const auto ids = product->Idis();
    const auto counts = product->Inum();
    // Ids and counts are paired by position and stop at the shorter list: three ids with two
    // counts give two rewards.
    for (size_t entry = 0; entry < ids.size() && entry < counts.size(); ++entry)
        rewards.rewards.push_back({ids[entry], counts[entry]});
    UIMgr().pushView(std::move(rewards));
}

} // namespace

// Must run once for each panel, which the callers see to. The handlers hold just the key, copied,
// so they do not depend on a card or product pointer from the time of wiring.
void EarnCreditLayer::wireCard(const WidgetsOf& panel, const std::string& key) {
    panel.setOnTap("Button_buy_0", bind([key] {
                       if (const Product* product = Product::find(key))
                           iapManager().purchase(*product);
                   }));
    panel.setOnTap("Button_reward", bind([key] {
                       const proto::MonthlyItem* card = monthCardMgr().findCard(key);
                       // Tested again at the tap, because the reward may have been collected since
                       // the panel was drawn. A card that is missing from the record gets the same
                       // message as one already collected.
                       if (card && card->bGained == 1) {
                           // Set before the request, so that the text is in place by the time the
                           // answer can arrive.
                           shared().rewardTipsText = getText("monthCardAlrealdyGotReward");
                           monthCardMgr().getReward(key);
                       } else {
                           UIMgr().toast(getText("monthCardCanNotGetRewardTips2"));
                       }
                   }));
}

void EarnCreditLayer::refreshMonthCard() {
    const std::string key(MonthCardMgr::kMonthCard);
    const proto::MonthlyItem* card = monthCardMgr().findCard(key);
    const Product* product = Product::find(key);
    // Returns before the wiring, so a call that comes too early changes nothing and a later one
    // still sets up the panel.
    if (!card || !product)
        return;
    WidgetsOf panel(node("Panel_monthcard"));
    if (!_isMonthCardWired) {
        _isMonthCardWired = true;
        wireCard(panel, key);
        panel.setText("Text_title", product->Product_title());
        panel.setText("Text_des_0_0", product->Product_des());
        // A tap on the panel itself opens the month card's own view, where the week cards show a
        // list of their rewards.
        dynamic_cast<Widget&>(panel.root()).setOnClick(bind([] { UIMgr().pushView(route::ProductMonthCardView{}); }));
    }
    fillCard(panel, *card, *product);
}

void EarnCreditLayer::refreshCardReward() {
    // Read once and used for all the cards in this pass.
    const int level = store::commandCenterLevel();
    for (const Product* product : rules::weekCards()) {
        const auto panelName =
            std::ranges::find(kWeekCardPanels, product->id(), &std::pair<std::string_view, std::string_view>::first);
        if (panelName == std::end(kWeekCardPanels))
            continue;
        Node& panelNode = node(panelName->second);
        const proto::MonthlyItem* card = monthCardMgr().findCard(product->id());
        // A card that this level does not offer, or that the record does not list, is left out.
        if (!card || !rules::isWeekCardOffered(product->id(), level)) {
            panelNode.setVisible(false);
            continue;
        }
        WidgetsOf panel(panelNode);
        const std::string key(product->id());
        // The insert succeeds only the first time a key is seen, so later refreshes skip the
        // wiring and go straight to fillCard.
        if (_wiredCards.insert(key).second) {
            wireCard(panel, key);
            panel.setText("Text_title", product->Product_title());
            panel.setText("Text_des_0_0", product->Product_des());
            dynamic_cast<Widget&>(panelNode).setOnClick(bind([key] { showCardRewards(key); }));
        }
        // Runs on every pass, since the days left and the state of the reward change while the
        // fixed texts do not.
        fillCard(panel, *card, *product);
    }
}

void EarnCreditLayer::refreshCanGetRewardDot() {
    get<Tabs>("Panel_button").badge(1).setAlert(monthCardMgr().isMonthCardCanGetReward());
}

} // namespace brim
