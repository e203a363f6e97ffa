#pragma once

// What an alliance's settings accept and cost, shared by the settings screens and the stand-in server.

#include <cstdint>
#include <string_view>

namespace brim::rules {

/// Bounds of a number that the player types, both included.
struct Bounds {
    int64_t least = 0;
    int64_t most = 0;
};
/// The command centre's level and the power that an alliance may ask of those who join.
inline constexpr Bounds kJoinLevels{1, 30};
inline constexpr Bounds kJoinPowers{0, 10'000'000};
/// The kind that every change of the join conditions carries.
inline constexpr int kJoinConditionsKind = 2;

int64_t clamped(int64_t value, Bounds bounds);

/// A tag is three ASCII letters or digits.
bool isAllianceTag(std::string_view tag);
/// The first change of the tag is free; later ones cost credits.
bool isTagChangePriced(int changesSoFar);

/// The right of the rights table that a change of `CSGangMgrModifyNoticeReq` asks for, by its kind; null for an
/// unknown kind.
const char* noticeRight(int noticeType);
/// Credits that a change of that kind costs, after `tagChangesSoFar` changes of the tag.
int64_t noticePrice(int noticeType, int tagChangesSoFar);
/// The key of the toast that says a change of that kind is saved; null for a kind that has none.
const char* settingSavedKey(int noticeType);

/// Whether a rank holds a right, by its column of the rights table. No rank outside 1 to 5 holds any.
bool rankHolds(int rank, std::string_view right);

} // namespace brim::rules
