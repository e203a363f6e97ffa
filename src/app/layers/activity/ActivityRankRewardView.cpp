#include "app/config/text.h"
#include "app/layers/activity/rewardLines.h"
#include "app/routes/activity.h"
#include "app/rules/activities.h"
#include "app/ui/BasicLayer.h"
#include "app/ui/list/BaseScrollView.h"
#include "tables/activity_config_points_ranking.h"

namespace brim {

/// The rewards of every rank of a ranking: a heading for each range of ranks, and under it the items it wins. Headings
/// and items are cells of one list.
class ActivityRankRewardView final : public BasicLayer {
public:
    void open(const route::ActivityRankRewardView& route) {
        initUI("ui/Layer/activitycenter_alien_siege_defense_rewardslist");
        closeOnTap("Panel_bg");
        if (!route.title.empty())
            setText("Text_title", getText(route.title));
        auto& list = get<BaseScrollView>("List_ranks");
        int previous = 0;
        for (const auto* row : rules::rankingRows(route.group)) {
            list.addRow("Panel_heading", [text = rules::rankRangeText(previous, row->ranking())](Node& heading) {
                WidgetsOf(heading).setText("Text_rank", getText("activity_rank_no", text));
            });
            previous = row->ranking();
            list.addItems(activity::knownItems(row->reward()), "Panel_reward",
                          [](Node& line, const rules::RewardGroupItem& item) { activity::fillRewardLine(line, item); });
        }
        list.refresh();
    }
};
REGISTER_VIEW(ActivityRankRewardView);

} // namespace brim
