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

} // namespace brim::rules
