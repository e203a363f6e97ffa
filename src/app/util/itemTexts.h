#pragma once

#include <optional>
#include <string>
#include <vector>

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
/// The same for a cell of a pack's contents: a speed-up's days, hours or minutes, or an amount of resources or points.
/// Other kinds, and a speed-up under a minute, have none.
std::string packBadgeText(const table::items_Item& item);

/// A buff's value as its row of Enhance_data has it shown: "12.5%" or "300". Empty for an unknown buff.
std::string buffValueText(int buffId, double value);

struct BuffLine {
    std::string name;
    std::string value;
};

/// Of a piece at one of its qualities, with values such as "+ 12.5%". Both are empty for an id without a row.
std::vector<BuffLine> equipmentBuffLines(int equipRowId, int quality);
/// Of an officer's post, without the sign.
std::vector<BuffLine> officerBuffLines(int postId);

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
