#include "app/config/ui/rewards.h"
#include "app/config/ui/shops.h"
#include "app/data/player/credits.h"
#include "app/layers/merchant/merchantWares.h"
#include "app/net/NetworkManager.h"
#include "app/routes/core.h"
#include "app/routes/store.h"
#include "app/ui/BasicLayer.h"
#include "app/ui/richText/RichText.h"
#include "app/util/numbers.h"
#include "framework/Audio.h"
#include "platform/action/actions.h"
#include "platform/animation/Armature.h"
#include "platform/layout/Layouts.h"
#include "platform/layout/Placement.h"
#include "protocol/connection.h"
#include "protocol/store.h"
#include "tables/items_Item.h"

namespace brim {

using namespace uiConfig;

/// Buys one of the merchant's wares, whole. The ware flies in from its slot, and after the sale flies to the middle
/// of the screen and fades. A renewal of the slot before the purchase is sent closes it, so that no other ware is
/// bought at another price.
class BuySmConfirmLayer final : public BasicLayer {
public:
    void open(const route::BuySmConfirmLayer& route) {
        _ware = route.ware;
        _item = table::items_Item::find(_ware.nItemID);
        if (!_item)
            return close();
        initUI("ui/Layer/buy_sm_confirm");
        onTap("Panel_bg", [this] {
            if (_isReady)
                close();
        });
        onTap("Button_close", [this] {
            if (_isReady)
                close();
        });
        onTap("Button_buy", [this] { buy(); });

        get<RichText>("Text_name").setString(fmt::format("{}\u00a0x{}", _item->name(), utils::abbreviate(_ware.nCnt)));
        get<RichText>("Text_des").setString(_item->Desc());
        merchant::showPrice(node("Button_buy"), _ware);
        everyFrame([this](Seconds) { merchant::colourPrice(node("Button_buy"), _ware); });

        listen(event::CHANGE_SM_COMMON_ITEM, [this](const std::vector<int>& slots) {
            if (!_isSent && std::ranges::find(slots, _ware.nID) != slots.end())
                close();
        });
        listen(event::BUY_SM_ITEM, [this](int slot) {
            if (slot == _ware.nID && _isSent && !_isSold)
                succeed();
        });
        // While the purchase waits, the blocker keeps every other request back: an error is its refusal, and the
        // dialog stays to be tried again or closed.
        listen<proto::SCErrorMsg>([this](const proto::SCErrorMsg&) {
            if (!_isSold)
                _isSent = false;
        });
        flyIn(route.slot.get());
    }

private:
    static constexpr Ease kFlightEase = ease::in(0.5);

    /// A copy of the slot's frame comes over to the dialog; until it is there, taps do nothing.
    void flyIn(Node* slot) {
        doLayout(layout());
        Node& target = node("Panel_target");
        Node& flyer = addChild(loadLayout("ui/Node/merchant_frame"), 400);
        merchant::drawWare(flyer, _ware);
        merchant::hideHalo(flyer);
        // Placed, flown and grown about its middle, as the slot's frame and the target are measured.
        flyer.setAnchor({0.5, 0.5});
        _flyer = flyer;
        const Vec2 to = target.toWorld(target.size().center());
        const Vec2 from = slot ? slot->get("Panel_frame").toWorld(slot->get("Panel_frame").size().center()) : to;
        flyer.setWorldPosition(from);
        const act::Bezier way{toLocal(from) + Vec2(-20, 20), toLocal(to) + Vec2(-10, 10), toLocal(to)};
        flyer.runAction(act::sequence(act::bezierTo(smShopMoveToBuyConfirm, way, kFlightEase),
                                      act::call(bind([this] { _isReady = true; }))));
    }

    void buy() {
        if (!_isReady || _isSent)
            return;
        if (merchant::isCredits(_ware)) {
            if (!utils::costDiamond(_ware.nPrice))
                return;
        } else if (!merchant::canPay(_ware)) {
            return UIMgr().toast(getText("notEnoughTips", getText(resStrings[_ware.nResType])));
        }
        _isSent = true;
        networkManager().send2Socket(proto::CSSMShopBuyReq{.nID = _ware.nID});
    }

    void succeed() {
        _isSold = true;
        setShown("Panel_root", false);
        audio().playSound("sound/common_buyitem.wav");
        UIMgr().pushView(
            route::NoticeLayer{.spriteName = fmt::format("{}.png", _item->item_icon()),
                               .str = getText("resultStrings", _item->name(), utils::thousands(_ware.nCnt)),
                               .pos = {0, -0.25 * size().height}});
        if (!_flyer)
            return finish();
        Node& flyer = *_flyer;
        flyer.stopAllActions();
        const Vec2 centre = size().center();
        const auto glow = [this, centre] {
            auto& rays = addChild(make<Armature>("city_res_collect"), 399);
            rays.play("notice_powexp_bgefff").removeOnComplete().setPosition(centre);
        };
        flyer.runAction(act::sequence(
            act::bezierTo(buyItemMoveTo1, {centre + Vec2(-20, 20), centre + Vec2(-10, 10), centre}, kFlightEase),
            act::call(bind(glow)), act::delay(smBuyDisplayItemTime),
            act::spawn(act::fadeOut(smBuyItemMoveTo2, kFlightEase),
                       act::scaleTo(smBuyItemMoveTo2, smBuyItemMoveTo2Scale, kFlightEase)),
            act::call(bind([this] { finish(); }))));
    }

    /// The merchant turns the sold slot over to its new ware.
    void finish() {
        const int slot = _ware.nID;
        close();
        eventMgr().sendMessage(event::CHANGE_SM_COMMON_ITEM, std::vector{slot});
    }

    proto::SMShopItem _ware;
    const table::items_Item* _item = nullptr;
    Handle<Node> _flyer;
    bool _isReady = false;
    bool _isSent = false;
    bool _isSold = false;
};
REGISTER_VIEW(BuySmConfirmLayer);

} // namespace brim
