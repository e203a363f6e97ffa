#pragma once

#include <optional>
#include <vector>

#include "app/util/tiles.h"

// The kingdom's map in points, and the camera's view of it. A tile's box is 256 by 128; tile (0, 0) is the top corner
// of the diamond, (1000, 0) the right one and (0, 1000) the left one.
namespace brim::worldMap {

inline constexpr double kTileWidth = Tile::kBox.width;
inline constexpr double kTileHeight = Tile::kBox.height;
inline constexpr int kLastTile = Tile::kPerSide - 1;
/// The box around the whole diamond.
inline constexpr Size kMapSize{Tile::kPerSide * kTileWidth, Tile::kPerSide* kTileHeight};
/// The kingdom's centre, where the throne stands and a visit to another kingdom opens.
inline constexpr Tile kThroneTile{500, 500};

/// The lower left corner of a tile's box.
constexpr Vec2 tileToPosition(Tile tile) {
    return {kTileWidth / 2 * (kLastTile + tile.x - tile.y), kTileHeight / 2 * (2 * kLastTile - tile.x - tile.y)};
}

/// The centre of a tile's diamond.
constexpr Vec2 tileCentre(Tile tile) {
    return tileToPosition(tile) + Vec2(kTileWidth / 2, kTileHeight / 2);
}

/// The tile one row below the one whose diamond holds the point. Not clamped to the map.
Tile pixelToTile(Vec2 point);
/// The tile whose diamond holds the point.
inline Tile tileUnder(Vec2 point) {
    return pixelToTile(point + Vec2(0, kTileHeight));
}

constexpr int clampToMap(int coordinate) {
    return coordinate < 0 ? 0 : coordinate > kLastTile ? kLastTile : coordinate;
}

constexpr Tile clampToMap(Tile tile) {
    return {clampToMap(tile.x), clampToMap(tile.y)};
}

/// Where the camera stands: the map's screen position and its zoom, on a screen of this size.
struct View {
    Vec2 position;
    double scale = 1;
    Size screen;

    /// The map point at the screen's lower left corner.
    Vec2 origin() const { return position * (-1 / scale); }
    Vec2 toScreen(Vec2 mapPoint) const { return position + mapPoint * scale; }
    Vec2 toMap(Vec2 screenPoint) const { return (screenPoint - position) / scale; }
    /// The point about which the objects are kept and asked for. Measured as the camera always has, with the tile in
    /// screen points, so that it lies below and right of the middle when zoomed out.
    Vec2 centrePoint() const;
    Tile cornerTile() const { return pixelToTile(origin()); }
    Tile centreTile() const { return pixelToTile(centrePoint()); }
    /// The 15 by 50 tiles around the centre, outside which received objects are forgotten.
    Rect keptArea() const;
};

/// Puts the diamond of a tile at the middle of the screen.
Vec2 centredOn(Tile tile, Size screen, double scale = 1);

/// The vector by which the arrow home is placed, in screen points from the middle: the own base's place on the screen,
/// given the view origin that centres it, raised by a quarter screen less the tile's own height and a half, so that a
/// base whose footing lies just under a bar still counts as in view.
Vec2 homeVector(const View& view, Vec2 homeOrigin);

/// The bounds of the map's screen position, which do not change with the zoom.
struct Limits {
    double left = 0;
    double right = 0;
    double bottom = 0;
    double top = 0;
};
Limits positionLimits();

/// A step of the camera, clamped.
struct Step {
    Vec2 applied;
    Vec2 position;
    Tile corner;
    bool isAllowed = false;
};

/// The view's corner tile has to stay in 5..1006 on both axes. A view that stands outside already, as one opened near
/// an edge does, may still take any step that does not lead it further out.
Step clampStep(const View& view, Vec2 diff);

/// The tile that the coordinate panel shows: the one under the middle of the screen, at any zoom, with 1 in place
/// of anything negative.
Tile shownCoordinates(const View& view);

/// Whether any point of the segment lies in the rectangle.
bool segmentTouches(Vec2 from, Vec2 to, const Rect& rect);

/// The distance, in tiles, from the corner tile to the own base's, rounded up.
int tilesBetween(Tile a, Tile b);

/// A piece of the glow along one of the kingdom's edges.
struct BorderPiece {
    enum class Edge { Left, Right, Top, Bottom } edge;
    Tile tile;

    /// The same tile lies on two edges at a corner, so the key names the edge too.
    int64_t key() const { return int64_t{static_cast<int>(edge)} * 100'000'000 + tile.id(); }
};

/// The pieces that a view whose corner tile this is shows, on the edges that it comes near.
std::vector<BorderPiece> borderPieces(Tile corner);

} // namespace brim::worldMap
