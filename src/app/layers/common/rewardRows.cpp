#include "app/layers/common/rewardRows.h"

#include "app/ui/components/ItemTile.h"
#include "app/ui/richText/RichText.h"
#include "app/util/itemTexts.h"
#include "app/util/numbers.h"
#include "platform/widget/ScrollView.h"

namespace brim {

void addRewardRow(ScrollView& list, const route::Reward& reward, std::string_view times) {
    const auto goods = utils::findGoods(reward.nItemID);
    if (!goods)
        return;
    Node& row = list.inner().addChild(loadLayout("ui/Node/reward_row"));
    row.get<ItemTile>("Tile_item").showGoods(reward.nItemID);
    row.get<RichText>("Text_name").setString(goods->name);
    row.get<Text>("Text_count").setString(std::string(times) + utils::thousands(static_cast<double>(reward.nCnt)));
}

} // namespace brim
