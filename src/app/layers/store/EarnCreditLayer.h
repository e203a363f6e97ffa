#pragma once

#include <array>
#include <set>
#include <string>
#include <vector>

#include "app/ui/BasicLayer.h"

namespace brim {

class PageView;

namespace route {
struct EarnCreditLayer;
} // namespace route

/// The credits store: gift packs on a pager with their contents and higher grades, the month and week cards, the
/// credit bundles and the daily sales with the free box, and the panel of the purchase event on two of its tabs. The
/// packs are written in `CreditPacks.cpp`, the cards in `CreditCards.cpp`, and the bundles and daily sales in
/// `CreditSales.cpp`.
class EarnCreditLayer final : public BasicLayer {
public:
    void open(const route::EarnCreditLayer&);

private:
    // Tabs.
    void choiceListViewType(int tab);

    // The packs' pager.
    PageView& pageView() const;
    /// The pager's turns and its arrows, which nudge outwards and back for ever.
    void initPageView();
    void turnBy(int pages);
    std::string firstPackKey() const;
    void rebuildPacks();
    void refreshPageView();
    void fillPage(Node& page, const std::string& key);
    void refreshPackTimes();
    void rebuildDots();
    void showDots(size_t page);

    // The pack on show.
    void refreshPanelTitle(const std::string& key);
    void refreshCurPkgGiftInfo(const std::string& key);

    // The purchase event's two panels.
    void initBuyDiamondReward();
    std::array<Node*, 2> buyMorePanels() const;
    /// Every frame: the panels follow the event's end at once, and their texts are made again only when what they
    /// say has changed.
    void refreshBuyDiamondReward();

    // Cards.
    void wireCard(const WidgetsOf& panel, const std::string& key);
    void refreshMonthCard();
    void refreshCardReward();
    void refreshCanGetRewardDot();

    // Credit bundles.
    void refreshShop();

    // Daily sales and the free box.
    void doPanelDailySale();

    std::vector<std::string> _pages;
    size_t _lastPage = 0;
    /// Whether the event runs, the credits bought and the boxes opened, as the panels show them.
    std::array<int, 3> _eventShown{-1, -1, -1};
    Handle<Node> _emptyPage;
    bool _isMonthCardWired = false;
    std::set<std::string, std::less<>> _wiredCards;
    std::set<std::string, std::less<>> _wiredSales;
    bool _isBoxWired = false;
    bool _isBoxPlaying = false;
};

} // namespace brim
