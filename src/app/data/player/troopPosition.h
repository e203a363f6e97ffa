#pragma once

#include <functional>

#include "app/data/player/OwnTroop.h"
#include "app/util/tiles.h"

namespace brim {

namespace proto {
struct RMap_Line;
}

struct MapPlace {
    Vec2 point;
    Tile tile;
};

/// How the world map is laid out at the moment.
struct MapProjection {
    /// The tile layer's answer: the corner of a tile's box, in map points.
    std::function<Vec2(Tile)> getPositionAt;
    Vec2 screenCenter;
    double mapScale = 1;
};

/// For a troop that is under way, its point on the map. For one that stands at its target, the offset of the map that
/// brings that tile to the middle of the screen.
MapPlace getTroopPostion(const OwnTroop& troop, const MapProjection& map);

/// Where the mover of a march line is, on its way from `nPos2` to `nPos1`.
MapPlace getLineDataPostion(const proto::RMap_Line& line, const MapProjection& map);

} // namespace brim
