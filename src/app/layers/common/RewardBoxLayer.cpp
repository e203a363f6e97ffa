/*
 * Lists rewards and either offers them for claiming or celebrates them as already granted. The
 * caller's callback decides which: without one, the sound and fireworks play as the box opens.
 */
#include "app/config/Lookup.h"
#include "app/layers/common/rewardRows.h"
#include "app/ui/BasicLayer.h"
#include "app/ui/Fireworks.h"
#include "framework/Audio.h"
#include "platform/widget/ScrollView.h"

namespace brim {

/// Rewards above a claim button. Those that have been granted already come with fireworks.
class RewardBoxLayer final : public BasicLayer {
public:
    void open(const route::RewardBoxLayer& route) {
        constexpr auto kStateTexts = listFrom(0, {"reward_box_2", "reward_box_1", "reward_box_3"});
        initUI("ui/Layer/reward_box");
        closeOnTap("Panel_bg");
        // A missing state becomes -1, below the list's first index of 0, and an empty key leaves
        // the layout's own text. State 1 picks "reward_box_1", the second entry.
        if (const std::string_view key = kStateTexts[route.state.value_or(-1)]; !key.empty())
            setText("Text_des", getText(key));
        for (const auto& reward : route.rewards)
            if (reward.nCnt > 0)
                addRewardRow(get<ScrollView>("List_rewards"), reward, "X ");

        setShown("Sprite_rays", route.canClaim);
        button("Button_claim").setEnabled(route.canClaim);
        onTap("Button_claim", [this, callback = route.callback] {
            close();
            callback();
        });
        if (!route.callback) {
            audio().playSound("sound/city_taskcomplete.mp3");
            add<Fireworks>().celebrate();
        }
    }
};
REGISTER_VIEW(RewardBoxLayer);

} // namespace brim
