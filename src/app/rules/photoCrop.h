#pragma once

#include "platform/base/Geometry.h"

// Framing a photo for the portrait: the picture turns by quarters, zooms up to one and a half, and always covers the
// square that becomes the portrait.
namespace brim::rules {

/// The portrait's side, in points.
inline constexpr double kCropSide = 140;
inline constexpr double kMaxPhotoScale = 1.5;

/// The least scale at which the picture's shorter side spans the square, and never less than 1.
double leastPhotoScale(Size picture);
/// The scale for a place of the zoom slider (0 to 100), raised to the least where the picture would not cover.
double photoScale(double percent, Size picture);
/// The place of the slider that shows this scale, at most its end.
double photoSliderPercent(double scale);

/// The picture as it shows: scaled, and on its side after an odd number of quarter turns.
Size shownPhotoSize(Size picture, double scale, int degrees);
/// How far the picture's centre may lie from the square's on either side of each axis. Within it the picture covers
/// the square; it is never below 0.
Vec2 photoReach(Size shown);
/// Each coordinate outside its reach goes to the nearer end.
Vec2 clampedPhotoOffset(Vec2 offset, Vec2 reach);
/// A finger's move, taken along each axis only where the picture still covers the square after it.
Vec2 draggedPhotoOffset(Vec2 offset, Vec2 move, Vec2 reach);

} // namespace brim::rules
