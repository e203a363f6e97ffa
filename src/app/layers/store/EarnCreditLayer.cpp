#include <array>

#include "app/config/language.h"
#include "app/config/text.h"
#include "app/data/player/PlayerinfoMgr.h"
#include "app/data/store/MonthCardMgr.h"
#include "app/layers/store/storeViews.h"
#include "app/net/NetworkManager.h"
#include "app/routes/SharedFields.h"
#include "app/routes/rewards.h"
#include "app/routes/store.h"
#include "app/rules/store.h"
#include "app/services/purchase/IapManager.h"
#include "app/ui/BasicLayer.h"
#include "app/ui/components/Badge.h"
#include "app/ui/components/Tabs.h"
#include "app/ui/components/TimeLeft.h"
#include "app/ui/overlays.h"
#include "app/util/numbers.h"
#include "app/util/times.h"
#include "platform/action/actions.h"
#include "platform/particle/ParticleSystem.h"
#include "platform/widget/Button.h"
#include "platform/widget/PageView.h"
#include "platform/widget/ScrollView.h"
#include "protocol/benefit.h"
#include "protocol/store.h"
#include "tables/productid_data.h"

namespace brim {

using Product = table::productid_data;

/// The credits store: gift packs on a pager with their contents and higher grades, the month and week cards, the
/// credit bundles and the daily sales with the free box, and the panel of the purchase event on two of its tabs.
class EarnCreditLayer final : public BasicLayer {
public:
    void open(const route::EarnCreditLayer&) {
        _isFull = true;
        initFullUI("ui/Layer/main_earn_credits");
        auto& tabs = get<Tabs>("Panel_button");
        tabs.setOnSelect(bind([this](int tab) { choiceListViewType(tab); }));
        initPageView();
        onTap("Image_arrowl", [this] { turnBy(-1); });
        onTap("Image_arrowr", [this] { turnBy(1); });
        // The arrow back stands where lines start, the one on where they end.
        const int towardsEnd = utils::writesRightToLeft() ? -1 : 1;
        for (const std::string_view arrow : {"Image_arrowl", "Image_arrowr"})
            sway(node(arrow).get("Image_arrow"), arrow == "Image_arrowl" ? -towardsEnd : towardsEnd);
        tabs.select(kPackTab);
        refreshCardReward();
        initBuyDiamondReward();
        refreshCanGetRewardDot();
        doPanelDailySale();

        refreshPageView();
        refreshMonthCard();
        refreshShop();
        refreshCurPkgGiftInfo(playerinfoMgr().sTuijian());

        listen(event::REFESH_PACKAGE, [this] { rebuildPacks(); });
        listen(event::CHANGE_BUY_DIAMOND, [this] { rebuildPacks(); });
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

private:
    static constexpr int kPackTab = 0;
    static constexpr std::string_view kLists[] = {"ListView_pack", "ListView_card", "ListView_credits",
                                                  "ListView_dailysale"};
    static constexpr std::string_view kDailySales[] = {"dailysale1", "dailysale2", "dailysale3"};
    static constexpr std::pair<std::string_view, std::string_view> kWeekCardPanels[] = {
        {"WeekCrystalCardG1", "Panel_weekcrystal"},
        {"WeekElecCardG1", "Panel_weekelec"},
        {"WeekGasCardG1", "Panel_weekgas"},
        {"WeekAntiCardG1", "Panel_weekanti"},
        {"WeekSpeedCardG1", "Panel_weekspeed"}};
    static constexpr int kItemsInARow = 6;

    PageView& pageView() const { return get<PageView>("PageView_pack"); }

    // Tabs.

    void choiceListViewType(int tab) {
        for (size_t index = 0; index < std::size(kLists); ++index) {
            auto& list = get<ScrollView>(kLists[index]);
            list.setVisible(static_cast<int>(index) == tab);
            list.scrollToTop();
        }
    }

    // The packs' pager.

    void initPageView() {
        pageView().setTurnThreshold(150);
        pageView().setOnTurn(bind([this](size_t page) {
            showDots(page);
            if (page != _lastPage) {
                _lastPage = page;
                if (page < _pages.size())
                    refreshCurPkgGiftInfo(_pages[page]);
            }
        }));
    }

    /// Each arrow nudges outwards and back, for ever.
    static void sway(Node& arrow, int side) {
        constexpr Seconds kSway = 0.3s;
        const Vec2 outwards{5.0 * side, 0};
        arrow.runAction(act::forever(act::sequence(act::moveBy(kSway, outwards), act::moveBy(kSway, -outwards))));
    }

    void turnBy(int pages) {
        const auto page = static_cast<long>(pageView().currentPage()) + pages;
        if (page >= 0 && page < static_cast<long>(_pages.size()))
            pageView().turnToPage(static_cast<size_t>(page));
    }

    std::string firstPackKey() const { return _pages.empty() ? std::string() : _pages.front(); }

    void rebuildPacks() {
        refreshPageView();
        refreshCurPkgGiftInfo(firstPackKey());
        refreshBuyDiamondReward();
    }

    /// The packs on sale, lowest `Prio` first.
    static std::vector<std::string> packsOnSale() {
        std::vector<std::pair<int, std::string>> sorted;
        for (const auto& [key, pack] : playerinfoMgr().pkgRmbList)
            if (const Product* product = Product::find(key))
                sorted.emplace_back(product->Prio(), key);
        std::ranges::stable_sort(sorted, {}, &std::pair<int, std::string>::first);
        std::vector<std::string> keys;
        for (auto& [prio, key] : sorted)
            keys.push_back(std::move(key));
        return keys;
    }

    void refreshPageView() {
        const std::vector<std::string> onSale = packsOnSale();
        for (size_t page = _pages.size(); page-- > 0;) {
            if (std::ranges::find(onSale, _pages[page]) == onSale.end()) {
                pageView().removeItem(page);
                _pages.erase(_pages.begin() + static_cast<long>(page));
            }
        }
        const bool isEmpty = onSale.empty();
        setShown("PageView_pack", !isEmpty);
        setShown("Panel_pagenum", !isEmpty);
        if (isEmpty) {
            if (!_emptyPage) {
                Node& empty =
                    get<ScrollView>("ListView_pack").inner().addChild(loadLayout("ui/Node/earn_credits_empty"));
                empty.setZ(2);
                _emptyPage = empty;
            }
            return;
        }
        if (Node* empty = _emptyPage.get()) {
            empty->removeFromParent();
            _emptyPage = {};
        }
        for (size_t place = 0; place < onSale.size(); ++place) {
            if (place < _pages.size() && _pages[place] == onSale[place])
                continue;
            if (const auto there = std::ranges::find(_pages, onSale[place]); there != _pages.end()) {
                // A pack whose `Prio` put it elsewhere before: its page is made again in its place.
                pageView().removeItem(static_cast<size_t>(there - _pages.begin()));
                _pages.erase(there);
            }
            fillPage(pageView().insertItem(loadLayout("ui/Node/earn_credits_pack"), place), onSale[place]);
            _pages.insert(_pages.begin() + static_cast<long>(place), onSale[place]);
        }
        if (pageView().currentPage() != 0) {
            pageView().turnToPage(0);
            after(0.5s, [this] { pageView().turnToPage(0); });
        }
        _lastPage = 0;
        rebuildDots();
        refreshBuyDiamondReward();
    }

    void fillPage(Node& page, const std::string& key) {
        const Product& product = Product::get(key);
        WidgetsOf widgets(page);
        widgets.setImage("Image_bg", fmt::format("{}.png", product.Product_list_image()));
        widgets.setShown("Image_credit", product.Credits() > 0);
        widgets.setText("BitmapFontLabel_credit", utils::thousands(product.Credits()));
        widgets.setShown("Image_discountbg", product.Ratio() > 0);
        widgets.setText("BitmapFontLabel_discount", fmt::format("{}%", product.Ratio()));
        widgets.setShown("Image_feature", product.BuyMaxCount() == 1);
        widgets.setText("Text_feature", getText("rmbShopOnlyOne"));
    }

    void refreshPackTimes() {
        for (size_t page = 0; page < _pages.size(); ++page) {
            const auto* pack = findValue(playerinfoMgr().pkgRmbList, _pages[page]);
            Node* item = pageView().findItem(page);
            if (pack && item && pack->nLeftTime >= 0)
                item->get<TimeLeft>("time_left").show(std::ceil(pack->nLeftTime));
        }
    }

    void rebuildDots() {
        Node& strip = node("Panel_pagenum");
        strip.removeAllChildren();
        for (size_t dot = 0; dot < _pages.size(); ++dot)
            strip.addChild(loadLayout("ui/Node/earn_credits_dot"));
        showDots(pageView().currentPage());
    }

    void showDots(size_t page) {
        const auto dots = node("Panel_pagenum").children();
        for (size_t dot = 0; dot < dots.size(); ++dot)
            dynamic_cast<Image&>(*dots[dot]).setFrame(dot == page ? "page_dot_on.png" : "page_dot_off.png");
    }

    // The pack on show.

    void refreshPanelTitle(const std::string& key) {
        const Product* product = Product::find(key);
        // The page's title and the event's panel have labels of these names too.
        const WidgetsOf title(node("Panel_packtitle"));
        title.setShown("Text_title", product != nullptr);
        title.setShown("Text_des", product != nullptr);
        if (product) {
            title.setText("Text_title", store::packTitle(*product));
            title.setText("Text_des", product->Product_des());
        }
        const auto place = std::ranges::find(_pages, key) - _pages.begin();
        node("Image_arrowl").setVisible(place > 0);
        node("Image_arrowr").setVisible(place + 1 < static_cast<long>(_pages.size()));
    }

    void refreshCurPkgGiftInfo(const std::string& key) {
        node("Panel_grades").removeAllChildren();
        const bool isNone = key.empty() || _pages.empty();
        setShown("Panel_packtitle", !isNone);
        setShown("Panel_itemlist", !isNone);
        if (isNone) {
            node("Panel_itemlist").removeAllChildren();
            return;
        }
        if (std::ranges::find(_pages, key) == _pages.end())
            return;
        refreshPanelTitle(key);
        const Product& product = Product::get(key);

        Node& content = node("Panel_itemlist");
        content.removeAllChildren();
        Node& panel = content.addChild(loadLayout("ui/Node/earn_credits_content"));
        WidgetsOf widgets(panel);
        Node& items = widgets.node("Panel_items");
        const auto ids = product.Idis();
        const auto counts = product.Inum();
        for (size_t entry = 0; entry < ids.size() && entry < counts.size(); ++entry)
            store::showPackItem(items.addChild(loadLayout("ui/Node/earn_credits_item")), ids[entry], counts[entry]);
        widgets.setOnTap("Button_buy", bind([key] {
                             if (const Product* bought = Product::find(key))
                                 iapManager().purchase(*bought);
                         }));
        widgets.setText("Text_title", store::priceOf(product, {.hasTwoDecimals = true}));
        widgets.setShown("Text_title_beforediscount", product.Ratio() > 0);
        widgets.setText("Text_title_beforediscount",
                        store::priceOf(product, {.hasTwoDecimals = true}, std::max(product.Ratio(), 0)));
        widgets.node("Particle_14").addChild(make<ParticleSystem>("ui/UI_particle/city_commandercenter_eff"));

        for (const Product* grade : rules::getNextGroupList(product)) {
            Node& row = node("Panel_grades").addChild(loadLayout("ui/Node/earn_credits_grade"));
            WidgetsOf cells(row);
            cells.setText("Text_title", store::gradeTitle(*grade));
            cells.setImage("Image_icon", fmt::format("{}.png", grade->Main_layer_icon()));
            cells.setOnTap("Button_check", bind([next = std::string(grade->id())] {
                               UIMgr().pushView(route::ProductPopupView{.packKey = next});
                           }));
        }
    }

    // The purchase event's two panels.

    void initBuyDiamondReward() {
        for (Node* panel : buyMorePanels()) {
            WidgetsOf widgets(*panel);
            for (const std::string_view button : {"Button_viewreward", "Button_getreward"})
                widgets.setOnTap(button, bind([] { UIMgr().pushView(route::CMulativePurchaseLayer{}); }));
        }
    }

    std::array<Node*, 2> buyMorePanels() const {
        return {&node("ListView_pack").get("Panel_buymore"), &node("ListView_credits").get("Panel_buymore")};
    }

    /// Every frame: the panels follow the event's end at once, and their texts are made again only when what they
    /// say has changed.
    void refreshBuyDiamondReward() {
        const auto& basic = playerinfoMgr().basic();
        const bool isRunning = basic.nLJCZ_EndTime > 0;
        const std::array shown{isRunning ? 1 : 0, basic.nBuyDiamondSum, basic.nMulativePurchaseBoxOpened};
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
            const bool canOpen = basic.nMulativePurchaseBoxOpened < progress.reached;
            widgets.setShown("Button_getreward", canOpen);
            widgets.setShown("Button_viewreward", !canOpen);
            widgets.setText("Text_des", progress.needed == 0 ? getText("getAllPurchaseaward")
                                                             : getText("CMulativePurchaseLayerNextReward",
                                                                       utils::thousands(progress.needed)));
        }
    }

    // Cards.

    /// Buy while it is not owned, else the day's reward, which can be collected or is collected.
    static void fillCard(const WidgetsOf& panel, const proto::MonthlyItem& card, const Product& product) {
        const bool isOwned = card.nDaysRemain >= 1;
        panel.setShown("Button_buy_0", !isOwned);
        WidgetsOf(panel.node("Button_buy_0")).setText("Text_title", store::priceOf(product, {}));
        panel.setShown("Button_reward", isOwned);
        auto& reward = panel.button("Button_reward");
        reward.setGrey(card.bGained != 1);
        WidgetsOf(reward).setText("Text_title",
                                  getText(card.bGained == 1 ? "activity_7day_signin_2" : "main_cmulative_purchase_3"));
        reward.get<Badge>("Image_new").setAlert(card.bGained == 1);
        panel.setShown("Text_remaining", isOwned);
        panel.setText("Text_remaining",
                      getText("main_earn_credits_20", rules::cardDaysShown(card.nDaysRemain, card.bGained)));
        panel.setShown("Text_validity", !isOwned);
    }

    void wireCard(const WidgetsOf& panel, const std::string& key) {
        panel.setOnTap("Button_buy_0", bind([key] {
                           if (const Product* product = Product::find(key))
                               iapManager().purchase(*product);
                       }));
        panel.setOnTap("Button_reward", bind([key] {
                           const proto::MonthlyItem* card = monthCardMgr().findCard(key);
                           if (card && card->bGained == 1) {
                               shared().rewardTipsText = getText("monthCardAlrealdyGotReward");
                               monthCardMgr().getReward(key);
                           } else {
                               UIMgr().toast(getText("monthCardCanNotGetRewardTips2"));
                           }
                       }));
    }

    void refreshMonthCard() {
        const std::string key(MonthCardMgr::kMonthCard);
        const proto::MonthlyItem* card = monthCardMgr().findCard(key);
        const Product* product = Product::find(key);
        if (!card || !product)
            return;
        WidgetsOf panel(node("Panel_monthcard"));
        if (!_isMonthCardWired) {
            _isMonthCardWired = true;
            wireCard(panel, key);
            panel.setText("Text_title", product->Product_title());
            panel.setText("Text_des_0_0", product->Product_des());
            dynamic_cast<Widget&>(panel.root()).setOnClick(bind([] {
                UIMgr().pushView(route::ProductMonthCardView{});
            }));
        }
        fillCard(panel, *card, *product);
    }

    void refreshCardReward() {
        const int level = store::commandCenterLevel();
        for (const Product* product : rules::weekCards()) {
            const auto panelName = std::ranges::find(kWeekCardPanels, product->id(),
                                                     &std::pair<std::string_view, std::string_view>::first);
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
            if (_wiredCards.insert(key).second) {
                wireCard(panel, key);
                panel.setText("Text_title", product->Product_title());
                panel.setText("Text_des_0_0", product->Product_des());
                dynamic_cast<Widget&>(panelNode).setOnClick(bind([key] { showCardRewards(key); }));
            }
            fillCard(panel, *card, *product);
        }
    }

    static void showCardRewards(const std::string& key) {
        const Product* product = Product::find(key);
        if (!product)
            return;
        route::RewardView rewards{.title = product->Product_title()};
        const auto ids = product->Idis();
        const auto counts = product->Inum();
        for (size_t entry = 0; entry < ids.size() && entry < counts.size(); ++entry)
            rewards.rewards.push_back({ids[entry], counts[entry]});
        UIMgr().pushView(std::move(rewards));
    }

    void refreshCanGetRewardDot() {
        get<Tabs>("Panel_button").badge(1).setAlert(monthCardMgr().isMonthCardCanGetReward());
    }

    // Credit bundles.

    void refreshShop() {
        std::vector<std::pair<const Product*, const proto::NewShopSellItem*>> bundles;
        for (const auto& [key, bundle] : playerinfoMgr().itemRmbList)
            if (const Product* product = Product::find(bundle.sId))
                bundles.emplace_back(product, &bundle);
        std::ranges::stable_sort(bundles, {}, [](const auto& bundle) { return bundle.first->Grade(); });
        for (size_t shelf = 0; shelf < 6; ++shelf) {
            Node& panel = node(fmt::format("Panel_shelf{}", shelf));
            panel.setVisible(shelf < bundles.size());
            if (shelf >= bundles.size())
                continue;
            const auto [product, bundle] = bundles[shelf];
            WidgetsOf widgets(panel);
            const bool hasBonus = bundle->nBuyed == 0 && product->Plus() > 0;
            widgets.setShown("Text_feature", hasBonus);
            widgets.setShown("Text_bonus_num", hasBonus);
            widgets.setText("Text_bonus_num", getText("main_earn_credits_bonus", utils::thousands(product->Plus())));
            widgets.setText("Text_title", utils::thousands(product->Credits()));
            WidgetsOf(widgets.node("Button_buy")).setText("Text_title", store::priceOf(*product, {.isSpaced = false}));
            widgets.setOnTap("Button_buy", bind([key = std::string(product->id())] {
                                 if (const Product* bought = Product::find(key))
                                     iapManager().purchase(*bought);
                             }));
        }
    }

    // Daily sales and the free box.

    void doPanelDailySale() {
        for (size_t sale = 0; sale < std::size(kDailySales); ++sale) {
            const std::string key(kDailySales[sale]);
            Node& panelNode = node(fmt::format("Panel_dailysale{}", sale + 1));
            const proto::NewShopDailyItem* entry = monthCardMgr().findDailySale(key);
            const Product* product = Product::find(key);
            panelNode.setVisible(entry && product);
            if (!entry || !product)
                continue;
            WidgetsOf panel(panelNode);
            if (_wiredSales.insert(key).second) {
                dynamic_cast<Widget&>(panelNode).setOnClick(
                    bind([key] { UIMgr().pushView(route::DailySaleInfo{.key = key}); }));
                utils::roateBall(panel.node("Panel_box").get("Image_bg"));
                panel.setOnTap("Button_buy", bind([key] {
                                   if (const Product* bought = Product::find(key))
                                       iapManager().purchase(*bought);
                               }));
            }
            panel.setText("Text_title", product->Product_title());
            const auto counts = product->Inum();
            panel.setText("Text_des0", getText(product->Product_desKey(), counts.empty() ? 0 : counts.front()));
            panel.setText("Text_des1", getText("productid_value_dailysale", product->Ratio()));
            auto& buy = panel.button("Button_buy");
            WidgetsOf(buy).setText("Text_title", store::priceOf(*product, {}));
            buy.setGrey(entry->nBuyed != 0);
            buy.setTouchEnabled(entry->nBuyed == 0);
        }

        const bool isTaken = playerinfoMgr().playerData.stNewShop.nRewardReceived == 1;
        get<Tabs>("Panel_button").badge(3).setAlert(!isTaken);
        WidgetsOf box(node("Panel_show"));
        Node& picture = box.node("Image_box");
        box.setImage("Image_box", isTaken ? "sd_xtb02b.png" : "sd_xtb02a.png");
        picture.setGrey(isTaken);
        box.setShown("Image_hint", !isTaken);
        box.setText("Text_des0_0", getText(isTaken ? "main_earn_credits_34" : "reward_box_1"));
        // The chest takes the tap, and so does the rest of its row.
        for (auto* button : {&dynamic_cast<Widget&>(box.node("Panel_box")), &dynamic_cast<Widget&>(box.root())}) {
            button->setTouchEnabled(!isTaken);
            if (!_isBoxWired)
                button->setOnClick(bind([] { networkManager().send2Socket(proto::CSDailyRewardReq{.nOK = 1}); }));
        }
        _isBoxWired = true;
        Node& glow = box.node("Image_glow");
        glow.setVisible(!isTaken);
        if (isTaken) {
            picture.stopAllActions();
            glow.stopAllActions();
            _isBoxPlaying = false;
        } else if (!std::exchange(_isBoxPlaying, true)) {
            utils::roateBall(glow);
            constexpr Seconds kHop = 0.35s;
            picture.runAction(act::forever(act::sequence(act::delay(1.2s), act::moveBy(kHop, {0, 8}, ease::out(2)),
                                                         act::moveBy(kHop, {0, -8}, ease::in(2)))));
        }
    }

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
REGISTER_VIEW(EarnCreditLayer);

} // namespace brim
