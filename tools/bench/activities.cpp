#include "app/rules/activities.h"
#include "app/data/player/PlayerDataMgr.h"
#include "app/net/NetworkManager.h"
#include "app/routes/activity.h"
#include "app/routes/benefit.h"
#include "app/ui/list/BaseScrollView.h"
#include "app/ui/stack/UIManager.h"
#include "platform/scene/Director.h"
#include "protocol/activity.h"
#include "tables/activity_config_time_config.h"
#include "tools/bench/Figures.h"
#include "tools/bench/Players.h"
#include "tools/bench/eventScreens.h"

namespace brim::bench {
namespace {

constexpr int kHuntingTrial = 202;
/// The ranking group of activity 200, whose reward list is the longest: 25 headings and their items.
constexpr int kOverallRanking = 200;
/// A heading or an item line of the rank reward list.
constexpr double kRewardLineHeight = 60;

/// Every row of the activities' table, half of them running, as a server that runs all of them would list them.
proto::SCGetGActivtyInfoResp everyRow(int now) {
    proto::SCGetGActivtyInfoResp answer;
    int n = 0;
    for (const auto& row : table::activity_config_time_config::rows()) {
        const bool isRunning = n++ % 2 == 0;
        answer.gactivtyInfo.vGActivty.push_back(
            {.nExcelId = row.id(),
             .nEndTime = now + 3600 * n,
             .nNextTime = now + 1800 * n,
             .nState = isRunning ? rules::kActivityRunning : rules::kActivityUpcoming,
             .nType = rules::phaseNumber(row.id()) || row.id() == 300 ? 1 : 0});
    }
    return answer;
}

/// The hunting trial's detail at the top band, its first two boxes passed.
proto::SCGetGActivtyDetailInfoResp huntingTrial(int now) {
    return {.gactivtyDetailInfo = {.vGActivty = {.nExcelId = kHuntingTrial,
                                                 .nEndTime = now + 36'000,
                                                 .nState = rules::kActivityRunning,
                                                 .nType = 1},
                                   .nBaseLevel = 30,
                                   .nPoint = 2'400,
                                   .nCurrentRank = 17,
                                   .nOverallRank = 123}};
}

/// A screen measured without what it is measured for would say nothing.
void requireShown(const Node& screen, std::string_view part) {
    if (!screen.find(part))
        throw std::runtime_error(fmt::format("{} is not on the screen", part));
}

} // namespace

FIGURES(activities) {
    OfflinePlayer player;
    player.logIn(presetLogin("activities-bench", "max"));
    const int now = static_cast<int>(playerDataMgr().getCurTime());

    const proto::Message rows(everyRow(now));
    atMost("opening the activity centre with every row, with its answer: the client's own work",
           ownOpeningMs(route::ActivityCenterLayer{}, rows), 16, "ms");
    const Handle<Node> centre = UIMgr().pushView(route::ActivityCenterLayer{});
    networkManager().dispatchEvent(rows);
    requireShown(*centre, "Panel_activity_1000");
    measureRest("the activity centre with every row");
    UIMgr().popView();
    OfflinePlayer::frame();

    const proto::Message detail(huntingTrial(now));
    atMost("opening the points screen of phase 202, with its answer: the client's own work",
           ownOpeningMs(route::ActivityUnionRewardLayer{.activity = kHuntingTrial}, detail), 16, "ms");
    const Handle<Node> points = UIMgr().pushView(route::ActivityUnionRewardLayer{.activity = kHuntingTrial});
    networkManager().dispatchEvent(detail);
    requireShown(*points, "Panel_box3");
    measureRest("the points screen of phase 202");
    UIMgr().popView();
    OfflinePlayer::frame();

    // The longest rank reward list, scrolled from end to end.
    const route::ActivityRankRewardView ranks{.group = kOverallRanking, .title = "activityTotalRankRewardTitle"};
    atMost("opening the rank rewards of activity 200: the client's own work", ownOpeningMs(ranks), 16, "ms");
    const Handle<Node> view = UIMgr().pushView(ranks);
    measureRest("the rank rewards of activity 200");
    measureScrolling("the rank rewards of activity 200", view->get<BaseScrollView>("List_ranks"), kRewardLineHeight);
    UIMgr().popView();
    OfflinePlayer::frame();
}

} // namespace brim::bench
