/*
 * Turns the server's activity list into rows that can be tapped, and keeps their countdowns going.
 * `ask` empties the list and sends the request, the answer goes to `build`, and `build` makes one
 * row for each activity that the table knows. From then on `tick` runs every frame over `_rows`,
 * refreshes the countdowns and sends the request again when a row's time is due. `_lastAskedAt` is
 * shared by both ways of asking and outlives each rebuilt list. The two functions on taps,
 * `opensScreen` and `openActivity`, have to agree on which activities lead somewhere.
 */
#include "app/config/text.h"
#include "app/data/player/PlayerinfoMgr.h"
#include "app/net/NetworkManager.h"
#include "app/routes/SharedFields.h"
#include "app/routes/activity.h"
#include "app/routes/benefit.h"
#include "app/routes/city.h"
#include "app/routes/siege.h"
#include "app/routes/throne.h"
#include "app/rules/activities.h"
#include "app/ui/BasicLayer.h"
#include "app/ui/components/ActivityCountdown.h"
#include "framework/DataBindingManager.h"
#include "platform/layout/Layouts.h"
#include "platform/particle/ParticleSystem.h"
#include "platform/widget/ScrollView.h"
#include "protocol/ProtocolConst.h"
#include "protocol/activity.h"
#include "tables/activity_config_time_config.h"

namespace brim {
namespace {

using Activity = table::activity_config_time_config;

// These are row ids of the time table, compared with the item's `nExcelId`. The monsters take a
// whole range, from `kMonstersMain` up to `rules::kLastMonsterPhase`, both ends included.
constexpr int kSiege = 100, kSingleActivity = 300, kThroneWar = 900;
constexpr int kMonstersMain = 800;

/// A running phase of a points activity names its place among the phases: "Phase 3/7 Spending Trial".
std::string titleOf(const proto::GActivtyItem& item, const Activity& row) {
    // The phase is shown only if three things hold: the id has a phase number, the activity is
    // running and it is of the points type. Otherwise the plain table name is the title.
    const std::string name = row.name();
    const auto phase = rules::phaseNumber(row.id());
    if (!phase || item.nState != rules::kActivityRunning || item.nType != rules::kPointsActivityType)
        return name;
    return fmt::format("{} {}/{} {}", getText("activity_name_0"), phase->number, phase->count, name);
}

/// Whether a tap on the row leads anywhere: the activities with a screen of their own, and the points activities.
bool opensScreen(const proto::GActivtyItem& item) {
    // This repeats the conditions of `openActivity` and only decides whether the row shows
    // `Image_next`. An id added to one of the two must be added to the other, or the mark and the
    // tap disagree.
    const int id = item.nExcelId;
    return id == kSiege || id == kSingleActivity || id == kThroneWar ||
           (id >= kMonstersMain && id <= rules::kLastMonsterPhase) || item.nType == rules::kPointsActivityType;
}

// Ids are tested before the type, so a points activity with an id of its own branch takes that
// branch. An activity that matches nothing ends here without a view, which matters because `fill`
// binds the tap on every row.
void openActivity(const proto::GActivtyItem& item) {
    const int id = item.nExcelId;
    if (id == kSiege)
        return void(UIMgr().pushView(route::ActivityCenterAlienSiegeLayer{.activity = item}));
    if (id == kSingleActivity)
        return void(UIMgr().pushView(route::ActivityUnionRewardLayer{.activity = id}));
    if (id == kThroneWar) {
        // The tip may not be in the store yet. A null tip counts as not waiting and leads to the
        // rank screen.
        const auto* tip = dataBinding().find(store::UpdateThroneWarTipInfo);
        const bool isWaiting = tip && (tip->nState == ProtocolConst::WangzuoTipState_B1 ||
                                       tip->nState == ProtocolConst::WangzuoTipState_B2);
        if (isWaiting)
            UIMgr().pushView(route::MerchantLock{route::MerchantLock::ThroneWar});
        else
            UIMgr().pushView(route::ThroneWarRank{});
        return;
    }
    if (id >= kMonstersMain && id <= rules::kLastMonsterPhase)
        return void(UIMgr().pushView(route::ActivityEventMonster{.activity = item}));
    if (item.nType == rules::kPointsActivityType)
        UIMgr().pushView(route::ActivityUnionRewardLayer{.activity = id});
}

} // namespace

/// The activities that the server runs and those to come, each with its countdown, in the server's order. A row whose
/// time has passed asks for a fresh list, once.
class ActivityCenterLayer final : public BasicLayer {
public:
    void open(const route::ActivityCenterLayer&) {
        _isFull = true;
        initFullUI("ui/Layer/city_build_activitycenter");
        shared().isCanOpenActivityNotice = false;
        // The listener stands before `ask` sends the request, so the answer finds it in place.
        listen<proto::SCGetGActivtyInfoResp>(
            [this](const proto::SCGetGActivtyInfoResp& answer) { build(answer.gactivtyInfo.vGActivty); });
        everyFrame([this](Seconds) { tick(); });
        ask();
    }

    /// Back from an activity's own screen, the list may have changed.
    void show() override { ask(); }

private:
    // One shown activity. `hasAsked` starts false in every rebuilt list, so it limits requests
    // only while this very row lives.
    struct Row {
        proto::GActivtyItem item;
        Handle<Node> widget;
        bool hasAsked = false;
    };

    Node& list() const { return get<ScrollView>("ScrollView_list").inner(); }

    // Rows and widgets go together, since `_rows` holds handles to the children removed here. The
    // time is noted so that `tick` measures its own requests from this one too.
    void ask() {
        list().removeAllChildren();
        _rows.clear();
        _lastAskedAt = gameTime();
        networkManager().send2Socket(proto::CSGetGActivtyInfoReq{.nOk = 1});
    }

    void build(const std::vector<proto::GActivtyItem>& items) {
        // Clearing again is needed: a request sent from `tick` leaves the old rows standing until
        // the answer comes, and they would otherwise stay above the new ones.
        list().removeAllChildren();
        _rows.clear();
        for (const proto::GActivtyItem& item : items) {
            // An activity that the table lacks has no name, icon or text to show, so it gets no
            // row.
            const Activity* row = Activity::find(item.nExcelId);
            if (!row)
                continue;
            Node& widget = list().addChild(loadLayout("ui/Node/activity_center_row"));
            widget.setName(fmt::format("Panel_activity_{}", item.nExcelId));
            fill(WidgetsOf(widget), item, *row);
            _rows.push_back({.item = item, .widget = widget});
        }
        get<ScrollView>("ScrollView_list").scrollToTop();
    }

    void fill(WidgetsOf widget, const proto::GActivtyItem& item, const Activity& row) {
        std::string icon(row.con());
        // The marks are taken out before the comparison, so both the empty test and the image name
        // work on the cleaned text: "a#b" becomes "ab".
        std::erase(icon, '#');
        widget.setShown("Image_icon", icon != table::kEmptyText);
        if (icon != table::kEmptyText)
            widget.setImage("Image_icon", icon);
        widget.setText("Text_title", titleOf(item, row));
        widget.setText("Text_des", row.des());
        widget.setShown("Panel_cross", row.cross() == 1);
        if (item.nState == rules::kActivityRunning)
            widget.node("Node_particle").add<ParticleSystem>("ui/UI_particle/ui_par_activity.plist");
        // Without a time left to show, the countdown's place is hidden; `tick` skips such a row
        // when `show` returns nothing.
        widget.setShown("Countdown_row", rules::activityTimeLeft(item, gameTime()).has_value());
        widget.setShown("Image_next", opensScreen(item));
        // The item is captured by copy, because the tap comes long after the answer that `item`
        // refers to.
        widget.setOnTap("Panel_row", bind([item] { openActivity(item); }));
    }

    void tick() {
        const double now = gameTime();
        // The banner takes each row's time in turn, and so shows the last one's: it is given only that one.
        const proto::GActivtyItem* last = nullptr;
        for (Row& row : _rows) {
            Node* widget = row.widget.get();
            if (!widget)
                continue;
            const auto left = widget->get<ActivityCountdown>("Countdown_row").show(row.item);
            if (!left)
                continue;
            last = &row.item;
            // `hasAsked` stops the row from asking each frame while the answer is under way.
            // `_lastAskedAt` is updated inside the loop, so the rows after this one are already
            // judged by the new time.
            if (!row.hasAsked && rules::ActivityReask::isDue(*left, now, _lastAskedAt)) {
                row.hasAsked = true;
                _lastAskedAt = now;
                networkManager().send2Socket(proto::CSGetGActivtyInfoReq{.nOk = 1});
            }
        }
        if (last)
            get<ActivityCountdown>("Countdown_banner").show(*last);
    }

    std::vector<Row> _rows;
    // Empty only before the first `ask`. `build` leaves it alone, so a fresh list with a row that
    // has already run out is still judged by the time of the last request.
    std::optional<double> _lastAskedAt;
};
REGISTER_VIEW(ActivityCenterLayer);

} // namespace brim
