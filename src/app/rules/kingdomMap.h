#pragma once

#include "platform/base/Geometry.h"

// The map of kingdoms: a plane of square cells that the player drags, and the window of cells that exist.
namespace brim::rules {

inline constexpr double kKingdomCell = 320;
/// Round the grid of cells, on every side.
inline constexpr double kKingdomMargin = 200;
/// The deep behind the plane is tiled with squares of this side.
inline constexpr double kKingdomBackdropTile = 640;

/// The plane for a grid of `side` cells each way, seen through a screen. Rows count from 1 at the top.
class KingdomPlane {
public:
    KingdomPlane(int side, Size screen) : _side(side), _screen(screen) {}

    int side() const { return _side; }
    /// A grid of one cell fills the screen, with its kingdom in the middle.
    Size size() const;
    /// The centre of a cell on the plane; y grows upward.
    Vec2 cellCentre(int row, int column) const;
    /// Keeps the plane's offset where the plane still covers the screen.
    Vec2 clamp(Vec2 offset) const;
    /// The offset that shows this cell in the middle of the screen, within bounds.
    Vec2 centredOn(int row, int column) const;

private:
    int _side;
    Size _screen;
};

/// The rows and columns whose cells exist, about one screen and a margin. Columns at 0 or less are empty.
struct CellWindow {
    int firstRow = 1;
    int firstColumn = 1;
    int lastRow = 1;
    int lastColumn = 1;

    bool contains(int row, int column) const {
        return row >= firstRow && row <= lastRow && column >= firstColumn && column <= lastColumn;
    }
    bool operator==(const CellWindow&) const = default;
};

CellWindow cellWindow(const KingdomPlane& plane, Size screen, Vec2 offset);

/// Where on the plane the backdrop's first tile stands: shifted by whole tiles, so that the tiles always cover the
/// screen.
Vec2 backdropShift(Vec2 offset);
/// How many backdrop tiles it takes, across and up.
Size backdropTiles(Size screen);

} // namespace brim::rules
