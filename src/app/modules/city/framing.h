#pragma once

#include <span>

#include "platform/base/Geometry.h"

// Where the city's map lies on the screen.
namespace brim {

inline constexpr Size kCityMapSize{3072, 2048};
/// How far the painted ground reaches below the map.
inline constexpr double kCityApron = 256;

struct Framing {
    /// The screen point of the map's lower left corner.
    Vec2 origin;
    double zoom = 1;

    Vec2 toScreen(Vec2 mapPoint) const { return origin + mapPoint * zoom; }
    Vec2 toMap(Vec2 screenPoint) const { return (screenPoint - origin) / zoom; }
};

/// Moved as little as keeps the map, and `apron` points below it, over the whole screen. A map that is too small for
/// that keeps its right and top edges at the screen's.
Framing keptOnScreen(Framing framing, Size screen, double apron = 0);
/// Kept on screen, and then `raise` points higher, even where that shows more of the ground below the map.
Framing raisedOnScreen(Framing framing, double raise, Size screen, double apron = 0);
/// Shows a point of the map at a point of the screen, as far as the edges allow.
Framing framingOf(Vec2 mapPoint, Vec2 screenPoint, double zoom, Size screen, double apron = 0);
/// How far a menu that covers `menu` of the screen has to move to lie inside `room` and clear of each of `corners`. One
/// that is too tall for the room keeps its top in it, and one that is too wide its middle.
Vec2 shiftForMenu(Rect menu, Rect room, std::span<const Rect> corners = {});

} // namespace brim
