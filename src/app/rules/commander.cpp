/*
 * Turns table rows for commander levels, attributes and portraits into the figures and texts to
 * display. Each function works from its arguments and the tables alone and keeps no state between
 * calls. Slot and quality questions rest on the equipment rules, so slot numbers and the quality
 * range must stay in step with them.
 */
#include "app/rules/commander.h"

#include <algorithm>

#include "app/config/formatText.h"
#include "app/rules/equipment.h"
#include "app/util/numbers.h"
#include "tables/characterInfo_characterInfo.h"
#include "tables/commander_lv_Sheet1.h"
#include "tables/player_protrait_potrait.h"

namespace brim::rules {

std::vector<const table::player_protrait_potrait*> offeredPortraits() {
    constexpr int kLastOffered = 1000;
    std::vector<const table::player_protrait_potrait*> portraits;
    for (int id = 1; id < kLastOffered; ++id) {
        const auto* row = table::player_protrait_potrait::find(id);
        if (!row)
            break;
        portraits.push_back(row);
    }
    return portraits;
}

// Drops the sign, then the trailing digits: -6012 goes through 601 and 60 to 6. An id of 0 gives
// 0.
int attributeGroup(int id) {
    int group = std::abs(id);
    while (group >= 10)
        group /= 10;
    return group;
}

AttributeText attributeText(std::string_view text, int value) {
    const size_t split = text.find('&');
    const std::string_view label = text.substr(0, split);
    // Without an '&' the whole text is the label and the value prints as a plain number.
    const std::string_view format = split == text.npos ? std::string_view{"%d"} : text.substr(split + 1);
    if (std::ranges::count(format, '%') >= 2)
        return {std::string(label), utils::perMille(value)};
    return {std::string(label), formatText(format, value)};
}

AttributeText attributeText(int id, int value) {
    const auto* row = table::characterInfo_characterInfo::find(id);
    if (!row)
        return {};
    return attributeText(row->EN(), value);
}

LevelGains levelGains(int oldLevel, int newLevel) {
    using Levels = table::commander_lv_Sheet1;
    LevelGains gains;
    const auto* from = Levels::find(oldLevel);
    const auto* to = Levels::find(newLevel);
    // Power is the difference between two rows, so both must exist; skill points are summed over
    // the levels reached, without the old one: from 3 to 5 adds rows 4 and 5.
    if (from && to)
        gains.power = to->commanderlv_pow() - from->commanderlv_pow();
    for (int level = oldLevel + 1; level <= newLevel; ++level)
        if (const auto* row = Levels::find(level))
            gains.skillPoints += row->sp_get();
    return gains;
}

bool isSlotLocked(int slot, int commanderLevel) {
    return slot > lastOpenEquipSlot(commanderLevel);
}

int slotKind(int slot) {
    return std::clamp(slot, 1, kChip);
}

int setTiersReached(int pieces) {
    return std::clamp(pieces / 2, 0, 3);
}

int setTierQuality(std::span<const int> itemIds, int pieces) {
    std::array<int, kQualityCount + 1> byQuality{};
    int lowest = 0;
    for (const int id : itemIds) {
        const int quality = qualityOf(id);
        if (id == 0 || quality < 1 || quality > kQualityCount)
            continue;
        ++byQuality[quality];
        lowest = lowest == 0 ? quality : std::min(lowest, quality);
    }
    // For qualities 5, 5, 3, 3, 3, 3 a tier of 2 counts at 5 and a tier of 4 at 3; a tier of 6
    // finds no match and falls back to the lowest, 3.
    for (int quality = kQualityCount; quality >= 1; --quality)
        if (byQuality[quality] >= pieces)
            return quality;
    return lowest;
}

std::string bonusText(int enhanceType, int value) {
    switch (enhanceType) {
    case 0:
    case 2:
        return utils::perMille(value);
    case 1:
        return std::to_string(value);
    default:
        return {};
    }
}

int nameBytesLeft(std::string_view name) {
    // The size becomes signed before the subtraction, so a name of 20 bytes gives -4 and then 0
    // instead of wrapping round.
    return std::max(0, kNameLength - static_cast<int>(name.size()));
}

} // namespace brim::rules
