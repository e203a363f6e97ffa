#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "protocol/records/VipRewardInfo.h"

namespace brim::rules {

inline constexpr int kVipTopLevel = 10;
inline constexpr int kVipKinds = 11;
/// The kinds whose amount is no rate: a duration in seconds, and a number.
inline constexpr int kVipDurationKind = 6;
inline constexpr int kVipNumberKind = 10;

/// A privilege's amount as the VIP screens show it: minutes for the duration, the number, else a rate in tenths of a
/// per cent with one decimal.
std::string privilegeText(int kind, int value);
/// What a level that lacks the privilege shows.
std::string missingPrivilegeText(int kind);
/// The amount that a level grants of a kind, or none.
std::optional<int> privilegeValue(int level, int kind);

struct PrivilegeEntry {
    int kind = 0;
    std::string text;
};

/// One line of a level's comparison with the next.
struct PrivilegeRow {
    int kind = 0;
    std::optional<PrivilegeEntry> current;
    std::optional<PrivilegeEntry> next;
    /// The next level adds it.
    bool isNew = false;
};

using PrivilegeList = std::vector<PrivilegeRow>;

/// For each level from 1, what it grants beside what the next grants, the privileges that the next adds first; the
/// last level lists its own privileges alone.
std::array<PrivilegeList, kVipTopLevel> getVIPConfig();

/// A level's pack may be bought once the player has reached it, and only once.
bool isPackBuyable(const proto::VipRewardInfo& rewards, int level, int playerLevel);
/// Whether that level's daily reward has been taken today. A level that the record lacks counts as taken.
bool isDailyTaken(const proto::VipRewardInfo& rewards, int level);

} // namespace brim::rules
