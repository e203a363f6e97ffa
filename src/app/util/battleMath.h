#pragma once

#include "app/util/flight.h"
#include "platform/base/Random.h"

// Plane geometry for the shots of a fight and for sprites that point along a line. Angles are clockwise degrees, with
// y upwards: right 0, down 90, left 180, up 270.
namespace brim::battleMath {

/// Distance times seconds per point.
double getDTByTwoPosByLength(Vec2 from, Vec2 to, double speed);
/// The turn of a shot that flies from `from` to `to`; the aliens' shots are drawn mirrored.
double getJiaodu(Vec2 from, Vec2 to, bool isEnemy = false);
/// The turn with which a sprite standing at `to` reaches towards `from`.
double getLineJiaodu(Vec2 from, Vec2 to);

/// What a beam of `size` needs to lie from `from` to `to`: its turn, its x scale and its centre.
struct Line {
    double rotation;
    double scaleX;
    Vec2 position;
};
Line rotateLine(Size size, Vec2 from, Vec2 to);

/// A torpedo's curve, and the side of the next; `leftFlag` starts true in each volley.
std::pair<utils::BezierLeg, bool> computeBeizer(Vec2 from, Vec2 to, bool leftFlag, bool isEnemy, Random& random);
/// A missile's.
std::pair<utils::BezierLeg, bool> computeBeizerMissle(Vec2 from, Vec2 to, bool leftFlag, Random& random);

} // namespace brim::battleMath
