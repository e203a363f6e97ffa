/*
 * Works out turns, lengths and curves for shots and beams from two points. The angle functions
 * settle vertical and horizontal lines first, then place the slope's steepness in the right
 * quadrant.
 */
#include "app/util/battleMath.h"

#include <cmath>
#include <numbers>

namespace brim::battleMath {
namespace {

/// Of the line's slope, from 0 to 90.
double steepness(Vec2 from, Vec2 to) {
    return std::atan(std::abs(to.y - from.y) / std::abs(to.x - from.x)) * 180 / std::numbers::pi;
}

} // namespace

double getDTByTwoPosByLength(Vec2 from, Vec2 to, double speed) {
    return std::hypot(to.x - from.x, to.y - from.y) * speed;
}

double getJiaodu(Vec2 from, Vec2 to, bool isEnemy) {
    // Handling equal x first keeps `steepness` from dividing by zero. Two equal points also end
    // here, with 90.
    if (to.x == from.x)
        return to.y > from.y ? 270 : 90;
    if (to.y == from.y)
        return to.x > from.x ? 0 : 180;
    const double a = steepness(from, to);
    const bool up = to.y > from.y, right = to.x > from.x;
    // From (0, 0) to (10, 10), `a` is 45 and the turn 315; for an enemy it is mirrored left to
    // right, to 225.
    if (!isEnemy)
        return up ? (right ? 360 - a : 180 + a) : (right ? a : 180 - a);
    return up ? (right ? 180 + a : 360 - a) : (right ? 180 - a : a);
}

double getLineJiaodu(Vec2 from, Vec2 to) {
    if (to.x == from.x)
        return to.y > from.y ? 90 : 270;
    if (to.y == from.y)
        return to.x > from.x ? 180 : 0;
    const double a = steepness(from, to);
    const bool up = to.y > from.y, right = to.x > from.x;
    // Half a turn away from what `getJiaodu` gives for a shot that is not an enemy's: 135 instead
    // of 315 for a line up to the right at 45 degrees.
    return up ? (right ? 180 - a : a) : (right ? 180 + a : 360 - a);
}

Line rotateLine(Size size, Vec2 from, Vec2 to) {
    // A beam of 30 by 80 counts as hypot(30, 40) = 50 long, so a line of 100 needs an x scale of
    // 2. A size of zero gives scale 0 instead of a division by zero.
    const double length = std::hypot(size.width, size.height / 2);
    return {getJiaodu(from, to), length > 0 ? std::hypot(to.x - from.x, to.y - from.y) / length : 0, (from + to) / 2};
}

std::pair<utils::BezierLeg, bool> computeBeizer(Vec2 from, Vec2 to, bool leftFlag, bool isEnemy, Random& random) {
    const double side = isEnemy ? -1 : 1, across = leftFlag ? 1 : -1;
    // End and control points are offsets from `from`. The returned flag is the opposite of
    // `leftFlag`, so passing it to the next call alternates the sides.
    return {{.startPos = from,
             .endPos = to - from,
             .c1 = {50 * across, side * random.between(25, 50)},
             .c2 = {100 * across, side * random.between(50, 100)}},
            !leftFlag};
}

std::pair<utils::BezierLeg, bool> computeBeizerMissle(Vec2 from, Vec2 to, bool leftFlag, Random& random) {
    // Unlike a torpedo's, the second control point depends on the target: its x lies 50 beyond the
    // end's, to the right or left by `leftFlag`.
    const Vec2 end = to - from;
    if (leftFlag)
        return {{from,
                 end,
                 {double(random.between(100, 200)), double(random.between(25, 100))},
                 {end.x + 50, -double(random.between(25, 100))}},
                false};
    return {{from,
             end,
             {double(random.between(-200, -100)), -double(random.between(25, 100))},
             {end.x - 50, -double(random.between(25, 100))}},
            true};
}

} // namespace brim::battleMath
