/*
 * Builds one reward row for the list dialogs, looking the goods up first so that a skipped reward
 * leaves nothing behind in the list.
 */
#include "app/layers/common/rewardRows.h"

#include "app/ui/components/ItemTile.h"
#include "app/ui/richText/RichText.h"
#include "app/util/itemTexts.h"
#include "app/util/numbers.h"
#include "platform/widget/ScrollView.h"

namespace brim {

void addRewardRow(ScrollView& list, const route::Reward& reward, std::string_view times, UnknownGoods unknown,
                  CountForm form) {
    const auto goods = utils::findGoods(reward.nItemID);
    if (!goods && unknown == UnknownGoods::Skipped)
        return;
    Node& row = list.inner().addChild(loadLayout("ui/Node/reward_row"));
    auto& tile = row.get<ItemTile>("Tile_item");
    tile.showGoods(reward.nItemID);
    // This comes after showGoods so that the empty picture is the one that stays.
    if (!goods)
        tile.showPicture("");
    row.get<RichText>("Text_name").setString(goods ? goods->name : "");
    // With "x" before it, a count of 12500 reads "x12500" in the plain form.
    const std::string count =
        form == CountForm::Plain ? std::to_string(reward.nCnt) : utils::thousands(static_cast<double>(reward.nCnt));
    row.get<Text>("Text_count").setString(std::string(times) + count);
}

} // namespace brim
