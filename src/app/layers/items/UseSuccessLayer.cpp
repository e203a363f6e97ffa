#include "app/layers/common/rewardRows.h"
#include "app/routes/SharedFields.h"
#include "app/routes/item.h"
#include "app/ui/BasicLayer.h"
#include "framework/Audio.h"
#include "platform/widget/ScrollView.h"

namespace brim {

/// What using an item has granted, a row for each of the goods in the order received.
class UseSuccessLayer final : public BasicLayer {
public:
    void open(const route::UseSuccessLayer& route) {
        initUI("ui/Layer/use_success");
        closeOnTap("Panel_bg");
        if (auto& title = shared().rewardTipsText; !title.empty())
            setText("Text_title", std::exchange(title, {}));
        auto& list = get<ScrollView>("ScrollView_itemlist");
        for (const auto& goods : route.vItems)
            addRewardRow(list, {goods.nItemID, goods.nCnt}, "+", UnknownGoods::CountOnly);
        audio().playSound("sound/common_buyitem.wav");
    }
};
REGISTER_VIEW(UseSuccessLayer);

} // namespace brim
