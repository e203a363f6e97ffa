/*
 * Turns rows of the item, equipment, material and buff tables into the names, badges and values
 * that the player sees. An item's badge depends on its kind: durations go through the unit table,
 * other amounts through `abbreviate`. Buff lines for equipment and officers share one reader that
 * differs only in the column names. An id without a row gives an empty result, except in
 * `getUseItemNoticeConfig`, which always builds a text.
 */
#include "app/util/itemTexts.h"

#include <span>

#include "app/config/text.h"
#include "app/config/ui/resources.h"
#include "app/util/numbers.h"
#include "protocol/ProtocolConst.h"
#include "tables/Enhance_data.h"
#include "tables/equipment_equip.h"
#include "tables/equipment_material.h"
#include "tables/items_Item.h"
#include "tables/throne_position_position.h"

namespace brim::utils {
namespace {

using namespace ProtocolConst;

constexpr int kTimeKinds[] = {21, 22, 23, 24, 25, 26, 31, 33, 34, 35, 36, 38, 39, 40, 41, 42, 43, 45, 46, 60, 61, 300};
constexpr int kKindsWithoutBadge[] = {10, 11, 12, 13, 27, 28};
// Up to this kind, a list row shows the amount. No time kind is this low, so `itemRowBadgeText`
// needs no units.
constexpr int kLastAmountKind = 9;
/// The kinds whose amount a pack's cell shows: the resources, credits and points, and the speed-ups.
constexpr std::pair kPackAmountKinds{1, 8};
constexpr std::pair kPackSpeedUpKinds{21, 26};
// Ids above this are materials: all digits but the last are the table row, the last is the
// quality. 5012343 is row 501234 in quality 3.
constexpr int kMaterialsAbove = 500000;

// Must run from the largest unit to the smallest, because the first that fits is taken.
constexpr std::pair<int, std::string_view> kTimeUnits[] = {{30 * 86400, "item_badge_months"},
                                                           {86400, "item_badge_days"},
                                                           {3600, "item_badge_hours"},
                                                           {60, "item_badge_minutes"}};

/// In the largest of the units whose whole ones it holds, else empty.
std::string inLargestUnit(int seconds, std::span<const std::pair<int, std::string_view>> units) {
    // The division drops the rest: 5400 seconds show as 1 hour, 90000 as 1 day.
    for (const auto& [unit, key] : units)
        if (seconds >= unit)
            return getText(key, seconds / unit);
    return {};
}

std::string largestTimeUnit(int seconds) {
    const std::string text = inLargestUnit(seconds, kTimeUnits);
    // Under a minute no unit fits, and the bare number of seconds is shown.
    return text.empty() ? std::to_string(seconds) : text;
}

bool isWithin(int kind, std::pair<int, int> kinds) {
    return kind >= kinds.first && kind <= kinds.second;
}

/// The buffs of the columns buff1, buff2 and so on, whose values stand in the columns that `valueColumn` names.
std::vector<BuffLine> buffLinesOf(const auto* row, int slots, std::string_view sign, auto valueColumn) {
    std::vector<BuffLine> lines;
    // A null row skips the loop and gives no lines. A slot whose buff is unknown is passed over,
    // and the slots after it are still read.
    for (int slot = 1; row && slot <= slots; ++slot) {
        const int buffId = getCellValue(row, fmt::format("buff{}", slot)).integer();
        if (const auto* buff = table::Enhance_data::find(buffId))
            lines.push_back({buff->Name(), std::string(sign) +
                                               buffValueText(buffId, getCellValue(row, valueColumn(slot)).integer())});
    }
    return lines;
}

} // namespace

bool isTimeItem(int itemKind) {
    return std::ranges::count(kTimeKinds, itemKind) > 0;
}

std::string itemBadgeText(const table::items_Item& item) {
    const int amount = item.para_changenum();
    if (amount < 1 || std::ranges::count(kKindsWithoutBadge, item.item_paratype()) > 0)
        return {};
    // A time item with 28800 shows 8 hours; an item of another kind has its amount abbreviated.
    return isTimeItem(item.item_paratype()) ? largestTimeUnit(amount) : abbreviate(amount);
}

std::string itemRowBadgeText(const table::items_Item& item) {
    const bool hasBadge = item.item_paratype() <= kLastAmountKind && item.para_changenum() > 1;
    return hasBadge ? abbreviate(item.para_changenum()) : std::string();
}

// Skipping the first unit leaves out months, so 5184000 seconds show as 60 days and not as 2
// months. Under a minute the badge is empty, without the fallback to seconds that `itemBadgeText`
// has.
std::string packBadgeText(const table::items_Item& item) {
    const int amount = item.para_changenum();
    if (amount < 1)
        return {};
    // A pack's speed-ups count in days at most.
    if (isWithin(item.item_paratype(), kPackSpeedUpKinds))
        return inLargestUnit(amount, std::span(kTimeUnits).subspan(1));
    return isWithin(item.item_paratype(), kPackAmountKinds) ? abbreviate(amount) : std::string();
}

std::string buffValueText(int buffId, double value) {
    enum { PerMille, Plain, PerMilleToo };
    const auto* buff = table::Enhance_data::find(buffId);
    // Type 1 is shown as it is, types 0 and 2 as per mille; another type gives an empty text, like
    // an unknown buff.
    if (buff && buff->Type() == Plain)
        return shownNumber(value);
    return buff && (buff->Type() == PerMille || buff->Type() == PerMilleToo) ? perMille(value) : std::string();
}

std::vector<BuffLine> equipmentBuffLines(int equipRowId, int quality) {
    // The column name joins slot and quality: slot 2 at quality 3 reads "b2_value3".
    return buffLinesOf(table::equipment_equip::find(equipRowId), 5, "+ ",
                       [quality](int slot) { return fmt::format("b{}_value{}", slot, quality); });
}

std::vector<BuffLine> officerBuffLines(int postId) {
    return buffLinesOf(table::throne_position_position::find(postId), 3, "",
                       [](int slot) { return fmt::format("value{}", slot); });
}

std::optional<Goods> findGoods(int id) {
    // The item table is asked first whatever the id's size, so an id found there is never split
    // into material row and quality.
    if (const auto* item = table::items_Item::find(id))
        return Goods{item->name(), item->Desc(), fmt::format("{}.png", item->item_icon()), item->quality_color(),
                     item->para_changenum() > 1 ? itemBadgeText(*item) : ""};
    if (const auto* material = id > kMaterialsAbove ? table::equipment_material::find(id / 10) : nullptr)
        return Goods{material->name(), material->Desc(), fmt::format("{}.png", material->icon_name()), id % 10, ""};
    return std::nullopt;
}

ItemNotice getUseItemNoticeConfig(int itemId, int count) {
    std::string icon(uiConfig::noticeBarResIcon[itemId]), name;
    // Here the size of the id alone decides: resources first, then items up to `kMaterialsAbove`,
    // then materials. If the row is missing, the name stays empty and the notice is still made.
    if (itemId <= GAME_RESOURCE_TYPE_NUM) {
        if (const std::string_view key = uiConfig::ResTextArray[itemId]; !key.empty())
            name = getText(key);
    } else if (itemId <= kMaterialsAbove) {
        if (const auto* item = table::items_Item::find(itemId))
            name = item->name();
    } else if (const auto* material = table::equipment_material::find(itemId / 10)) {
        name = material->name();
        // Only a material that was found replaces the icon taken from `noticeBarResIcon`.
        icon = std::string(material->icon_name()) + ".png";
    }
    return {icon, getText("noticeBarContent_type_res", "X" + utils::thousands(count), name)};
}

} // namespace brim::utils
