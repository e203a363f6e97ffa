/*
 * Draws the sign-in days from the player's data and the reward tables, and sends the claim for the
 * open one. `refreshList` redraws the days on opening and at each refresh event, and `drawDay`
 * remembers the claimable day's tile and reward. The answer to the claim does not redraw anything:
 * it starts `flyIn`, which hands that remembered reward to the animation and closes the layer.
 */
#include "app/data/player/PlayerDataMgr.h"
#include "app/net/NetworkManager.h"
#include "app/routes/rewards.h"
#include "app/ui/BasicLayer.h"
#include "app/ui/components/ItemTile.h"
#include "app/util/host.h"
#include "app/util/itemTexts.h"
#include "app/util/numbers.h"
#include "platform/action/actions.h"
#include "protocol/ProtocolConst.h"
#include "protocol/benefit.h"
#include "protocol/item.h"
#include "tables/reward_reward.h"
#include "tables/sevendayreward_Sheet1.h"

namespace brim {

/// The seven days of the sign-in, and the claim of the one that is open. The claimed reward flies in to the bag.
class DailyRewardLayer final : public BasicLayer {
public:
    void open(const route::DailyRewardLayer&) {
        initUI("ui/Layer/activity_7day_signin");
        closeOnTap("Panel_bg");
        onTap("Button_info", [] { UIMgr().pushView(route::DailyRewardInfoLayer{}); });
        onTap("Button_receive", [] { claim(); });
        listen(event::REFRESH_DAILY_REWARD, [this] { refreshList(); });
        // This answer can report other kinds of reward as well, so only the seven-day type starts
        // the flight.
        listen<proto::SCUseItemResp>([this](const proto::SCUseItemResp& answer) {
            if (answer.nType == ProtocolConst::REWARD_TYPE_SEVENDAY)
                flyIn();
        });
        // The day labels do not depend on the data, so they are set once here and not at each
        // refresh.
        for (int day = 1; day <= kDays; ++day)
            WidgetsOf(dayPanel(day)).setText("Text_day", getText("signin_day", day));
        refreshList();
    }

private:
    static constexpr int kDays = 7;
    // A day in any other state shows neither the light nor the mark.
    static constexpr int kClaimable = 1, kClaimed = 2;
    /// The track's segments that follow each of the first six days.
    static constexpr std::array<std::pair<int, int>, 6> kSegments{{{1, 1}, {2, 4}, {5, 7}, {8, 8}, {9, 11}, {12, 12}}};

    Node& dayPanel(int day) const { return node(fmt::format("Panel_day{}", day)); }

    // Sends the id of the first claimable entry, which is the table's id and not the day's
    // position. Without such an entry nothing is sent.
    static void claim() {
        for (const auto& day : playerDataMgr().getDaiyReward())
            if (day.nState == kClaimable) {
                networkManager().send2Socket(proto::CSSevenDayRewardReq{.nId = day.nId});
                return;
            }
    }

    void refreshList() {
        // Forgotten before the redraw, so that no tile of an earlier state is kept. If a refresh
        // finds no claimable day, an answer that comes after it starts no flight.
        _rewardWidget = {};
        const auto& days = playerDataMgr().getDaiyReward();
        int claimed = 0;
        // Of more than seven days, the first seven show.
        for (size_t index = 0; index < days.size() && index < kDays; ++index) {
            const auto& entry = days[index];
            const int day = static_cast<int>(index) + 1;
            const auto* row = table::sevendayreward_Sheet1::find(entry.nId);
            // A missing row ends the drawing here: the days before it are drawn and counted, the
            // later ones keep what they showed, and the button and the count below are still
            // updated.
            if (!row) {
                UIMgr().showMessageBox(formatText("not found DailyId In excel =  %d", entry.nId));
                break;
            }
            const auto* group = table::reward_reward::find(row->rewardid());
            if (!group || group->dis().empty() || group->num().empty()) {
                UIMgr().showMessageBox(formatText("not found RewardId =  %d", row->rewardid()));
                break;
            }
            // Only the first item of the reward group is shown, with its count; the check above
            // makes sure that both lists have one.
            drawDay(day, entry.nState, group->dis().front(), group->num().front());
            claimed += entry.nState == kClaimed ? 1 : 0;
        }
        // The button follows the player data's own check and not the days drawn above.
        const bool canClaim = playerDataMgr().isCanGetSevenDayReward();
        Button& receive = button("Button_receive");
        receive.setEnabled(canClaim);
        receive.setGrey(!canClaim);
        receive.setString(getText(canClaim ? "ReceiveRewardTips" : "CollectedTips"));
        setText("Text_count", getText("CntinuousLoginsTips") + std::to_string(claimed));
    }

    void drawDay(int day, int state, int item, int64_t count) {
        WidgetsOf panel(dayPanel(day));
        auto& tile = panel.root().get<ItemTile>("Tile_item");
        tile.showGoods(item);
        tile.setGrey(state == kClaimed);
        panel.setText("Text_count", "X " + utils::thousands(static_cast<double>(count)));
        tile.setOnClick(bind([item] {
            if (const auto goods = utils::findGoods(item))
                UIMgr().toast(goods->name, goods->icon);
        }));

        Node& light = panel.node("Image_light");
        // A refresh may find the light in the middle of a pulse. Without the stop a second pulse
        // would run on top of it, and without the full opacity a new one could start half faded.
        light.stopAllActions();
        light.setOpacity(255);
        light.setVisible(state == kClaimable);
        if (state == kClaimable) {
            light.runAction(
                act::forever(act::sequence(act::fadeTo(1s, 75, ease::out(0.5)), act::fadeTo(1s, 255, ease::in(2)))));
            // A handle, because the tile may be gone by the time the answer comes; `flyIn` checks
            // it.
            _rewardWidget = Handle<Node>(static_cast<Node&>(tile));
            _reward = {item, count};
        }
        panel.setShown("Image_got", state == kClaimed);
        // The seventh day has no segments after it. Day 3 sets segments 5 to 7 and day 6 only
        // segment 12, gold once that day is claimed.
        if (day <= static_cast<int>(kSegments.size())) {
            const auto [first, last] = kSegments[static_cast<size_t>(day - 1)];
            for (int segment = first; segment <= last; ++segment)
                // Unlit segments keep their room on the track.
                setImage(fmt::format("Image_line{}", segment),
                         state == kClaimed ? "bar_fill_gold.png" : "bar_track.png");
        }
    }

    void flyIn() {
        // No day was claimable at the last drawing, so there is nothing to fly and the layer stays
        // open.
        if (!_rewardWidget.has_value())
            return;
        Node* widget = _rewardWidget->get();
        if (!widget) {
            utils::reportException("node is null ");
            return;
        }
        UIMgr().pushView(route::GetRewardAnimationLayer{
            .itemId = _reward.first, .count = _reward.second, .start = widget->worldPosition()});
        // Comes after the push, which still needs the tile's position on the screen.
        close();
    }

    /// The tile of the day that could be claimed when the list was drawn.
    std::optional<Handle<Node>> _rewardWidget;
    // Item id and count of that tile, meaningful only while `_rewardWidget` is set.
    std::pair<int, int64_t> _reward;
};
REGISTER_VIEW(DailyRewardLayer);

} // namespace brim
