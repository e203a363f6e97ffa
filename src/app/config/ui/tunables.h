#pragma once

#include <array>
#include <string_view>

#include "app/config/Lookup.h"
#include "platform/base/Clock.h"
#include "platform/base/Geometry.h"

// What the headers of this folder are made of. Distances are design points, scales are factors and opacities run from
// 0 to 255. Whatever depends on the screen is a function of its visible size.
namespace brim::uiConfig {

/// One step of a scale animation.
struct ScaleStep {
    Seconds time;
    double scale;
};

/// An endless fade down to `lowOpacity` (eased out) and up again (eased in).
struct Pulse {
    Seconds fadeOut;
    double fadeOutRate;
    int lowOpacity;
    Seconds fadeIn;
    double fadeInRate;
};

struct IntRange {
    int low;
    int high;
};

/// The ranges from which the two control points of a random curve are drawn.
struct BezierRanges {
    IntRange firstX;
    IntRange firstY;
    IntRange secondX;
    IntRange secondY;
};

} // namespace brim::uiConfig
