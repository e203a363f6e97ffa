/*
 * Reads the VIP table by level and kind and turns the amounts into text and comparison lists.
 * privilegeValue is the one place that decides whether a level has a privilege; entryAt and
 * getVIPConfig build on its answer. The two reward tests at the end work on the player's record
 * instead of the table.
 */
#include "app/rules/vip.h"

#include <algorithm>

#include "app/config/formatText.h"
#include "app/util/times.h"
#include "tables/vip_vip_score.h"

namespace brim::rules {
namespace {

using Score = table::vip_vip_score;
using Column = int (Score::*)() const;

// The position is the kind less one, so the order of these pairs must match the numbering of the
// kinds, and their count must match kVipKinds.
constexpr std::array<std::pair<Column, Column>, kVipKinds> kColumns{{
    {&Score::buff1, &Score::value1},
    {&Score::buff2, &Score::value2},
    {&Score::buff3, &Score::value3},
    {&Score::buff4, &Score::value4},
    {&Score::buff5, &Score::value5},
    {&Score::buff6, &Score::value6},
    {&Score::buff7, &Score::value7},
    {&Score::buff8, &Score::value8},
    {&Score::buff9, &Score::value9},
    {&Score::buff10, &Score::value10},
    {&Score::buff11, &Score::value11},
}};

std::optional<PrivilegeEntry> entryAt(int level, int kind) {
    const auto value = privilegeValue(level, kind);
    if (!value)
        return std::nullopt;
    return PrivilegeEntry{kind, privilegeText(kind, *value)};
}

} // namespace

std::string privilegeText(int kind, int value) {
    if (kind == kVipDurationKind)
        return utils::toConvertoTimeStr(value);
    if (kind == kVipNumberKind)
        return std::to_string(value);
    // An amount of 125 becomes "12.5%".
    return formatText("%.1f%%", value / 10.0);
}

std::string missingPrivilegeText(int kind) {
    return kind == kVipNumberKind ? "0" : "0.0%";
}

std::optional<int> privilegeValue(int level, int kind) {
    const Score* row = Score::find(level);
    if (!row || kind < 1 || kind > kVipKinds)
        return std::nullopt;
    const auto [buff, value] = kColumns[kind - 1];
    // A buff of -1 marks a privilege that the level lacks. A value of 0 is still a granted amount
    // and differs from none.
    if ((row->*buff)() == -1)
        return std::nullopt;
    return (row->*value)();
}

std::array<PrivilegeList, kVipTopLevel> getVIPConfig() {
    std::array<PrivilegeList, kVipTopLevel> lists;
    for (int level = 1; level <= kVipTopLevel; ++level) {
        PrivilegeList& list = lists[level - 1];
        // The next level decides which kinds get a line, since new ones must appear too. The last
        // level has no next and goes by its own.
        const int shown = level < kVipTopLevel ? level + 1 : level;
        for (int kind = 1; kind <= kVipKinds; ++kind) {
            if (!privilegeValue(shown, kind))
                continue;
            PrivilegeRow row{.kind = kind, .current = entryAt(level, kind)};
            if (level < kVipTopLevel) {
                row.next = entryAt(level + 1, kind);
                // The kind is known to exist at the next level here, so lacking it now is enough
                // to make it new.
                row.isNew = !row.current;
            }
            list.push_back(std::move(row));
        }
        // Both groups keep the order of the kinds: if level 3 has kinds 1 and 4 and level 4 adds
        // 7, the list reads 7, 1, 4. Nothing moves for the last level, whose rows are never new.
        std::ranges::stable_partition(list, [](const PrivilegeRow& row) { return row.isNew; });
    }
    return lists;
}

bool isPackBuyable(const proto::VipRewardInfo& rewards, int level, int playerLevel) {
    if (level < 1 || level > static_cast<int>(rewards.vReward.size()))
        return false;
    // The record's entries start at level 1, hence the shift by one; the range test above must
    // come first.
    return rewards.vReward[level - 1].bGet1 == 0 && level <= playerLevel;
}

bool isDailyTaken(const proto::VipRewardInfo& rewards, int level) {
    if (level < 1 || level > static_cast<int>(rewards.vReward.size()))
        return true;
    return rewards.vReward[level - 1].bGet2 != 0;
}

} // namespace brim::rules
