/*
 * Converts between points of the isometric map, tiles and position labels. Labels are written from
 * a tile's id and read back into a tile.
 */
#include "app/util/tiles.h"

#include "app/config/formatText.h"
#include "platform/base/strings.h"

namespace brim::utils {
namespace {

std::optional<int> coordinateIn(std::string_view piece) {
    std::string digits(piece);
    // Splitting "X: 012 Y: 034" at the colons leaves " 012 Y" as the middle piece, so the next
    // label's letter has to go too.
    std::erase_if(digits, [](char c) { return std::string_view(" ,xXyY").find(c) != std::string_view::npos; });
    const auto number = parseInteger(digits);
    // The limit keeps an id reversible, but it is wider than the map: 5000 passes here and fails
    // isOnMap.
    return number && *number >= 0 && *number < Tile::kIdsPerX ? std::optional(static_cast<int>(*number)) : std::nullopt;
}

} // namespace

Tile computeCoord(Vec2 point, Size tileBox, Size tiles) {
    // Points count upwards and tiles downwards, hence the subtraction. One box to the right adds 1
    // to x and takes 1 from y; one box up takes 1 from both.
    const double down = tiles.height - point.y / tileBox.height, across = point.x / tileBox.width;
    return {static_cast<int>(std::ceil(down + across - tiles.width / 2)),
            static_cast<int>(std::ceil(down - across + tiles.width / 2))};
}

std::string getPosStr(int tileId) {
    const Tile tile = getPos(tileId);
    return formatText("X:%03d, Y:%03d", tile.x, tile.y);
}

std::optional<Tile> parsePosLabel(std::string_view text) {
    const auto pieces = split(text, ':');
    if (pieces.size() < 3)
        return std::nullopt;
    const auto x = coordinateIn(pieces[1]), y = coordinateIn(pieces[2]);
    return x && y ? std::optional(Tile{*x, *y}) : std::nullopt;
}

} // namespace brim::utils
