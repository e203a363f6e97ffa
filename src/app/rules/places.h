#pragma once

#include <optional>
#include <string>
#include <string_view>

// Finding places on the world map, for its screens and the stand-in alike.
namespace brim::rules {

/// The coordinates that a player may type: every tile but the map's first row and column.
inline constexpr int kCoordinateMin = 1;
inline constexpr int kCoordinateMax = 1000;

/// What a coordinate box shows once the player has typed: a number clamped into range, anything else as it was.
std::string clampCoordinateText(std::string_view text);

/// The coordinate that a box holds, when it is a number in range.
std::optional<int> coordinateOf(std::string_view text);

/// A bookmark's kinds; the list has a fourth tab for all of them.
enum BookmarkType { kBookmarkNormal = 1, kBookmarkFriendly = 2, kBookmarkEnemy = 3, kBookmarkAll = 4 };
/// In characters, as the dialog allows them.
inline constexpr size_t kBookmarkTitleLength = 50;
inline constexpr size_t kBookmarkDescLength = 80;

/// Whether a bookmark of this kind and with these texts may be kept.
bool isKeptBookmark(int type, std::string_view title, std::string_view desc);

} // namespace brim::rules
