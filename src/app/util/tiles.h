#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/base/Geometry.h"

namespace brim {

/// A place on a kingdom's map, from (0, 0) to (1000, 1000).
struct Tile {
    static constexpr int kPerSide = 1001;
    /// The box around a tile's diamond, in map points.
    static constexpr Size kBox{256, 128};
    static constexpr int kIdsPerX = 10000;

    int x = 0;
    int y = 0;

    /// The one number that messages and tables use.
    constexpr int id() const { return static_cast<int>(int64_t{x} * kIdsPerX + y); }
    constexpr bool isOnMap() const { return x >= 0 && x < kPerSide && y >= 0 && y < kPerSide; }
    constexpr bool operator==(const Tile&) const = default;
};

namespace utils {

constexpr Tile getPos(int tileId) {
    return {tileId / Tile::kIdsPerX, tileId % Tile::kIdsPerX};
}

/// The tile under a point of the isometric map.
Tile computeCoord(Vec2 point, Size tileBox = Tile::kBox, Size tiles = {Tile::kPerSide, Tile::kPerSide});

/// "X:007, Y:009"
std::string getPosStr(int tileId);
/// The tile that a label such as "X: 012 Y: 034" names.
std::optional<Tile> parsePosLabel(std::string_view text);

} // namespace utils
} // namespace brim
