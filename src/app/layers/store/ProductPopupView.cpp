#include "app/config/text.h"
#include "app/data/player/PlayerinfoMgr.h"
#include "app/layers/store/storeViews.h"
#include "app/net/NetworkManager.h"
#include "app/routes/store.h"
#include "app/rules/productGrade.h"
#include "app/services/purchase/IapManager.h"
#include "app/ui/BasicLayer.h"
#include "app/ui/components/TimeLeft.h"
#include "app/ui/recommendations.h"
#include "app/util/numbers.h"
#include "tables/productid_data.h"

namespace brim {

using Product = table::productid_data;

/// One gift pack: the recommended one, which it sells while its time runs, or one of a given key, which it sells only
/// when it is told to (the immigration pack) and else only shows.
class ProductPopupView final : public BasicLayer {
public:
    void open(const route::ProductPopupView& route) {
        swallowTouch = false;
        initUI("ui/Layer/product_popup");
        _isRecommended = route.packKey.empty();
        _key = _isRecommended ? playerinfoMgr().sTuijian() : route.packKey;
        _isSold = _isRecommended || route.flag;
        const Product* product = Product::find(_key);
        // Without a pack on sale there is nothing to offer, and offline nothing can be bought: the day's offer does not
        // stand in front of the lost line's panel.
        if (!product ||
            (_isRecommended && (!playerinfoMgr().pkgRmbList.contains(_key) || !networkManager().isConnected())))
            return close();
        show(*product);
        onTap("Button_close", [this] { closeAndGoOn(); });
        onTap("Panel_bg", [this] { closeAndGoOn(); });
        onTap("Button_buy", [this] { buy(); });
        if (_isRecommended)
            everyFrame([this](Seconds) { countDown(); });
        countDown();
    }

private:
    void show(const Product& product) {
        setText("Text_name", store::gradeTitle(product));
        setText("Text_des", product.Product_des());
        // A higher grade waits for the one before it to be bought; once it is, the grade is on sale and unlocked.
        const std::optional<int> rank = rules::getProductGrade(product.id());
        setShown("Text_lock", rank && *rank > 1 && !_isSold && !playerinfoMgr().pkgRmbList.contains(_key));
        setText("Text_lock", getText("product_popup_lock"));
        setImage("Image_bg", fmt::format("{}.png", product.Product_list_image()));
        setShown("Image_discountbg", product.Ratio() > 0);
        setText("BitmapFontLabel_discount", fmt::format("{}%", product.Ratio()));
        setShown("Image_credit", product.Credits() > 0);
        setText("BitmapFontLabel_credit", utils::thousands(product.Credits()));
        WidgetsOf(node("Button_buy"))
            .setText("Text_title", store::priceOf(product, {.isSpaced = false, .hasTwoDecimals = true}));
        setShown("Text_title_beforediscount", product.Ratio() > 0);
        setText("Text_title_beforediscount",
                store::priceOf(product, {.isSpaced = false, .hasTwoDecimals = true}, std::max(product.Ratio(), 0)));
        setText("Text_feature", limitText(product));

        Node& items = node("Panel_items");
        const auto ids = product.Idis();
        const auto counts = product.Inum();
        for (size_t entry = 0; entry < ids.size() && entry < counts.size(); ++entry)
            store::showPackItem(items.addChild(loadLayout("ui/Node/earn_credits_item")), ids[entry], counts[entry]);
    }

    std::string limitText(const Product& product) const {
        if (product.BuyMaxCount() < 0)
            return getText("rmbShopOnlyNoLimit");
        if (product.BuyMaxCount() > 1) {
            const StorePack* pack = findValue(playerinfoMgr().pkgRmbList, _key);
            return getText("rmbShopOnlyMany", pack ? pack->nCanBuyCnt : product.BuyMaxCount());
        }
        return getText("rmbShopOnlyOne");
    }

    /// The recommended pack's time left; the popup goes when it runs out.
    void countDown() {
        auto& time = get<TimeLeft>("time_left");
        if (!_isRecommended)
            return time.show(std::nullopt);
        const StorePack* pack = findValue(playerinfoMgr().pkgRmbList, playerinfoMgr().sTuijian());
        const double left = pack ? std::ceil(pack->nLeftTime) : 0;
        if (left <= 1)
            return close();
        time.show(left);
    }

    void buy() {
        if (!_isSold)
            return UIMgr().toast(getText("main_earn_credits_13"));
        if (const Product* product = Product::find(_key))
            iapManager().purchase(*product);
        close();
        UIMgr().pushView(route::EarnCreditLayer{});
    }

    void closeAndGoOn() {
        close();
        utils::pushRecommedView();
    }

    std::string _key;
    bool _isRecommended = false;
    bool _isSold = false;
};
REGISTER_VIEW(ProductPopupView);

} // namespace brim
