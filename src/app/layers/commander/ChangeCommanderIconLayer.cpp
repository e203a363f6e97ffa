/*
 * Lets the player page through built-in portraits and take one, switch to the social network's
 * picture or go on to upload a photo. A turn of the pages goes to turnTo, which keeps the chosen
 * portrait's id and price for the buy button. That button asks first, and its confirmation ends in
 * send. The upload's waiting time is drawn every frame, and the tick follows the player's icon
 * event.
 */
#include "app/config/LocalSaveData.h"
#include "app/config/text.h"
#include "app/data/item/ItemMgr.h"
#include "app/data/player/PlayerDataMgr.h"
#include "app/data/player/PlayerinfoMgr.h"
#include "app/data/player/credits.h"
#include "app/net/NetworkManager.h"
#include "app/routes/commander.h"
#include "app/routes/common.h"
#include "app/routes/player.h"
#include "app/routes/portrait.h"
#include "app/rules/commander.h"
#include "app/ui/BasicLayer.h"
#include "app/ui/components/TimeLeft.h"
#include "app/util/numbers.h"
#include "platform/text/Fonts.h"
#include "platform/widget/PageView.h"
#include "protocol/ProtocolConst.h"
#include "protocol/commander.h"
#include "tables/items_Item.h"
#include "tables/player_protrait_potrait.h"

namespace brim {
namespace {

using namespace ProtocolConst;

constexpr int kPortraitItem = 14007;
constexpr int kUploadPrice = 200;
constexpr double kDotSize = 14;
constexpr double kDotGap = 24;

const proto::SIcon& icon() {
    return playerDataMgr().getIconID();
}

} // namespace

/// Another built-in portrait for credits or a portrait item, the social network's picture, or the upload of a photo.
class ChangeCommanderIconLayer final : public BasicLayer {
public:
    void open(const route::ChangeCommanderIconLayer&) {
        initUI("ui/Layer/commander_changeappearance");
        closeOnTap("Panel_bg");
        _portraits = rules::offeredPortraits();
        PageView& pages = get<PageView>("PageView");
        // The layout is worked out now because the sizes of the pages and of the dots' panel are
        // read just below.
        doLayout(*this);
        for (const auto* row : _portraits) {
            auto page = make<Image>(std::string(row->player_protrait()) + ".png");
            page->setSize({pages.size().width, pages.size().height});
            page->setFit(ImageFit::Contain);
            pages.addPage(std::move(page));
        }
        // The dots are the code's, so the row does not arrange them: they stand centred as a group, the first where
        // lines start, as the first page does.
        Node& dots = node("Panel_dot");
        // With five portraits and a panel 300 wide, the first dot stands at 150 - 24 * 2 = 102 and
        // the last at 198. The count becomes a double before 1 is taken off, since an unsigned
        // zero would wrap round.
        const double firstDot = dots.width() / 2 - kDotGap * (static_cast<double>(_portraits.size()) - 1) / 2;
        for (size_t i = 0; i < _portraits.size(); ++i) {
            Image& dot = dots.addChild(make<Image>("commander_vip_dot.png"));
            dot.setSize({kDotSize, kDotSize});
            const double fromStart = firstDot + kDotGap * static_cast<double>(i);
            // For right-to-left text the place is mirrored: 102 of 300 becomes 198.
            dot.setPosition({fonts().readsRightToLeft() ? dots.width() - fromStart : fromStart, dots.height() / 2});
        }
        pages.setTurnThreshold(30);
        pages.setOnTurn(bind([this](size_t page) { turnTo(static_cast<int>(page)); }));
        // A portrait that has no page, such as one of another kind's defaults, opens on the first.
        const int current = icon().nIconID;
        // Ids are matched to pages by counting from 1, so id 3 opens page 2; with five portraits,
        // ids 0 and 9 both open page 0.
        const int start = current >= 1 && current <= static_cast<int>(_portraits.size()) ? current - 1 : 0;
        pages.setCurrentPage(start);
        // Called directly, so that the price and the dots are right whether or not setCurrentPage
        // reports a turn.
        turnTo(start);

        const bool isMainland = gLocalSaveData().mainlandMask == CLIENT_REGION_CN_MAINBORAD;
        setShown("Button_facebook", !isMainland);
        node("Button_facebook").setGrey(icon().strIcon.empty());
        onTap("Button_facebook", [this] { tapSocial(); });
        onTap("Button_upload", [this] { tapUpload(); });
        onTap("Button_buy", [this] { tapBuy(); });
        listen(event::REFRESH_PLAYER_ICON, [this] { drawTick(); });
        // The wait runs out by the clock, with no event to tell of it, so it is looked at every
        // frame.
        everyFrame([this] { drawUpload(); });
        drawTick();
        drawUpload();
    }

private:
    void turnTo(int page) {
        // An index outside the list leaves the former choice as it was. This also covers an empty
        // list, for which open still asks for page 0.
        if (page < 0 || page >= static_cast<int>(_portraits.size()))
            return;
        _myIconID = _portraits[page]->id();
        _price = _portraits[page]->protrait_price();
        const auto dots = node("Panel_dot").children();
        // Dots are matched to pages by their order among the children, so Panel_dot must hold
        // nothing else ahead of them.
        for (size_t i = 0; i < dots.size(); ++i)
            dots[i]->setOpacity(static_cast<int>(i) == page ? kOpaque : 80);
        // The portrait that the player already has cannot be bought again.
        setShown("Button_buy", _myIconID != icon().nIconID);
        const int items = itemMgr().getItemCountByID(kPortraitItem);
        const auto* item = table::items_Item::find(kPortraitItem);
        setImage("Image_price", items > 0 && item ? std::string(item->item_icon()) + ".png" : "icon_credits.png");
        // A portrait item goes before credits: with three of them the text is "x3", with none it
        // is the portrait's price.
        setText("Text_price", items > 0 ? "x" + utils::thousands(items) : utils::thousands(_price));
    }

    void drawTick() { setShown("Image_done", icon().nType == ICON_TYPE_FaceBook); }

    void drawUpload() {
        // What is left of the ban on uploads; at zero or below, the price is shown again and the
        // countdown gets no value.
        const double left = playerinfoMgr().basic().nStopUpIconTime - playerDataMgr().getCurTime();
        const bool waits = left > 0;
        for (const auto name : {"Image_gold_0_0", "Image_bg_0", "num_gold_0"})
            setShown(name, !waits);
        get<TimeLeft>("time_punished").show(waits ? std::optional<double>(left) : std::nullopt);
    }

    // Sends the id that turnTo kept last, and closes without waiting for an answer.
    void send() {
        networkManager().send2Socket(proto::CSRepairIconReq{.nIcon = _myIconID, .nFirst = 0});
        close();
    }

    void tapBuy() {
        // The items are counted again at the tap, as their number may have changed since the page
        // was drawn. With one in stock a plain question is enough; without, the confirmation names
        // the price.
        if (itemMgr().getItemCountByID(kPortraitItem) > 0)
            return UIMgr().showMessageBox(getText("changeCommanderIconText"), bind([this] { send(); }));
        UIMgr().pushView(route::BuyConfirmCommonView{.message = getText("changeCommanderBuyConfirmText"),
                                                     .price = static_cast<double>(_price),
                                                     .callback = bind([this] { send(); })});
    }

    void tapSocial() {
        const auto& basic = playerinfoMgr().basic();
        // Without a picture of the player's own there is nothing to switch to, so the message's
        // callback just closes the screen.
        if (basic.nOwnIconFlag == 0)
            return UIMgr().showMessageBox(getText("changeCommanderIconFBText"), bind([this] { close(); }));
        // Taken once and captured by value, so that the request matches the question that the
        // player read, even if the icon's type changes while the box is open.
        const bool isSocial = icon().nType == ICON_TYPE_FaceBook;
        UIMgr().showMessageBox(getText(isSocial ? "unbindIconFBText" : "bindIconFBText"), bind([this, isSocial] {
                                   networkManager().send2Socket(proto::CSSetIconTypeReq{
                                       .nIconType = isSocial ? ICON_TYPE_System : ICON_TYPE_FaceBook});
                                   close();
                               }));
    }

    void tapUpload() {
        const auto& basic = playerinfoMgr().basic();
        // The two refusals come before the price, so costDiamond is not reached while an upload is
        // pending or barred.
        if (basic.nIconShenhe == 1)
            return UIMgr().toast(getText("customize_avatar_uploadagain"));
        if (basic.nStopUpIconTime > playerDataMgr().getCurTime())
            return UIMgr().toast(getText("customize_avatar_uploadcd"));
        if (utils::costDiamond(kUploadPrice))
            UIMgr().pushView(route::CustomHeadIconUpload{});
    }

    // In page order: a page's index is also the index here. The pointers are to table rows, which
    // this view does not own.
    std::vector<const table::player_protrait_potrait*> _portraits;
    // Both are set by turnTo, and stay 0 if no portrait is offered.
    int _myIconID = 0;
    int _price = 0;
};
REGISTER_VIEW(ChangeCommanderIconLayer);

} // namespace brim
