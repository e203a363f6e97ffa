#pragma once

#include <array>
#include <string>
#include <string_view>

#include "app/config/mapConfig.h"

// How ships, shots and icons fly: what a march is made of, which way a picture faces, and along which curves.
namespace brim::utils {

/// The digits of a march's troop flag, by `mapConfig::LineKind`.
std::array<int, mapConfig::kLineKinds> jiexiMoveLineTroop(int troopFlag);

/// The movement that shows a ship on the world map from one of eight sides.
std::string_view mapShipAnim(double degrees, mapConfig::LineKind shipType);
/// The number, from 0 to 4, that ends the movement of a builder robot in the base, whose heading may be many turns.
int getRobotShipAnim(double degrees);

/// A cubic curve whose end and control points are measured from its start.
struct BezierLeg {
    Vec2 startPos;
    Vec2 endPos;
    Vec2 c1;
    Vec2 c2;
};

// `flip` mirrors a curve from left to right.

/// A fighter's loop through its target and back.
std::array<BezierLeg, 4> computeBeizer(Vec2 from, Vec2 to, bool flip);
BezierLeg computeBeizerMissle(Vec2 from, Vec2 to, bool flip);
/// A collected resource's way to its counter.
BezierLeg computeRes(Vec2 from, Vec2 to, bool flip);

} // namespace brim::utils
