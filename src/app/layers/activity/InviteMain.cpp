/*
 * Runs the invitation page from the player's share record. `open` builds the referral rows once,
 * then observes the record, and each new one goes through `refresh`, which sets the reward, the
 * rows, the cooldown and the main button. Claims and shares only send requests; the page changes
 * when the server's next record arrives. A post on the social network reports back through an
 * event to `onShared`, which decides whether the server is told.
 */
#include "app/data/countdown/CdMgr.h"
#include "app/data/player/PlayerinfoMgr.h"
#include "app/net/NetworkManager.h"
#include "app/routes/account.h"
#include "app/routes/core.h"
#include "app/routes/item.h"
#include "app/routes/rewards.h"
#include "app/rules/rewardGroups.h"
#include "app/rules/share.h"
#include "app/services/account/AccountManager.h"
#include "app/ui/BasicLayer.h"
#include "app/ui/components/ItemTile.h"
#include "app/util/itemTexts.h"
#include "app/util/numbers.h"
#include "app/util/times.h"
#include "framework/DataBindingManager.h"
#include "platform/base/Bridge.h"
#include "platform/base/Json.h"
#include "platform/layout/Layouts.h"
#include "platform/widget/ScrollView.h"
#include "protocol/benefit.h"

namespace brim {
namespace {

// The layouts must offer this many places, named with numbers from 1: `Tile_item1` to `Tile_item4`
// in a referral row and `Panel_item1` to `Panel_item4` on the page.
constexpr int kShownItems = 4;
// Sent as `nType` to tell the two claims apart, since both use the same request.
constexpr int kShareReward = 0, kReferralReward = 1;

// An id without goods shows nothing.
void toastItem(int id) {
    if (const auto goods = utils::findGoods(id))
        UIMgr().toast(goods->name, goods->icon);
}

} // namespace

/// Invitations: the reward for posting the invite link on the social network, the cooldown between posts, the link
/// to copy or hand to the phone's share sheet, and the rewards for the friends who came through it. It follows the
/// share record that the server sends.
class InviteMain final : public BasicLayer {
public:
    void open(const route::InviteMain&) {
        _isFull = true;
        initFullUI("ui/Layer/invite_main");
        _link = accountManager().getInviteUrl();
        setText("Text_link", _link);
        onTap("Button_info", [this] { setShown("Panel_help", true); });
        onTap("Panel_hint", [this] { setShown("Panel_help", false); });
        onTap("Button_shareclaim",
              [] { networkManager().send2Socket(proto::CSGetGameShareRewardReq{.nType = kShareReward, .nLevel = 0}); });
        onTap("Button_invite", [this] { setShown("Panel_link", true); });
        onTap("Panel_linkbg", [this] { setShown("Panel_link", false); });
        onTap("Button_linkclose", [this] { setShown("Panel_link", false); });
        onTap("Button_facebook", [this] { postLink(); });
        onTap("Button_copy", [this] { copyLink(); });
        onTap("Button_more", [this] { shareLink(); });
        // The rows must exist before the record is observed, because `refresh` only updates rows
        // that are already in `_tiers`.
        buildTiers();
        listen(event::GameSharePostShareOnFacebook, [this](const ShareResult& result) { onShared(result); });
        observe(store::GameShareInfoChanged, [this](const proto::GameShareInfo& share) { refresh(share); });
    }

private:
    // A tier's place in `_tiers` is also its level at the server, so the order from
    // `rules::referralTiers` must be kept.
    struct Tier {
        Handle<Node> row;
        rules::ReferralTier tier;
    };

    void buildTiers() {
        Node& list = get<ScrollView>("ScrollView_tiers").inner();
        const auto tiers = rules::referralTiers();
        for (size_t index = 0; index < tiers.size(); ++index) {
            Node& row = list.addChild(loadLayout("ui/Node/invite_tier"));
            row.setName(fmt::format("Tier_{}", index + 1));
            WidgetsOf widgets(row);
            widgets.setText("Text_title",
                            getText("invite_main_recruit_arrivals_lv", utils::thousands(tiers[index].downloads)));
            fillItems(widgets, tiers[index].rewardGroup);
            // The level counts from 0 while the row's name counts from 1: `Tier_1` claims level 0.
            // The index is captured by value, as each button needs its own.
            widgets.setOnTap("Button_claim", bind([level = static_cast<int>(index)] {
                                 networkManager().send2Socket(
                                     proto::CSGetGameShareRewardReq{.nType = kReferralReward, .nLevel = level});
                             }));
            _tiers.push_back({Handle<Node>(row), tiers[index]});
        }
    }

    /// The first four items of a group; tiles left over are hidden.
    void fillItems(WidgetsOf& row, int group) {
        // With two items, slots 1 and 2 are filled and 3 and 4 hidden; a fifth item would not be
        // shown. The index is checked before `items` is read.
        const auto items = rules::rewardGroupItems(group);
        for (int slot = 1; slot <= kShownItems; ++slot) {
            auto& tile = row.root().get<ItemTile>(fmt::format("Tile_item{}", slot));
            const size_t index = static_cast<size_t>(slot - 1);
            tile.setVisible(index < items.size());
            if (index >= items.size())
                continue;
            const int id = items[index].id;
            tile.showGoods(id);
            tile.setCount(items[index].count);
            tile.setOnClick(bind([id] { toastItem(id); }));
        }
    }

    void refresh(const proto::GameShareInfo& share) {
        // Kept because `onShared` and `isCoolingDown` need the record later, outside this call.
        _share = share;
        showShareItems(share);
        for (size_t index = 0; index < _tiers.size(); ++index)
            if (Node* row = _tiers[index].row.get())
                showTier(WidgetsOf(*row), share, index);
        setText("Text_downloads", utils::thousands(share.nDownloadCnt));
        showCooldown(share);
        // The two buttons exclude each other: while a reward waits, the player has to claim it
        // before the invite button comes back.
        const bool isWaiting = rules::isShareRewardWaiting(share);
        setShown("Button_shareclaim", isWaiting);
        setShown("Button_invite", !isWaiting);
    }

    void showShareItems(const proto::GameShareInfo& share) {
        const auto group = rules::shareRewardGroup(share);
        // No group gives an empty list, which hides all the panels in the loop below.
        const auto items = group ? rules::rewardGroupItems(*group) : std::vector<rules::RewardGroupItem>{};
        for (int slot = 1; slot <= kShownItems; ++slot) {
            WidgetsOf panel(node(fmt::format("Panel_item{}", slot)));
            const size_t index = static_cast<size_t>(slot - 1);
            panel.root().setVisible(index < items.size());
            if (index >= items.size())
                continue;
            const int id = items[index].id;
            auto& tile = panel.root().get<ItemTile>("Tile_item");
            tile.showGoods(id);
            tile.setOnClick(bind([id] { toastItem(id); }));
            const auto goods = utils::findGoods(id);
            panel.setText("Text_name", goods ? goods->name : "");
            panel.setText("Text_count", "X" + utils::thousands(items[index].count));
        }
    }

    void showTier(WidgetsOf row, const proto::GameShareInfo& share, size_t index) const {
        const bool isClaimed = rules::isReferralClaimed(share, index);
        row.setShown("Text_collected", isClaimed);
        row.setShown("Button_claim", !isClaimed);
        // An unclaimed tier keeps its button in view, but grey and disabled until the tier can be
        // claimed.
        const bool isClaimable = rules::isReferralClaimable(share, index, _tiers[index].tier);
        Button& claim = row.button("Button_claim");
        claim.setEnabled(isClaimable);
        claim.setGrey(!isClaimable);
    }

    /// The countdown keeps its last reading once the list has dropped it, until the server sends a new record.
    void showCooldown(const proto::GameShareInfo& share) {
        // A cooldown id of 0 means none, and an id that the manager does not know is treated
        // alike.
        _cooldown = share.nCD > 0 ? cdMgr().find(share.nCD) : nullptr;
        // The cooldown's place stays, so that the button keeps to its end of the row.
        setShown("Image_cd", _cooldown != nullptr);
        setShown("Text_cd", _cooldown != nullptr);
        setShown("Image_marker", _cooldown == nullptr);
        // The old timer must go before the early return. Otherwise it would call
        // `showCooldownLeft` with `_cooldown` null. The exchange empties the field in the same
        // step, so no id is cancelled twice.
        if (_cooldownTimer)
            cancelTimer(*std::exchange(_cooldownTimer, std::nullopt));
        if (!_cooldown)
            return;
        // Shown once at once, as the timer's first call comes only after a second.
        showCooldownLeft();
        _cooldownTimer = every(1s, [this] { showCooldownLeft(); });
    }

    void showCooldownLeft() {
        setText("Text_cd", getText("invite_main_next_share_in_time", utils::durationText(_cooldown->nLeftTime)));
    }

    // Asks the manager again and does not look at `_cooldown`, which stays set after the countdown
    // has ended and would block sharing until the next record.
    bool isCoolingDown() const { return _share && _share->nCD > 0 && cdMgr().find(_share->nCD); }

    void postLink() {
        // The desktop has no posting step here: a ready-made success goes to the bridge. In both
        // cases the panel closes without waiting for the outcome.
        if (bridge().isDesktop())
            bridge().post(HostEvent::Shared, R"({"succeed": true})");
        else
            accountManager().postShareOnFacebook();
        setShown("Panel_link", false);
    }

    void copyLink() const {
        bridge().call(HostCall::CopyToClipboard, Json::object({{"text", _link}}));
        UIMgr().pushView(route::UseSingleItemLayer{.tips = getText("invite_main_link_copied")});
    }

    void shareLink() const {
        bridge().call(HostCall::ShareText,
                      Json::object({{"siteUrl", _link},
                                    {"title", getText("game_share_text_title")},
                                    {"text", getText("game_share_text_content", playerinfoMgr().basic().strName)}}));
    }

    void onShared(const ShareResult& result) {
        if (result.succeed) {
            // Before the first record, or during a cooldown, a successful post is not reported to
            // the server and the player sees no message. A failure is shown only if it brings a
            // text.
            if (_share && !isCoolingDown())
                networkManager().send2Socket(proto::CSGameShareReq{.platform = rules::kSharePlatform});
        } else if (result.errorMessage) {
            UIMgr().showMessageBox(*result.errorMessage);
        }
    }

    std::string _link;
    std::vector<Tier> _tiers;
    // Empty until the first record, and as long as it is, `onShared` sends nothing.
    std::optional<proto::GameShareInfo> _share;
    // Shared ownership keeps the countdown readable for the timer after the manager has let go of
    // it.
    std::shared_ptr<Countdown> _cooldown;
    std::optional<TimerId> _cooldownTimer;
};
REGISTER_VIEW(InviteMain);

} // namespace brim
