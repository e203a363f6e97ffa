/*
 * Shows one points activity from a single detailed answer of the server. `open` sends the request,
 * and `showDetail` fills the head, builds the list of panels and reveals both. Which panels appear
 * depends on whether the activity is a phase, a main activity with phases or a single one, and on
 * whether it is running. The boxes on the points bar are placed last, because their places come
 * from the bar's size after layout. From then on only the countdown changes.
 */
#include "app/config/text.h"
#include "app/data/player/PlayerDataMgr.h"
#include "app/data/player/PlayerinfoMgr.h"
#include "app/layers/activity/rewardLines.h"
#include "app/net/NetworkManager.h"
#include "app/routes/activity.h"
#include "app/routes/rewards.h"
#include "app/rules/activities.h"
#include "app/ui/BasicLayer.h"
#include "app/ui/components/ActivityCountdown.h"
#include "platform/layout/Layouts.h"
#include "platform/text/Fonts.h"
#include "platform/widget/Bar.h"
#include "platform/widget/ScrollView.h"
#include "protocol/activity.h"
#include "tables/activity_config_points.h"
#include "tables/activity_config_points_level.h"
#include "tables/activity_config_points_ranking.h"
#include "tables/activity_config_time_config.h"

namespace brim {
namespace {

using Activity = table::activity_config_time_config;
using Box = table::activity_config_points_level;

// The server's rank for a player outside the ranking; it must be caught before the number is
// formatted.
constexpr int kUnranked = -1;
// Sets the number of thresholds, the places read from `rules::pointBoxes` and the equal parts into
// which `placeBoxes` divides the bar.
constexpr int kBoxes = 3;

std::string rankText(int rank) {
    return rank == kUnranked ? "2000+" : utils::thousands(rank);
}

/// The panel's texts, by the kind of ranking.
struct RankPanel {
    // The group picks the rows of the ranking table. `tips` and `title` are text keys, not
    // finished texts; they are views of string literals, so they stay valid for as long as the
    // program runs.
    int group = 0;
    std::string_view tips;
    std::string_view title;
};

} // namespace

/// A points activity: the player's points and ranks, the three boxes of his base level's band, how points are earned
/// and the rank rewards. The server counts and ranks; nothing here is claimed.
class ActivityUnionRewardLayer final : public BasicLayer {
public:
    void open(const route::ActivityUnionRewardLayer& route) {
        _isFull = true;
        initFullUI("ui/Layer/activity_detail");
        _activity = route.activity;
        listen<proto::SCGetGActivtyDetailInfoResp>(
            [this](const proto::SCGetGActivtyDetailInfoResp& answer) { showDetail(answer.gactivtyDetailInfo); });
        networkManager().send2Socket(
            proto::CSGetGActivtyDetailInfoReq{.nExcelID = _activity, .nPid = playerDataMgr().getPID()});
    }

private:
    Node& list() const { return get<ScrollView>("ScrollView_detail").inner(); }

    void showDetail(const proto::GActivtyDetailInfo& detail) {
        const Activity* row = Activity::find(_activity);
        // `_item` doubles as the sign that the page is built. A second answer is ignored, since it
        // would append all panels again and start another frame callback.
        if (!row || _item)
            return;
        _item = detail.vGActivty;
        fillInfo(*row);
        buildList(*row, detail);
        setShown("Panel_actinfo", true);
        setShown("ScrollView_detail", true);
        // The order matters: the panels must be in the list and laid out before `placeBoxes` reads
        // the bar's position and width.
        doLayout(layout());
        placeBoxes();
        // Started here and not in `open`, because it reads `_item`, which is empty until the
        // details arrive.
        everyFrame([this](Seconds) { get<ActivityCountdown>("Text_time").show(*_item); });
    }

    void fillInfo(const Activity& row) {
        std::string icon(row.con());
        std::erase(icon, '#');
        // With no icon in the table the image stays as the layout has it.
        if (icon != table::kEmptyText)
            setImage("Image_icon", icon);
        std::string title = row.name();
        if (const auto phase = rules::phaseNumber(row.id()); phase && _item->nState == rules::kActivityRunning)
            title = fmt::format("{} {}/{} {}", getText("activity_name_0"), phase->number, phase->count, title);
        setText("Text_name", title);
        setText("Text_des", row.des());
    }

    void buildList(const Activity& row, const proto::GActivtyDetailInfo& detail) {
        // A row that belongs to no other is a main activity; a main one without a phase ranking is
        // single. For a phase that is not running, the steps below give points, description, rules
        // and two rankings. A running main activity with phases gets the two rankings alone, and a
        // running single one gets points, rules and one ranking.
        const bool isMain = row.belongto() == table::kEmpty;
        const bool isSingle = isMain && row.child_rank_reward() <= 0;
        const bool isRunning = _item->nState == rules::kActivityRunning;
        // Panels put in front go before all that is there already.
        std::vector<Ref<Node>> panels;
        if (!isRunning && !isSingle)
            panels.insert(panels.begin(), loadLayout("ui/Node/activity_detail_des"));
        // This comes after the description has been inserted, so the points end up above it.
        if (!isMain || (isSingle && isRunning))
            panels.insert(panels.begin(), pointsPanel(row, detail, isSingle));
        if (!isMain || isSingle)
            panels.push_back(rulesPanel(row));
        for (const RankPanel& rank : rankPanels(row, isMain))
            panels.push_back(rankPanel(rank));
        for (Ref<Node>& panel : panels)
            list().addChild(std::move(panel));
    }

    static std::vector<RankPanel> rankPanels(const Activity& row, bool isMain) {
        constexpr RankPanel kOverall{.tips = "activityTotalRankRewardTips", .title = "activityTotalRankRewardTitle"};
        constexpr RankPanel kPhase{.tips = "activityChildRankPhaseRewardTips",
                                   .title = "activityChildRankPhaseRewardTitle"};
        constexpr RankPanel kSingle{.tips = "activityChildRankRewardTips", .title = "activityChildRankRewardTitle"};
        // The constants carry texts only. `panel` is taken by value, so the group goes into a
        // copy.
        const auto with = [](RankPanel panel, int group) { return (panel.group = group), panel; };
        // A phase finds the overall ranking under its main activity's id, while a main activity
        // uses its own id. A phase with `belongto` 400 and activity 400 itself therefore show the
        // same overall group.
        if (!isMain)
            return {with(kOverall, row.belongto()), with(kPhase, row.child_rank_reward())};
        if (row.child_rank_reward() == table::kEmpty)
            return {with(kSingle, row.id())};
        return {with(kOverall, row.id()), with(kPhase, row.child_rank_reward())};
    }

    Ref<Node> pointsPanel(const Activity& row, const proto::GActivtyDetailInfo& detail, bool isSingle) {
        Ref<Node> panel = loadLayout("ui/Node/activity_detail_points");
        const WidgetsOf widgets(*panel);
        widgets.setText("Text_points", utils::thousands(detail.nPoint));
        widgets.setText("Text_rank", rankText(detail.nCurrentRank));
        widgets.setText("Text_overall", rankText(detail.nOverallRank));
        // A single activity has no phases to add up, so its overall rank is hidden.
        widgets.setShown("Panel_overall", !isSingle);

        const auto boxes = rules::pointBoxes(row.id(), detail.nBaseLevel);
        std::array<int, kBoxes> thresholds{};
        Node& bar = widgets.node("Panel_bar");
        for (int box = 0; box < kBoxes; ++box) {
            const Box* level = boxes[box];
            // A box that the table lacks counts as threshold 0 for the fill and gets no widget;
            // the others keep their slots.
            thresholds[box] = level ? level->score1() : 0;
            if (level)
                addBox(bar, box, *level, detail.nPoint);
        }
        panel->get<Bar>("Bar_points").setFraction(rules::pointsFill(detail.nPoint, thresholds));
        return panel;
    }

    /// At a third, two thirds and the end of the bar, whatever the thresholds.
    void addBox(Node& bar, int box, const Box& level, int points) {
        Node& widget = bar.addChild(loadLayout("ui/Node/activity_points_box"));
        widget.setName(fmt::format("Panel_box{}", box + 1));
        // Only the handle and the slot are kept for now, as the bar has no final size before
        // layout. Slots count from 1, like the widget names and chest images.
        _boxes.push_back({.node = widget, .slot = box + 1});
        const WidgetsOf look(widget);
        // Reaching the score exactly is enough: 500 points light a box of 500.
        const bool isReached = points >= level.score1();
        look.setImage("Image_chest", fmt::format("activity_box_{}.png", box + 1));
        look.setShown("Image_lit", isReached);
        look.setShown("Image_reached", isReached);
        look.setText("Text_score", utils::abbreviate(level.score1()));
        const int group = level.reward();
        // The cast goes to a reference, so the root of the box layout must be a `Widget`;
        // otherwise it throws `std::bad_cast`. The tap looks up the group's items anew and only
        // displays them.
        dynamic_cast<Widget&>(widget).setOnClick(bind([group] {
            route::RewardView view;
            for (const auto& item : activity::knownItems(group))
                view.rewards.push_back({.nItemID = item.id, .nCnt = item.count});
            UIMgr().pushView(std::move(view));
        }));
    }

    void placeBoxes() {
        for (const auto& [node, slot] : _boxes) {
            Node* box = node.get();
            if (!box)
                continue;
            const Node& track = box->parent()->get("Bar_points");
            // The position refers to the anchor, so the left edge is worked out first. With x 200,
            // anchor 0.5 and width 300 it is 200 - 150 = 50. Slot 1 then stands at 50 + 100 = 150,
            // or at 50 + 300 - 100 = 250 when reading from right to left; slot 3 stands at 350 or
            // 50.
            const double left = track.position().x - track.anchor().x * track.size().width;
            // Its foot, under the middle of its chest, on the panel's floor; the bar fills the way its lines read.
            const double along = track.size().width * slot / kBoxes;
            box->setAnchor({0.5, 0});
            box->setPosition({fonts().readsRightToLeft() ? left + track.size().width - along : left + along, 0});
        }
    }

    Ref<Node> rulesPanel(const Activity& row) {
        Ref<Node> panel = loadLayout("ui/Node/activity_detail_rules");
        const WidgetsOf widgets(*panel);
        const std::string note = row.notes();
        // Some notes hold the marker "NO_LOC" in place of a text for players; those are hidden
        // like empty ones.
        widgets.setShown("Text_note", !note.empty() && note.find("NO_LOC") == std::string::npos);
        widgets.setText("Text_note", note);
        Node& lines = widgets.node("Panel_lines");
        for (const auto& rule : table::activity_config_points::rows()) {
            // A rule's id is the activity's id followed by two digits. The whole-number division
            // drops them, so rules 30100 to 30199 belong to activity 301.
            if (rule.id() / 100 != row.id())
                continue;
            Node& line = lines.addChild(loadLayout("ui/Node/activity_rule_line"));
            const std::string key(rule.nameKey());
            const WidgetsOf look(line);
            // Rules with a level pass it as an argument to the text; the others have none to fill
            // in.
            look.setText("Text_rule", rule.level() == table::kEmpty ? getText(key) : getText(key, rule.level()));
            look.setText("Text_points", getText("activity_rules_points", utils::thousands(rule.points())));
        }
        return panel;
    }

    Ref<Node> rankPanel(const RankPanel& rank) {
        Ref<Node> panel = loadLayout("ui/Node/activity_detail_rank");
        const WidgetsOf widgets(*panel);
        widgets.setText("Text_heading", getText(rank.title));
        widgets.setText("Text_tips", getText(rank.tips));
        widgets.setText("Text_caption", getText("MoBaiRankNum", 1));
        // Only the first row's items, those of rank 1, are listed here. The button opens the view
        // with all ranks of the same group. An empty ranking leaves the heading and the button
        // without items.
        const auto rows = rules::rankingRows(rank.group);
        if (!rows.empty())
            for (const auto& item : activity::knownItems(rows.front()->reward()))
                activity::fillRewardLine(widgets.node("Panel_items").addChild(loadLayout("ui/Node/reward_row")), item);
        // The title goes along as a key, because `ActivityRankRewardView` calls `getText` on it
        // itself.
        widgets.setOnTap("Button_view", bind([group = rank.group, title = std::string(rank.title)] {
                             UIMgr().pushView(route::ActivityRankRewardView{.group = group, .title = title});
                         }));
        return panel;
    }

    // A box waiting for its place: `addBox` fills the list and `placeBoxes` reads it once the
    // layout is done.
    struct PlacedBox {
        Handle<Node> node;
        int slot = 0;
    };

    int _activity = 0;
    std::optional<proto::GActivtyItem> _item;
    std::vector<PlacedBox> _boxes;
};
REGISTER_VIEW(ActivityUnionRewardLayer);

} // namespace brim
