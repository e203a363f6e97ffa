#pragma once

#include <map>

#include "app/util/tiles.h"

// Alliance territory on the world map, for the map's layer and the stand-in alike.
namespace brim::rules {

/// Tile id to the alliance whose building stands there, or whose territory it is.
using TileOwners = std::map<int, int>;

/// How far a building's territory reaches from its tile, along both axes.
struct Reach {
    int from = 0;
    int to = 0;
};

inline constexpr Reach kCastleTerritory{-6, 5};
inline constexpr Reach kFlagTerritory{-2, 2};
/// No castle may claim any of the throne's square.
inline constexpr int kThroneSquareFrom = 494;
inline constexpr int kThroneSquareTo = 506;

/// The territory of every castle and flag, clipped to the map. Where two reach the same tile, the castle's holds, and
/// otherwise the building with the smaller tile id.
TileOwners territoryOwners(const TileOwners& castles, const TileOwners& flags);

enum class Site { Castle = 1, Flag = 2 };

/// Whether an alliance may put a building there: a castle's territory clear of other alliances' and of the throne's
/// square, a flag's touching its own alliance's. The server has the last word.
bool CanBuild(Site site, Tile tile, int allianceId, const TileOwners& owners);

} // namespace brim::rules
