/*
 * Shows a list of rewards with nothing to claim, one row for each reward that the tables know.
 */
#include "app/layers/common/rewardRows.h"
#include "app/ui/BasicLayer.h"
#include "platform/widget/ScrollView.h"

namespace brim {

/// A plain list of what something holds.
class RewardView final : public BasicLayer {
public:
    void open(const route::RewardView& route) {
        initUI("ui/Layer/reward_window");
        closeOnTap("Panel_bg");
        setShown("Text_des", !route.title.empty());
        if (!route.title.empty())
            setText("Text_title", route.title);
        // Counts aren't filtered here, so a known reward with a count of 0 still gets a row.
        for (const auto& reward : route.rewards)
            addRewardRow(get<ScrollView>("List_rewards"), reward, "x");
    }
};
REGISTER_VIEW(RewardView);

} // namespace brim
