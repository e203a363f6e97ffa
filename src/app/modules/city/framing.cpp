/*
 * Computes where the city's map and a building's menu lie on the screen, as pure geometry. Each
 * framing starts from a wished origin and is then clamped to the map's edges, with the raise added
 * after the clamp. The menu is first moved into its room and then steered past the corners one by
 * one.
 */
#include "app/modules/city/framing.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace brim {

// At zoom 0.5 the map is 1536 wide, so on a screen of 1000 the origin's x stays within -536 to 0.
// On a screen of 2000 the lower bound is 464, above the upper one; the outer `max` lets it win and
// the right edges meet. `std::clamp` would not allow bounds that cross.
Framing keptOnScreen(Framing framing, Size screen, double apron) {
    const auto [origin, zoom] = framing;
    return {{std::max(std::min(origin.x, 0.0), screen.width - kCityMapSize.width * zoom),
             std::max(std::min(origin.y, apron * zoom), screen.height - kCityMapSize.height * zoom)},
            zoom};
}

// The raise comes after the clamp, which would otherwise take it back.
Framing raisedOnScreen(Framing framing, double raise, Size screen, double apron) {
    Framing kept = keptOnScreen(framing, screen, apron);
    kept.origin.y += raise;
    return kept;
}

Framing framingOf(Vec2 mapPoint, Vec2 screenPoint, double zoom, Size screen, double apron) {
    return keptOnScreen({screenPoint - mapPoint * zoom, zoom}, screen, apron);
}

namespace {

/// The least move along one axis that brings `low`..`high` inside `roomLow`..`roomHigh`; `tooBig` for one that is
/// wider.
double into(double low, double high, double roomLow, double roomHigh, double tooBig) {
    if (high - low > roomHigh - roomLow)
        return tooBig;
    // In a room of 0 to 100, a span of -15 to 10 moves by 15, one of 90 to 120 by -20, and one
    // that already fits by 0.
    return low < roomLow ? roomLow - low : std::min(0.0, roomHigh - high);
}

Rect moved(Rect rect, Vec2 by) {
    return {rect.origin() + by, rect.size()};
}

// Half a point of slack keeps a menu that lies along the room's edge from failing by a rounding
// error.
bool isInside(Rect inner, Rect outer) {
    constexpr double kSlack = 0.5;
    return inner.x >= outer.x - kSlack && inner.right() <= outer.right() + kSlack && inner.y >= outer.y - kSlack &&
           inner.top() <= outer.top() + kSlack;
}

} // namespace

Vec2 shiftForMenu(Rect menu, Rect room, std::span<const Rect> corners) {
    Vec2 shift(into(menu.x, menu.right(), room.x, room.right(), room.center().x - menu.center().x),
               into(menu.y, menu.top(), room.y, room.top(), room.top() - menu.top()));
    // A corner of the display is passed below or beside, whichever is the shorter way that stays in the room.
    for (const Rect& corner : corners) {
        // Taken with the shift so far, so a detour round one corner counts when the next is
        // tested.
        const Rect now = moved(menu, shift);
        if (!now.intersects(corner))
            continue;
        std::optional<Vec2> best;
        // The four ways put the menu just below, right of, left of and above the corner. Of those
        // that stay in the room the shortest wins, and the earlier one on a tie. If none stays
        // inside, the menu keeps its place and overlaps the corner.
        for (const Vec2 way : {Vec2(0, corner.y - now.top()), Vec2(corner.right() - now.x, 0),
                               Vec2(corner.x - now.right(), 0), Vec2(0, corner.top() - now.y)}) {
            if (isInside(moved(now, way), room) && (!best || way.length() < best->length()))
                best = way;
        }
        if (best)
            shift += *best;
    }
    return shift;
}

} // namespace brim
