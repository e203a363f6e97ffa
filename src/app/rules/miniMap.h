#pragma once

#include <array>
#include <optional>

#include "app/util/ServerGrid.h"
#include "app/util/tiles.h"
#include "platform/base/Geometry.h"

// The kingdom drawn small as one diamond: where a tile lies on it, which tile a point names, and how it is dragged.
namespace brim::rules {

/// The diamond's box, in its own points from the lower left, y up. Tile (0, 0) is its top corner.
inline constexpr Size kMiniMapDiamond{2250, 1125};
/// The node that holds it, the diamond in its middle.
inline constexpr Size kMiniMapNode{2250, 1300};
/// A last step that, glided, reaches this far on either axis ends a drag rather than a tap.
inline constexpr double kMiniMapGlideReach = 10;

/// The kingdom's map, in map points.
inline constexpr Size kWorldMapSize{Tile::kPerSide * Tile::kBox.width, Tile::kPerSide* Tile::kBox.height};

/// The point of the diamond for a tile, for a map of that size in map points.
Vec2 convertToMapPos(Tile tile, Size world = kWorldMapSize);

/// The tile under a point of the diamond; none off the diamond's band or off the map.
std::optional<Tile> returnBigMap(Vec2 point, Size world = kWorldMapSize);

/// Where the node's centre may be dragged on a screen of that height: its left edge never right of the screen's,
/// its right edge never left of x 640, and its top and bottom never inside the screen.
Vec2 clampMiniMapCentre(Vec2 centre, double screenHeight);

/// Whether a touch whose last counted step was this ended as a drag, with the map's glide factor.
bool isMiniMapDrag(Vec2 lastStep, double scrollSpeed);

/// The kingdoms beside the one on view, by the diamond's edges: top-left is the row above it on the map of kingdoms,
/// bottom-left the column before, bottom-right the row below and top-right the column after. None where a cell
/// holds no kingdom, and none at all for a kingdom that the map does not hold.
enum MiniMapEdge { kTopLeft, kBottomLeft, kBottomRight, kTopRight };
std::array<const proto::ServerItem*, 4> miniMapNeighbours(const ServerGrid& grid, int kingdom);

} // namespace brim::rules
