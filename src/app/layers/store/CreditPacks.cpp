/*
 * Keeps the pager in step with the player's list of packs and draws the contents of one pack
 * beside it. `_pages` holds the pack keys in pager order, so an insert or removal has to be made
 * in both at the same index. `refreshPageView()` brings the two in line with the list, and its
 * callers then call `refreshCurPkgGiftInfo()`, which looks its key up in `_pages` and so has to
 * come second. A turn of the pager comes back through the handler set in `initPageView()`, which
 * moves the dots and draws the new pack.
 */
#include "app/layers/store/EarnCreditLayer.h"

#include "app/config/language.h"
#include "app/config/text.h"
#include "app/data/player/PlayerinfoMgr.h"
#include "app/layers/store/storeViews.h"
#include "app/routes/store.h"
#include "app/rules/store.h"
#include "app/services/purchase/IapManager.h"
#include "app/ui/WidgetsOf.h"
#include "app/ui/components/TimeLeft.h"
#include "app/util/numbers.h"
#include "platform/action/actions.h"
#include "platform/particle/ParticleSystem.h"
#include "platform/widget/PageView.h"
#include "platform/widget/ScrollView.h"
#include "tables/productid_data.h"

// The gift packs on their pager, with its arrows and dots, and the pack on show: its contents, price and higher
// grades.
namespace brim {
namespace {

using Product = table::productid_data;

/// Each arrow nudges outwards and back, for ever.
void sway(Node& arrow, int side) {
    constexpr Seconds kSway = 0.3s;
    // `side` is 1 or -1 and gives the direction along x: -1 moves the arrow 5 to the left and
    // back. The two moves cancel out, so the arrow does not drift however long it runs.
    const Vec2 outwards{5.0 * side, 0};
    arrow.runAction(act::forever(act::sequence(act::moveBy(kSway, outwards), act::moveBy(kSway, -outwards))));
}

/// The packs on sale, lowest `Prio` first.
std::vector<std::string> packsOnSale() {
    std::vector<std::pair<int, std::string>> sorted;
    // A pack without a row in the product table is left out here, which lets `fillPage()` use
    // `Product::get` on the keys that come back.
    for (const auto& [key, pack] : playerinfoMgr().pkgRmbList)
        if (const Product* product = Product::find(key))
            sorted.emplace_back(product->Prio(), key);
    // Packs of equal `Prio` keep the order of the list, so two calls on the same list agree and
    // pages are not made again for nothing.
    std::ranges::stable_sort(sorted, {}, &std::pair<int, std::string>::first);
    std::vector<std::string> keys;
    for (auto& [prio, key] : sorted)
        keys.push_back(std::move(key));
    return keys;
}

} // namespace

PageView& EarnCreditLayer::pageView() const {
    return get<PageView>("PageView_pack");
}

std::string EarnCreditLayer::firstPackKey() const {
    return _pages.empty() ? std::string() : _pages.front();
}

void EarnCreditLayer::initPageView() {
    pageView().setTurnThreshold(150);
    // The dots follow every report of a turn, but the contents are built again only when the page
    // differs from `_lastPage`. The bounds check covers a report that comes while `_pages` is
    // shorter than the page number.
    pageView().setOnTurn(bind([this](size_t page) {
        showDots(page);
        if (page != _lastPage) {
            _lastPage = page;
            if (page < _pages.size())
                refreshCurPkgGiftInfo(_pages[page]);
        }
    }));
    onTap("Image_arrowl", [this] { turnBy(-1); });
    onTap("Image_arrowr", [this] { turnBy(1); });
    // The arrow back stands where lines start, the one on where they end.
    const int towardsEnd = utils::writesRightToLeft() ? -1 : 1;
    // Where lines run left to right, `towardsEnd` is 1, so `Image_arrowl` sways by -5 and
    // `Image_arrowr` by 5. In right-to-left writing both signs flip.
    for (const std::string_view arrow : {"Image_arrowl", "Image_arrowr"})
        sway(node(arrow).get("Image_arrow"), arrow == "Image_arrowl" ? -towardsEnd : towardsEnd);
}

void EarnCreditLayer::turnBy(int pages) {
    // The sum is made in a signed type: one back from page 0 gives -1, which the check below
    // rejects, where `size_t` would wrap round to a huge number.
    const auto page = static_cast<long>(pageView().currentPage()) + pages;
    if (page >= 0 && page < static_cast<long>(_pages.size()))
        pageView().turnToPage(static_cast<size_t>(page));
}

// The pages come first, because `firstPackKey()` reads `_pages`. With no packs left it gives an
// empty key, which makes `refreshCurPkgGiftInfo()` clear the panels. The last call matters in that
// case too, since `refreshPageView()` then returns before its own call of it.
void EarnCreditLayer::rebuildPacks() {
    refreshPageView();
    refreshCurPkgGiftInfo(firstPackKey());
    refreshBuyDiamondReward();
}

// Changes the pager by the difference to the list instead of filling it anew, so pages that kept
// their place are not loaded again. It does not draw the pack on show; that is left to the caller.
void EarnCreditLayer::refreshPageView() {
    const std::vector<std::string> onSale = packsOnSale();
    // Runs from the last page to the first, so that a removal does not shift the pages still to be
    // looked at. `page-- > 0` tests before it subtracts and so ends cleanly at 0, also when
    // `_pages` is empty.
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
        // The handle tells whether the notice already stands in the list, so repeated calls with
        // no packs add it once.
        if (!_emptyPage) {
            Node& empty = get<ScrollView>("ListView_pack").inner().addChild(loadLayout("ui/Node/earn_credits_empty"));
            empty.setZ(2);
            _emptyPage = empty;
        }
        return;
    }
    if (Node* empty = _emptyPage.get()) {
        empty->removeFromParent();
        _emptyPage = {};
    }
    // Before each step the first `place` entries of both lists agree, so a key found in `_pages`
    // lies further on and `place` is a valid spot to insert at. With pages A, B, C and the list C,
    // A, B, step 0 takes C out of place 2 and inserts it at 0; A and B then match and are left
    // alone.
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
    // With this back at 0, a later report of page 0, such as from the delayed turn, does not build
    // the contents a second time.
    _lastPage = 0;
    rebuildDots();
    refreshBuyDiamondReward();
}

void EarnCreditLayer::fillPage(Node& page, const std::string& key) {
    const Product& product = Product::get(key);
    WidgetsOf widgets(page);
    widgets.setImage("Image_bg", fmt::format("{}.png", product.Product_list_image()));
    widgets.setShown("Image_credit", product.Credits() > 0);
    widgets.setText("BitmapFontLabel_credit", utils::thousands(product.Credits()));
    widgets.setShown("Image_discountbg", product.Ratio() > 0);
    widgets.setText("BitmapFontLabel_discount", fmt::format("{}%", product.Ratio()));
    // The label for a single purchase shows just for packs that may be bought once.
    widgets.setShown("Image_feature", product.BuyMaxCount() == 1);
    widgets.setText("Text_feature", getText("rmbShopOnlyOne"));
}

// Called every frame from `open()`. A pack that has left the list, or whose time is negative, is
// passed over and its label stays as it is. Times are rounded up, so 59.2 seconds show as 60.
void EarnCreditLayer::refreshPackTimes() {
    for (size_t page = 0; page < _pages.size(); ++page) {
        const auto* pack = findValue(playerinfoMgr().pkgRmbList, _pages[page]);
        Node* item = pageView().findItem(page);
        if (pack && item && pack->nLeftTime >= 0)
            item->get<TimeLeft>("time_left").show(std::ceil(pack->nLeftTime));
    }
}

void EarnCreditLayer::rebuildDots() {
    Node& strip = node("Panel_pagenum");
    strip.removeAllChildren();
    for (size_t dot = 0; dot < _pages.size(); ++dot)
        strip.addChild(loadLayout("ui/Node/earn_credits_dot"));
    showDots(pageView().currentPage());
}

void EarnCreditLayer::showDots(size_t page) {
    const auto dots = node("Panel_pagenum").children();
    // The cast to a reference throws `std::bad_cast` if the root of the dot's layout is not an
    // `Image`.
    for (size_t dot = 0; dot < dots.size(); ++dot)
        dynamic_cast<Image&>(*dots[dot]).setFrame(dot == page ? "page_dot_on.png" : "page_dot_off.png");
}

// The pack on show.

void EarnCreditLayer::refreshPanelTitle(const std::string& key) {
    const Product* product = Product::find(key);
    // The page's title and the event's panel have labels of these names too.
    const WidgetsOf title(node("Panel_packtitle"));
    title.setShown("Text_title", product != nullptr);
    title.setShown("Text_des", product != nullptr);
    if (product) {
        title.setText("Text_title", store::packTitle(*product));
        title.setText("Text_des", product->Product_des());
    }
    // An arrow shows when there is a page on its side. Of three pages, the first has `place` 0 and
    // hides the left arrow; the last has `place` 2, and as 2 + 1 is not below 3 the right one
    // goes.
    const auto place = std::ranges::find(_pages, key) - _pages.begin();
    node("Image_arrowl").setVisible(place > 0);
    node("Image_arrowr").setVisible(place + 1 < static_cast<long>(_pages.size()));
}

// Draws the pack of the given key; an empty key, or an empty pager, clears and hides the panels
// instead.
void EarnCreditLayer::refreshCurPkgGiftInfo(const std::string& key) {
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
    // The old contents go before the new layout is added, otherwise they would pile up with each
    // turn of the page.
    content.removeAllChildren();
    Node& panel = content.addChild(loadLayout("ui/Node/earn_credits_content"));
    WidgetsOf widgets(panel);
    Node& items = widgets.node("Panel_items");
    const auto ids = product.Idis();
    const auto counts = product.Inum();
    // Ids and counts are parallel lists; stopping at the shorter one keeps an uneven row from
    // being read past its end.
    for (size_t entry = 0; entry < ids.size() && entry < counts.size(); ++entry)
        store::showPackItem(items.addChild(loadLayout("ui/Node/earn_credits_item")), ids[entry], counts[entry]);
    // The handler keeps its own copy of the key and looks the product up at the tap, so it depends
    // on neither the caller's string nor a row found earlier.
    widgets.setOnTap("Button_buy", bind([key] {
                         if (const Product* bought = Product::find(key))
                             iapManager().purchase(*bought);
                     }));
    widgets.setText("Text_title", store::priceOf(product, {.hasTwoDecimals = true}));
    widgets.setShown("Text_title_beforediscount", product.Ratio() > 0);
    // The text is set even when its label is hidden, so a negative ratio is raised to 0 before it
    // goes into the price.
    widgets.setText("Text_title_beforediscount",
                    store::priceOf(product, {.hasTwoDecimals = true}, std::max(product.Ratio(), 0)));
    widgets.node("Particle_14").addChild(make<ParticleSystem>("ui/UI_particle/city_commandercenter_eff"));

    for (const Product* grade : rules::getNextGroupList(product)) {
        Node& row = node("Panel_grades").addChild(loadLayout("ui/Node/earn_credits_grade"));
        WidgetsOf cells(row);
        cells.setText("Text_title", store::gradeTitle(*grade));
        cells.setImage("Image_icon", fmt::format("{}.png", grade->Main_layer_icon()));
        // The id is copied into a string of its own, because the handler lives on after the loop.
        // The popup opened with this key shows that grade, not the recommended pack.
        cells.setOnTap("Button_check", bind([next = std::string(grade->id())] {
                           UIMgr().pushView(route::ProductPopupView{.packKey = next});
                       }));
    }
}

} // namespace brim
