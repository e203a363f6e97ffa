/*
 * Does the arithmetic between tiles, map points and the screen, bounds the camera's steps and
 * picks the pieces of the edge glow. The functions keep no state: results follow from the
 * arguments and constants alone. A view's position is that of the map on the screen, so it falls
 * as the camera moves right or up, and map points come from it by a change of sign and a division
 * by the scale.
 */
#include "app/modules/map/geometry.h"

#include <algorithm>
#include <cmath>

#include "app/config/ui/map.h"

namespace brim::worldMap {
namespace {

/// A view's corner tile stays this far inside on both axes, and at most this far beyond the last tile.
constexpr int kCornerLeast = 5;
constexpr int kCornerMost = 1006;
/// Half the kept area, in tiles.
constexpr int kKeptColumns = 15;
constexpr int kKeptRows = 50;

// How many tiles a coordinate lies beyond 5..1006: 2 gives 3, 1010 gives 4, and anything within
// gives 0.
int outside(int coordinate) {
    return std::max({0, kCornerLeast - coordinate, coordinate - kCornerMost});
}

// From 2, a step to 3 passes because it leads back in, while one to 1 fails.
bool isNoFurtherOut(int from, int to) {
    return outside(to) == 0 || outside(to) <= outside(from);
}

} // namespace

Tile pixelToTile(Vec2 point) {
    return utils::computeCoord(point);
}

Vec2 View::centrePoint() const {
    return origin() +
           Vec2(screen.width / 2 / scale + kTileWidth * scale / 2, screen.height / 2 / scale + kTileHeight * scale / 2);
}

Rect View::keptArea() const {
    // In map points, 3840 by 6400 at any zoom.
    const Size size(kKeptColumns * kTileWidth, kKeptRows * kTileHeight);
    return {centrePoint() - Vec2(size.width / 2, size.height / 2), size};
}

Vec2 centredOn(Tile tile, Size screen, double scale) {
    return screen.center() - tileCentre(tile) * scale;
}

Vec2 homeVector(const View& view, Vec2 homeOrigin) {
    const double s = view.scale;
    const Vec2 half(view.screen.width / 2 / s, view.screen.height / 2 / s);
    const Vec2 tile(kTileWidth * s, kTileHeight * s);
    return (homeOrigin - view.origin() + Vec2(half.x / 2 - tile.x / 2, half.y / 2 - 3 * tile.y / 2)) * s;
}

Limits positionLimits() {
    return {.left = -(kTileWidth * 999) + uiConfig::tileMapOffsetRight,
            .right = kTileWidth + uiConfig::tileMapOffsetLeft,
            .bottom = -(kTileHeight * 996) + uiConfig::tileMapOffsetTop,
            .top = 192 + uiConfig::tileMapOffsetBottom};
}

Step clampStep(const View& view, Vec2 diff) {
    const Limits limits = positionLimits();
    const Vec2 position(std::clamp(view.position.x + diff.x, limits.left, limits.right),
                        std::clamp(view.position.y + diff.y, limits.bottom, limits.top));
    // The corner is taken from the clamped position, so a step cut short by the limits is judged
    // by where it really ends. The returned corner is clamped too, but isAllowed uses the raw one.
    // The other fields are filled in even when the step is refused, so callers must check
    // isAllowed.
    const Tile from = view.cornerTile();
    const Tile corner = pixelToTile(position * (-1 / view.scale));
    return {
        .applied = position - view.position,
        .position = position,
        .corner = {std::clamp(corner.x, kCornerLeast, kCornerMost), std::clamp(corner.y, kCornerLeast, kCornerMost)},
        .isAllowed = isNoFurtherOut(from.x, corner.x) && isNoFurtherOut(from.y, corner.y)};
}

Tile shownCoordinates(const View& view) {
    // Not the centre tile, which is measured with the tile in screen points: zoomed out, that is a row off.
    const Tile middle = tileUnder(view.toMap(view.screen.center()));
    const auto shown = [](int coordinate) { return coordinate < 0 ? 1 : coordinate; };
    return {shown(middle.x), shown(middle.y)};
}

bool segmentTouches(Vec2 from, Vec2 to, const Rect& rect) {
    // Clips the segment's parameter against each slab of the rectangle.
    double least = 0, most = 1;
    // Narrows the shared range least..most to the part of the segment inside one slab. From (0, 0)
    // to (10, 0) against x 4..6 leaves 0.4..0.6. Both axes must leave something, and touching an
    // edge counts.
    const auto clip = [&](double start, double delta, double low, double high) {
        // A segment parallel to the slab would divide by zero; it is either inside all along or
        // not at all.
        if (delta == 0)
            return start >= low && start <= high;
        double enter = (low - start) / delta, leave = (high - start) / delta;
        if (enter > leave)
            std::swap(enter, leave);
        least = std::max(least, enter);
        most = std::min(most, leave);
        return least <= most;
    };
    return clip(from.x, to.x - from.x, rect.x, rect.right()) && clip(from.y, to.y - from.y, rect.y, rect.top());
}

// Each axis adds at most one edge, so a view near a corner of the kingdom gets pieces of two.
// Corner (10, 5) gives Left the rows 4 down to 0, the rest being off the map, and Top the columns
// 12 down to 0. Tile (0, 0) is then in both.
std::vector<BorderPiece> borderPieces(Tile corner) {
    constexpr int kPieces = 13;
    constexpr int kNearEdge = 15;
    constexpr int kNearFarColumn = 992;
    constexpr int kNearFarRow = 1000;
    using Edge = BorderPiece::Edge;
    std::vector<BorderPiece> pieces;
    const auto along = [&](Edge edge, auto tileAt) {
        for (int i = 1; i <= kPieces; ++i)
            if (const Tile tile = tileAt(i); tile.isOnMap())
                pieces.push_back({edge, tile});
    };
    if (corner.x < kNearEdge)
        along(Edge::Left, [&](int i) { return Tile{0, corner.y - i}; });
    else if (corner.x > kNearFarColumn)
        along(Edge::Right, [&](int i) { return Tile{kLastTile, corner.y - i}; });
    if (corner.y < kNearEdge)
        along(Edge::Top, [&](int i) { return Tile{corner.x + 3 - i, 0}; });
    else if (corner.y > kNearFarRow)
        along(Edge::Bottom, [&](int i) { return Tile{corner.x + 3 - i, kLastTile}; });
    return pieces;
}

int tilesBetween(Tile a, Tile b) {
    // A diagonal neighbour, 1.41 tiles away, counts as 2.
    return static_cast<int>(std::ceil(std::hypot(a.x - b.x, a.y - b.y)));
}

} // namespace brim::worldMap
