/*
 * Looks ids up and draws them through `showPicture`, which clears what an earlier picture left
 * before the caller adds its own badge, class or tier. An unknown id returns before anything is
 * drawn; items and goods are also reported, ships are not.
 */
#include "app/ui/components/ItemTile.h"

#include "app/config/ui/ships.h"
#include "app/data/item/ItemMgr.h"
#include "app/util/host.h"
#include "app/util/itemTexts.h"
#include "app/util/numbers.h"
#include "tables/items_Item.h"
#include "tables/ship_ship.h"

namespace brim {
namespace {

constexpr int64_t kLeastAbbreviatedCount = 10000;
constexpr int kShipQuality = 3;

void reportUnknown(int id) {
    utils::reportException(fmt::format("not found itemId = {}", id));
}

} // namespace

void ItemTile::showItem(int itemId, Count count) {
    const auto* item = table::items_Item::find(itemId);
    if (!item)
        return reportUnknown(itemId);
    showPicture(item->item_icon(), item->quality_color(), count);
    setBadge(utils::itemBadgeText(*item));
}

void ItemTile::showGoods(int id, Count count) {
    const auto goods = utils::findGoods(id);
    if (!goods)
        return reportUnknown(id);
    showPicture(goods->icon, goods->quality, count);
    setBadge(goods->badge);
}

void ItemTile::showShip(int shipId, Count count, bool isTierArabic) {
    const auto* ship = table::ship_ship::find(shipId);
    if (!ship)
        return;
    // The count is held back here and written on the next line, because `setCount` would
    // abbreviate it from 10,000 on.
    showPicture(ship->img_resource(), kShipQuality);
    setText("item_num", count ? utils::thousands(static_cast<double>(*count)) : "");
    setImage("Image_job", uiConfig::shipJobIcon[ship->Job()]);
    const int tier = ship->ship_tier();
    // Counted from 0, tier 1 reads "0"; otherwise the tier itself is the index into the numerals.
    setText("Text_tier", isTierArabic ? std::to_string(tier - 1) : std::string(uiConfig::luoMaNumber[tier]));
}

void ItemTile::showPicture(std::string_view frame, int quality, Count count) {
    setImage("icon_bg_color", ItemMgr::qualityFrame(quality));
    setImage("Image_icon", frame);
    // Callers must set their own class, tier and badge after this call, or these lines would wipe
    // them.
    setImage("Image_job", "");
    setText("Text_tier", "");
    setBadge("");
    setCount(count);
    setSelected(false);
}

void ItemTile::setCount(Count count) {
    // An absent count compares as less than any number, but the chosen format is then not called
    // and the text is empty.
    const auto format = count < kLeastAbbreviatedCount ? utils::thousands : utils::abbreviate;
    setText("item_num", count ? format(static_cast<double>(*count)) : "");
}

void ItemTile::setBadge(std::string_view text) {
    setShown("Image_volume_num_bg", !text.empty());
    setText("item_single_num", text);
}

Color qualityColor(int quality) {
    return themeColor(ItemMgr::qualityFrame(quality).empty() ? "text" : fmt::format("quality{}", quality));
}

REGISTER_COMPONENT(ItemTile);

void showDrops(const WidgetsOf& card, std::span<const int> drops) {
    for (size_t slot = 0; slot < drops.size(); ++slot) {
        // Panels are numbered from 1 and `drops` from 0. Panels beyond the last drop are not
        // touched.
        const WidgetsOf drop(card.node(fmt::format("Panel_drop{}", slot + 1)));
        // Looked up first so that an unknown id hides its slot instead of reaching `showGoods`,
        // which would report it.
        const auto goods = drops[slot] > 0 ? utils::findGoods(drops[slot]) : std::nullopt;
        drop.root().setVisible(goods.has_value());
        if (!goods)
            continue;
        drop.root().get<ItemTile>("Tile_item").showGoods(drops[slot]);
        drop.setText("Text_name", goods->name);
    }
}

} // namespace brim
