/*
 * Converts between cells, points on the plane and the drag offset, and finds which cells and
 * backdrop tiles the screen needs. An offset is where the plane's lower left corner stands on the
 * screen, so it is zero or negative once clamped.
 */
#include "app/rules/kingdomMap.h"

#include <algorithm>
#include <cmath>

namespace brim::rules {

Size KingdomPlane::size() const {
    if (_side <= 1)
        return _screen;
    const double across = _side * kKingdomCell + 2 * kKingdomMargin;
    return {across, across};
}

Vec2 KingdomPlane::cellCentre(int row, int column) const {
    if (_side <= 1)
        return {_screen.width / 2, _screen.height / 2};
    // Rows count downward while y grows upward, hence the flip: with 3 rows, row 1 has its centre
    // at y = 1000 and row 3 at 360.
    return {kKingdomMargin + (column - 0.5) * kKingdomCell, kKingdomMargin + (_side - row + 0.5) * kKingdomCell};
}

Vec2 KingdomPlane::clamp(Vec2 offset) const {
    const Size plane = size();
    // The inner min keeps the lower bound at or below 0 when the plane is smaller than the screen;
    // std::clamp needs its bounds in order.
    return {std::clamp(offset.x, std::min(0.0, _screen.width - plane.width), 0.0),
            std::clamp(offset.y, std::min(0.0, _screen.height - plane.height), 0.0)};
}

Vec2 KingdomPlane::centredOn(int row, int column) const {
    const Vec2 centre = cellCentre(row, column);
    return clamp({_screen.width / 2 - centre.x, _screen.height / 2 - centre.y});
}

CellWindow cellWindow(const KingdomPlane& plane, Size screen, Vec2 offset) {
    const int side = plane.side();
    const int columns = std::min(static_cast<int>(std::ceil(screen.width / kKingdomCell)) + 2, side);
    const int rows = std::min(static_cast<int>(std::ceil(screen.height / kKingdomCell)) + 2, side);
    // Columns count from 1 but this floor counts from 0, so it names the column before the
    // leftmost visible one: at an offset of -520, column 2 starts at the screen's edge and the
    // result is 1.
    const int firstColumn = static_cast<int>(std::floor((-offset.x - kKingdomMargin) / kKingdomCell));
    const int top =
        static_cast<int>(std::floor((side * kKingdomCell + offset.y + kKingdomMargin - screen.height) / kKingdomCell));
    // The whole window of rows is pushed back into the grid: with 10 rows and a window of 5, the
    // first is at most 6.
    const int firstRow = std::clamp(top, 1, std::max(1, side - rows + 1));
    return {.firstRow = firstRow,
            .firstColumn = firstColumn,
            .lastRow = firstRow + rows - 1,
            .lastColumn = std::min(firstColumn + columns, side)};
}

Vec2 backdropShift(Vec2 offset) {
    const auto start = [](double shift) {
        // An offset of -700 gives 640 - 640 = 0, between one and two tiles before the screen's
        // edge at 700.
        return std::floor(-shift / kKingdomBackdropTile) * kKingdomBackdropTile - kKingdomBackdropTile;
    };
    return {start(offset.x), start(offset.y)};
}

Size backdropTiles(Size screen) {
    // Two of the extra tiles make up for that early start, and the third is spare.
    return {std::ceil(screen.width / kKingdomBackdropTile) + 3, std::ceil(screen.height / kKingdomBackdropTile) + 3};
}

} // namespace brim::rules
