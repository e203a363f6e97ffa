/*
 * Keeps a scaled and turned picture over the cropping square. photoScale's result goes into
 * shownPhotoSize, that size into photoReach, and the reach into either offset function, so a new
 * zoom or turn needs a new reach.
 */
#include "app/rules/photoCrop.h"

#include <algorithm>
#include <cmath>

namespace brim::rules {
namespace {

double shorterSide(Size picture) {
    return std::min(picture.width, picture.height);
}

bool isOnItsSide(int degrees) {
    // The second modulo brings negative angles into range: -90 becomes 90.
    return ((degrees % 180) + 180) % 180 == 90;
}

double dragged(double at, double move, double reach) {
    const double to = at + move;
    // A move that would overshoot is dropped whole: from 8, a move of 5 with a reach of 10 stays
    // at 8.
    return std::abs(to) <= reach ? to : at;
}

} // namespace

double leastPhotoScale(Size picture) {
    const double shorter = shorterSide(picture);
    return shorter > 0 ? std::max(1.0, kCropSide / shorter) : 1.0;
}

double photoScale(double percent, Size picture) {
    const double scale = std::clamp(percent, 0.0, 100.0) / 100 * kMaxPhotoScale;
    const double shorter = shorterSide(picture);
    // Covering outranks the slider: at 50 percent a shorter side of 100 would show as 75, so the
    // scale rises from 0.75 to 1.4.
    return shorter > 0 && shorter * scale < kCropSide ? kCropSide / shorter : scale;
}

double photoSliderPercent(double scale) {
    return std::clamp(scale / kMaxPhotoScale * 100, 0.0, 100.0);
}

Size shownPhotoSize(Size picture, double scale, int degrees) {
    const Size scaled{picture.width * scale, picture.height * scale};
    return isOnItsSide(degrees) ? Size{scaled.height, scaled.width} : scaled;
}

Vec2 photoReach(Size shown) {
    return {std::max(0.0, shown.width / 2 - kCropSide / 2), std::max(0.0, shown.height / 2 - kCropSide / 2)};
}

Vec2 clampedPhotoOffset(Vec2 offset, Vec2 reach) {
    return {std::clamp(offset.x, -reach.x, reach.x), std::clamp(offset.y, -reach.y, reach.y)};
}

Vec2 draggedPhotoOffset(Vec2 offset, Vec2 move, Vec2 reach) {
    return {dragged(offset.x, move.x, reach.x), dragged(offset.y, move.y, reach.y)};
}

} // namespace brim::rules
