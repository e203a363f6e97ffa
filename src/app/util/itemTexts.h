#pragma once

#include <optional>
#include <string>

namespace brim {

namespace table {
class items_Item;
}

namespace utils {

/// Whether the amount that an item of this kind carries is a duration.
bool isTimeItem(int itemKind);
/// For the badge on an item's tile: "8H", "1.5K". Empty if the tile shows no badge.
std::string itemBadgeText(const table::items_Item& item);
/// The same for a list row, which only has a badge for an amount of resources or points.
std::string itemRowBadgeText(const table::items_Item& item);

/// A buff's value as its row of Enhance_data has it shown: "12.5%" or "300". Empty for an unknown buff.
std::string buffValueText(int buffId, double value);

/// How a reward is shown, be it an item, a resource, a currency or a material.
struct Goods {
    std::string name;
    std::string description;
    std::string icon;
    int quality = 0;
    /// What one of it holds, if that is more than 1.
    std::string badge;
};

std::optional<Goods> findGoods(int id);

struct ItemNotice {
    /// Empty for none.
    std::string icon;
    std::string text;
};

/// The toast for goods that were received: a resource, an item or a material.
ItemNotice getUseItemNoticeConfig(int itemId, int count);

} // namespace utils
} // namespace brim
