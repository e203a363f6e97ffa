#pragma once

// What the kingdom's files share: the kingdoms that the world keeps, with the maps that are open on them, and how the
// clients that look at a kingdom are told of its changes. What stands on the map (kingdom.cpp) and its life on the
// server's clock (kingdomLife.cpp) both change them. No other feature needs them.

#include <cstdint>
#include <map>
#include <vector>

#include "devserver/core/World.h"
#include "devserver/features/kingdomSeed.h"

namespace brim::server::kingdomMap {

/// The kingdoms that clients have looked at, by id, and the tile that each open map names, by player; the world keeps
/// them.
struct Kingdoms {
    std::map<int, std::map<int, Site>> sites;
    /// The seed's event monsters, by kingdom: where the running phase's monsters stand.
    std::map<int, std::vector<proto::RMap_Monster>> eventMonsterSlots;
    std::map<int, int64_t> clock;
    std::map<int, int> openMaps;
    bool isStill = false;
};
Kingdoms& kingdoms(World& world);

/// Tells each player whose map is open on the kingdom, and near the tiles, what now stands there.
void tell(World& world, int kingdom, const std::vector<int>& changed, const std::vector<int>& deleted,
          const std::vector<int>& arrived);

} // namespace brim::server::kingdomMap
