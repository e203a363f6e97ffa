/*
 * Shows the player's own VIP status together with a page view of the levels, and offers the pack
 * and daily reward of the level in view. The shared state is _curLevel: turnTo sets it, and the
 * reward texts, the purchase, the claim and the box views read it. The status is polled on every
 * frame, while the rewards are redrawn on a turn or when the server pushes new flags. Opening,
 * showing and the callbacks of the two item views all lead back to the player's own level.
 */
#include "app/config/LocalSaveData.h"
#include "app/config/text.h"
#include "app/config/ui/commander.h"
#include "app/data/countdown/CdMgr.h"
#include "app/data/player/PlayerDataMgr.h"
#include "app/data/player/PlayerinfoMgr.h"
#include "app/data/player/indicators.h"
#include "app/layers/commander/vipLook.h"
#include "app/net/NetworkManager.h"
#include "app/routes/commander.h"
#include "app/routes/store.h"
#include "app/rules/store.h"
#include "app/rules/vip.h"
#include "app/services/purchase/IapManager.h"
#include "app/ui/BasicLayer.h"
#include "app/ui/components/Portrait.h"
#include "app/ui/components/TimeLeft.h"
#include "app/util/numbers.h"
#include "app/util/times.h"
#include "platform/action/actions.h"
#include "platform/layout/Layouts.h"
#include "platform/widget/PageView.h"
#include "platform/widget/ScrollView.h"
#include "protocol/commander.h"
#include "protocol/vip.h"
#include "tables/productid_data.h"
#include "tables/vip_vip_gift.h"

namespace brim {
namespace {

using rules::kVipTopLevel;

// The flags kept with the login info. drawRewards takes its flags as a parameter instead, because
// a push brings its own.
const proto::VipRewardInfo& rewards() {
    return playerinfoMgr().loginInfo().stVipRwd;
}

// Kept within 1 and the top so that it can serve as a page number: a level of 0 counts as 1, which
// is page index 0.
int playerLevel() {
    return std::clamp(playerDataMgr().getVipLevelData().nLevel, 1, kVipTopLevel);
}

} // namespace

/// The VIP: the player's status, a page for each level with what it grants beside the next, and the level's pack and
/// daily reward.
class CommanderVipMainLayer final : public BasicLayer {
public:
    void open(const route::CommanderVipMainLayer&) {
        _isFull = true;
        initFullUI("ui/Layer/commander_vip_main");
        get<Portrait>("Portrait_head").showMine();
        const auto activate = [this] {
            UIMgr().pushView(route::CommanderVipActiveLayer{.callback = bind([this] { refreshVIP(); })});
        };
        onTap("Button_level", activate);
        onTap("Button_activate", activate);
        onTap("Button_points", [this] {
            UIMgr().pushView(route::CommanderVipRaisePointsLayer{.callback = bind([this] { refreshVIP(); })});
        });
        onTap("Button_info", [] { UIMgr().pushView(route::CommanderVipInfoLayer{}); });
        onTap("Button_buy", [this] { buyPack(); });
        onTap("Button_claim", [this] { claim(); });
        // Both box handlers read _curLevel at the tap, so they open the sale for the level then in
        // view, not for the player's own.
        onTap("Button_packbox", [this] {
            UIMgr().pushView(
                route::DailySaleInfo{.key = "vipLevel", .param = {{.level = _curLevel, .packType = "vipLevel"}}});
        });
        onTap("Button_dailybox", [this] {
            UIMgr().pushView(
                route::DailySaleInfo{.key = "vipDaily", .param = {{.level = _curLevel, .packType = "vipDaily"}}});
        });
        Node& arrow = node("Image_arrow");
        const Vec2 nudge(-uiConfig::activeVIPArrowOffsetX, 0);
        // One move and its exact opposite, so each round ends where it began and the arrow does
        // not drift.
        arrow.runAction(act::forever(act::sequence(act::moveBy(uiConfig::activeVIPArrowTime, nudge),
                                                   act::moveBy(uiConfig::activeVIPArrowTime, -nudge))));
        // The pages have to exist before refreshVIP below selects one of them.
        buildPages();
        listen<proto::SCUpdateVipReward>([this](const proto::SCUpdateVipReward& push) { drawRewards(push.stInfo); });
        everyFrame([this] { drawStatus(); });
        // Draws the status at once rather than leaving it to the first frame.
        drawStatus();
        refreshVIP();
    }

    // Drops the page that was in view and goes back to the player's own level.
    void show() override { refreshVIP(); }

private:
    PageView& pages() const { return get<PageView>("PageView_vip"); }

    void buildPages() {
        // The pages take their size from the view, so its layout has to be done first. Each page
        // is then laid out again at that size before its rows are added.
        doLayout(*this);
        const auto lists = rules::getVIPConfig();
        PageView& view = pages();
        view.setTurnThreshold(30);
        for (const auto& list : lists) {
            auto& page = view.addPage(loadLayout("ui/Node/vip_page"));
            page.setSize(view.size());
            doLayout(page);
            Node& rows = page.get<ScrollView>("ScrollView_list").inner();
            for (const rules::PrivilegeRow& row : list)
                vip::showPrivilegeRow(rows.addChild(loadLayout("ui/Node/vip_privilege_row")), row);
        }
        // Pages count from 0 and levels from 1, so page 0 turns to level 1.
        view.setOnTurn(bind([this](size_t page) { turnTo(static_cast<int>(page) + 1); }));
    }

    /// To the player's own level.
    void refreshVIP() {
        const int level = playerLevel();
        // Selecting the page is not relied on to report a turn; turnTo is called directly, so the
        // rewards are redrawn even if this page was already in view.
        pages().setCurrentPage(level - 1);
        turnTo(level);
    }

    // Makes a level the current one and redraws what depends on it. It does not move the page
    // view, which is why refreshVIP does both.
    void turnTo(int level) {
        _curLevel = level;
        for (int dot = 1; dot <= kVipTopLevel; ++dot)
            node(fmt::format("Image_dot{}", dot)).setOpacity(dot == level ? kOpaque : 90);
        const bool isTop = level >= kVipTopLevel;
        for (const auto name : {"Panel_curbadge", "Image_between", "Panel_nextbadge"})
            setShown(name, !isTop);
        setShown("Panel_topbadge", isTop);
        vip::showBadge(node("Panel_curbadge"), level);
        // At the top this asks for a level beyond the last, but the panel has just been hidden.
        vip::showBadge(node("Panel_nextbadge"), level + 1);
        vip::showBadge(node("Panel_topbadge"), kVipTopLevel);
        drawRewards(rewards());
    }

    void drawStatus() {
        const auto& level = playerDataMgr().getVipLevelData();
        const int vipCountdown = playerDataMgr().getVipData().nCDID;
        const bool isActive = cdMgr().find(vipCountdown) != nullptr;
        setShown("Button_activate", !isActive);
        // An empty value stands for no running countdown, as distinct from one with 0 seconds
        // left.
        get<TimeLeft>("Panel_activetime")
            .show(isActive ? std::optional<double>(cdMgr().leftTime(vipCountdown)) : std::nullopt);
        // The texts are rewritten only when the level or the points differ from those last drawn.
        // The exchange stands first so that the level is stored in either case; going from level 3
        // to 4 with equal points still redraws.
        if (std::exchange(_shownLevel, level.nLevel) != level.nLevel || _shownPoints != level.nValue) {
            _shownPoints = level.nValue;
            vip::showBadge(node("Panel_level"), level.nLevel);
            setText("Text_curlv", fmt::format("VIP {}", level.nLevel));
            setShown("Text_nextlv", level.nLevel < kVipTopLevel);
            setText("Text_nextlv", fmt::format("VIP {}", level.nLevel + 1));
            bar("Bar_points").setFraction(utils::share(level.nValue, level.nMax));
            setText("Bar_points", utils::thousands(level.nValue) + "/" + utils::thousands(level.nMax));
            setText("Text_login", getText("loginVipPointsReward", playerDataMgr().getVipData().nCurGetScore));
        }
    }

    // Draws the pack and the daily reward for the level in view, judged against the player's own
    // level. It reads _curLevel, so turnTo sets that before calling here.
    void drawRewards(const proto::VipRewardInfo& flags) {
        const int page = _curLevel;
        const int mine = playerLevel();
        // May be null for a level without a row; both worths then show as 0.
        const auto* gift = table::vip_vip_gift::find(page);
        const std::string need = getText("vipmain_reward06", fmt::format("VIP{}", page));

        setText("Text_packtitle", getText("vip_level_reward_tilte", page));
        setText("Text_packworth", utils::thousands(gift ? gift->lvpack_price_origin() : 0));
        setShown("Text_packneed", page > mine);
        setText("Text_packneed", need);
        // The pack can be bought for the player's level and those below it. Higher pages show the
        // needed level in place of the button.
        setShown("Button_buy", page <= mine);
        const bool isBought = !rules::isPackBuyable(flags, page, mine);
        Button& buy = button("Button_buy");
        buy.setGrey(isBought);
        buy.setTouchEnabled(!isBought);
        // Page 3 looks for "vippack3". Without such a product the button's text stays empty,
        // unless the pack counts as bought.
        const auto* product = table::productid_data::find(fmt::format("vippack{}", page));
        setText("Button_buy", isBought  ? getText("equipment_event_waitingpurchase1")
                              : product ? rules::priceText(*product, gLocalSaveData().mainlandMask, {.isSpaced = false})
                                        : std::string{});

        setText("Text_dailytitle", getText("vip_daily_reward_tilte", page));
        setText("Text_dailyworth", utils::thousands(gift ? gift->daily_value() : 0));
        setShown("Text_dailyneed", page > mine);
        setText("Text_dailyneed", need);
        // Unlike the pack, the daily reward belongs to the player's exact level: with level 5,
        // page 4 shows neither the button nor the needed level.
        setShown("Button_claim", page == mine);
        const bool isTaken = rules::isDailyTaken(flags, page);
        Button& claim = button("Button_claim");
        claim.setGrey(isTaken);
        claim.setTouchEnabled(!isTaken);
        setText("Button_claim", getText(isTaken ? "main_cmulative_purchase_3" : "vipmain_claim"));
        // The dot asks for more than the button does: the VIP countdown must be found and
        // isCanGetVIPDailyReward must agree, so the button can be bright without a dot.
        setShown("Image_reddot", !isTaken && page == mine && cdMgr().find(playerDataMgr().getVipData().nCDID) &&
                                     utils::isCanGetVIPDailyReward());
    }

    void buyPack() {
        // The button's state dates from the last redraw, so the rule is asked again at the tap.
        if (!rules::isPackBuyable(rewards(), _curLevel, playerLevel()))
            return;
        // Without a product for this level the tap does nothing.
        if (const auto* product = table::productid_data::find(fmt::format("vippack{}", _curLevel)))
            iapManager().purchase(*product);
    }

    void claim() {
        // The order decides the answer: a reward already taken ends here silently, and only then
        // does a missing VIP countdown bring up the toast.
        if (rules::isDailyTaken(rewards(), _curLevel))
            return;
        if (!cdMgr().find(playerDataMgr().getVipData().nCDID))
            return UIMgr().toast(getText("vipmain_reward05"));
        // Only sends the request. The button changes when drawRewards next runs, for example on
        // the server's push.
        networkManager().send2Socket(proto::CSGetVipReword{.nLevel = _curLevel});
    }

    // The level in view, which may differ from the player's own.
    int _curLevel = 1;
    // This and _shownPoints start at -1 so that the first drawStatus finds a difference and fills
    // in the texts.
    int _shownLevel = -1;
    int _shownPoints = -1;
};
REGISTER_VIEW(CommanderVipMainLayer);

} // namespace brim
