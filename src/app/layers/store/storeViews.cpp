/*
 * Builds the texts of a pack or product and fills the cell of one item in a pack. Titles depend on
 * the pack's group, and the command center's level is read at each call, so a title is as current
 * as its last drawing. Prices go through the shared store rules with the player's region mask.
 */
#include "app/layers/store/storeViews.h"

#include "app/config/LocalSaveData.h"
#include "app/config/buildingIds.h"
#include "app/config/text.h"
#include "app/config/ui/common.h"
#include "app/data/city/BuildingMgr.h"
#include "app/routes/ViewOpener.h"
#include "app/ui/WidgetsOf.h"
#include "app/ui/components/ItemTile.h"
#include "app/ui/effects.h"
#include "app/util/itemTexts.h"
#include "app/util/numbers.h"
#include "platform/widget/Widget.h"
#include "tables/items_Item.h"
#include "tables/productid_data.h"

namespace brim::store {

namespace {

constexpr std::string_view kBasePackGroup = "BasePack";

} // namespace

int commandCenterLevel() {
    return buildingMgr().getBuildingMaxLevelPos(buildingType::kCommandCenter);
}

std::string packTitle(const table::productid_data& pack) {
    if (pack.Group() == kBasePackGroup)
        return getText(pack.Product_titleKey(), commandCenterLevel());
    return gradeTitle(pack);
}

std::string gradeTitle(const table::productid_data& pack) {
    // Calling packTitle here for the other groups would recurse without end, since it hands those
    // back to this function.
    const std::string title =
        pack.Group() == kBasePackGroup ? getText(pack.Product_titleKey(), commandCenterLevel()) : pack.Product_title();
    return getText("productid_grade", title, pack.Grade());
}

std::string priceOf(const table::productid_data& product, rules::PriceForm form, double percent) {
    return rules::priceText(product, gLocalSaveData().mainlandMask, form, percent);
}

void showPackItem(Node& cell, int itemId, int count) {
    WidgetsOf widgets(cell);
    auto& tile = cell.get<ItemTile>("Image_bg");
    tile.showItem(itemId, count);
    const auto* item = table::items_Item::find(itemId);
    // An item without a table row gets an empty badge, so that none is left from an earlier item.
    tile.setBadge(item ? utils::packBadgeText(*item) : "");
    widgets.setText("item_num", "x" + utils::thousands(count));
    // The tap keeps just the id and finds the row again when it comes.
    if (auto* button = dynamic_cast<Widget*>(&cell))
        button->setOnClick(cell.bind([itemId] {
            if (const auto* row = table::items_Item::find(itemId))
                UIMgr().toast(std::string(row->name()), fmt::format("{}.png", row->item_icon()));
        }));
    utils::breathe(cell.get("Image_eff"), uiConfig::itemRmbShop);
    utils::breathe(tile, uiConfig::rmbRectEffect);
}

} // namespace brim::store
