/*
 * Converts between tiles and points of a small diamond, limits its dragging and finds the four
 * neighbouring kingdoms. convertToMapPos and returnBigMap scale by the same world size in opposite
 * directions, so a round trip needs the same world in both.
 */
#include "app/rules/miniMap.h"

#include <algorithm>
#include <cmath>

namespace brim::rules {
namespace {

constexpr double kHalfSide = Tile::kPerSide / 2.0;

} // namespace

Vec2 convertToMapPos(Tile tile, Size world) {
    // The height falls as x + y grows. Tile (0, 0) gets the full height of the map and, through y
    // in the next line, half its width: the top corner.
    const double y = (2.0 * Tile::kPerSide - (tile.x + tile.y)) * (Tile::kBox.height / 2);
    const double x = (tile.x - kHalfSide + y / Tile::kBox.height) * Tile::kBox.width;
    return {x * kMiniMapDiamond.width / world.width, y * kMiniMapDiamond.height / world.height};
}

std::optional<Tile> returnBigMap(Vec2 point, Size world) {
    if (point.y < 0 || point.y > kMiniMapDiamond.height)
        return std::nullopt;
    const Vec2 onMap{std::ceil(point.x * world.width / kMiniMapDiamond.width),
                     std::ceil(point.y * world.height / kMiniMapDiamond.height)};
    const Tile tile = utils::computeCoord(onMap);
    if (!tile.isOnMap())
        return std::nullopt;
    return tile;
}

Vec2 clampMiniMapCentre(Vec2 centre, double screenHeight) {
    const double halfWidth = kMiniMapNode.width / 2, halfHeight = kMiniMapNode.height / 2;
    // The std::min matters on a screen taller than the node: at 1400, 1400 - 650 = 750 would
    // exceed the upper bound of 650, which std::clamp does not allow. Both bounds become 650 and
    // the centre stays there.
    return {std::clamp(centre.x, 640 - halfWidth, halfWidth),
            std::clamp(centre.y, std::min(screenHeight - halfHeight, halfHeight), halfHeight)};
}

bool isMiniMapDrag(Vec2 lastStep, double scrollSpeed) {
    return std::abs(lastStep.x * scrollSpeed) >= kMiniMapGlideReach ||
           std::abs(lastStep.y * scrollSpeed) >= kMiniMapGlideReach;
}

std::array<const proto::ServerItem*, 4> miniMapNeighbours(const ServerGrid& grid, int kingdom) {
    std::array<const proto::ServerItem*, 4> beside{};
    const std::optional<ServerGrid::Cell> cell = grid.find(kingdom);
    if (!cell)
        return beside;
    const auto at = [&](int rows, int columns) { return grid.at({cell->row + rows, cell->column + columns}); };
    beside[kTopLeft] = at(-1, 0);
    beside[kBottomLeft] = at(0, -1);
    beside[kBottomRight] = at(1, 0);
    beside[kTopRight] = at(0, 1);
    return beside;
}

} // namespace brim::rules
