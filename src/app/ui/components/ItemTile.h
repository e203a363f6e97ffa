#pragma once

#include <span>

#include "app/ui/Component.h"

namespace brim {

/// A picture in the frame of its quality, with a count in one corner and what one of it holds ("8H", "50K") in another.
/// Each `show` replaces all that the tile showed; an id without a row leaves it as it is.
class ItemTile final : public ComponentOf<ItemTile> {
public:
    using Count = std::optional<int64_t>;

    /// A row of the item table, as the bag and the stores show it.
    void showItem(int itemId, Count count = {});
    /// Whatever a reward may be: an item, a resource, a currency or a material.
    void showGoods(int id, Count count = {});
    /// A ship or a defence, with its class and its tier: in Roman numerals, or counted from 0.
    void showShip(int shipId, Count count = {}, bool isTierArabic = false);
    /// Any picture, in the frame of quality 1 to 6, or in none.
    void showPicture(std::string_view frame, int quality = 1, Count count = {});

    /// From 10,000 on it is abbreviated.
    void setCount(Count count);
    /// An empty text hides it.
    void setBadge(std::string_view text);
    void setSelected(bool isSelected) { setShown("Image_selection", isSelected); }
};

/// What a card may drop, in its `Panel_drop1`, `Panel_drop2`, ...: each the goods' tile and name. A slot whose id is
/// none or unknown is hidden.
void showDrops(const WidgetsOf& card, std::span<const int> drops);

/// The colour of a name of this quality; that of plain text for none.
Color qualityColor(int quality);

} // namespace brim
