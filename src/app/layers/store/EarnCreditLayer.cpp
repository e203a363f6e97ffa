/*
 * Opens the credits store, ties its tabs and events to the refresh methods, and runs the panels of
 * the purchase event. `open()` wires the widgets and draws everything once; after that, events
 * redraw the part they concern, and a frame callback keeps the countdowns going. The pack methods
 * share `_pages`, so the pager is always refreshed before the pack on show. The event's panels
 * stand in two lists and are drawn together from the player's data, with `_eventShown` remembering
 * what they last showed.
 */
#include "app/layers/store/EarnCreditLayer.h"

#include "app/config/text.h"
#include "app/data/player/PlayerinfoMgr.h"
#include "app/routes/store.h"
#include "app/rules/store.h"
#include "app/ui/WidgetsOf.h"
#include "app/ui/components/Tabs.h"
#include "app/ui/components/TimeLeft.h"
#include "app/util/numbers.h"
#include "app/util/times.h"
#include "platform/widget/ScrollView.h"
#include "protocol/benefit.h"

namespace brim {
namespace {

constexpr int kPackTab = 0;
// The place in this array is the number of the tab, so the order has to match the buttons in
// `Panel_button`; `kPackTab` is the first.
constexpr std::string_view kLists[] = {"ListView_pack", "ListView_card", "ListView_credits", "ListView_dailysale"};

} // namespace

void EarnCreditLayer::open(const route::EarnCreditLayer&) {
    _isFull = true;
    initFullUI("ui/Layer/main_earn_credits");
    auto& tabs = get<Tabs>("Panel_button");
    // The handler is set before the first `select` below, so that it is in place when the opening
    // tab is chosen.
    tabs.setOnSelect(bind([this](int tab) { choiceListViewType(tab); }));
    initPageView();
    tabs.select(kPackTab);
    refreshCardReward();
    initBuyDiamondReward();
    refreshCanGetRewardDot();
    doPanelDailySale();

    refreshPageView();
    refreshMonthCard();
    refreshShop();
    // Comes after `refreshPageView()`, because a key that is not yet in `_pages` would not be
    // drawn.
    refreshCurPkgGiftInfo(playerinfoMgr().sTuijian());

    listen(event::REFESH_PACKAGE, [this] { rebuildPacks(); });
    listen(event::CHANGE_BUY_DIAMOND, [this] { rebuildPacks(); });
    // The key in the event is not needed: `refreshPageView()` compares all pages with the list and
    // drops whatever is gone. The pack on show is then the first one left.
    listen(event::RMBSHOP_PKG_DEL, [this](const std::string&) {
        refreshPageView();
        refreshCurPkgGiftInfo(firstPackKey());
    });
    listen(event::REFESH_ITEMS, [this] { refreshShop(); });
    listen(event::REFRESH_MONTH_CARD_INFO, [this] {
        refreshMonthCard();
        refreshCardReward();
        refreshCanGetRewardDot();
    });
    listen(event::REFRESH_DAILY_BUY_PRODUCT, [this] { doPanelDailySale(); });
    listen<proto::SCDailyRewardResp>([this](const proto::SCDailyRewardResp& answer) {
        // Any answer but 1 leaves the box as it was, so it can be tapped again. On 1 the flag is
        // set locally first, because `doPanelDailySale()` reads it to draw the box as taken.
        if (answer.nOK != 1)
            return;
        playerinfoMgr().playerData.stNewShop.nRewardReceived = 1;
        doPanelDailySale();
    });
    everyFrame([this](Seconds) {
        refreshPackTimes();
        refreshBuyDiamondReward();
    });
}

// Tabs.

void EarnCreditLayer::choiceListViewType(int tab) {
    // Shows the list whose index equals the tab and hides the others. All of them go back to the
    // top, so a tab opens at its start when it is visited again.
    for (size_t index = 0; index < std::size(kLists); ++index) {
        auto& list = get<ScrollView>(kLists[index]);
        list.setVisible(static_cast<int>(index) == tab);
        list.scrollToTop();
    }
}

// The purchase event's two panels.

void EarnCreditLayer::initBuyDiamondReward() {
    for (Node* panel : buyMorePanels()) {
        WidgetsOf widgets(*panel);
        for (const std::string_view button : {"Button_viewreward", "Button_getreward"})
            widgets.setOnTap(button, bind([] { UIMgr().pushView(route::CMulativePurchaseLayer{}); }));
    }
}

std::array<Node*, 2> EarnCreditLayer::buyMorePanels() const {
    return {&node("ListView_pack").get("Panel_buymore"), &node("ListView_credits").get("Panel_buymore")};
}

// Tells two kinds of work apart. While the event runs, the time left is written at each call; the
// buttons and text change just when the values in `shown` do. When the event ends, the first value
// goes from 1 to 0, the panels are hidden once, and later calls return early.
void EarnCreditLayer::refreshBuyDiamondReward() {
    const auto& basic = playerinfoMgr().basic();
    const bool isRunning = basic.nLJCZ_EndTime > 0;
    const std::array shown{isRunning ? 1 : 0, basic.nBuyDiamondSum, basic.nMulativePurchaseBoxOpened};
    // `_eventShown` starts at -1 and its first value here is 0 or 1, so the first call always
    // counts as new and sets the panels up. The comparison has to be made once, before the loop,
    // so that both panels see the same result.
    const bool isNew = std::exchange(_eventShown, shown) != shown;
    if (!isNew && !isRunning)
        return;
    for (Node* panel : buyMorePanels()) {
        panel->setVisible(isRunning);
        if (isRunning)
            panel->get<TimeLeft>("Panel_time").show(basic.nLJCZ_EndTime - gameTime());
        if (!isRunning || !isNew)
            continue;
        const rules::TierProgress progress = rules::tierProgress(basic.nBuyDiamondSum);
        WidgetsOf widgets(*panel);
        // A box waits when fewer are opened than tiers reached: 1 opened with 2 reached shows
        // `Button_getreward`, 2 with 2 shows `Button_viewreward`.
        const bool canOpen = basic.nMulativePurchaseBoxOpened < progress.reached;
        widgets.setShown("Button_getreward", canOpen);
        widgets.setShown("Button_viewreward", !canOpen);
        widgets.setText("Text_des", progress.needed == 0 ? getText("getAllPurchaseaward")
                                                         : getText("CMulativePurchaseLayerNextReward",
                                                                   utils::thousands(progress.needed)));
    }
}

REGISTER_VIEW(EarnCreditLayer);

} // namespace brim
