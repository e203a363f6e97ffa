#pragma once

#include "app/config/Lookup.h"
#include "platform/base/Geometry.h"

// The list that shows the tree of technologies.
namespace brim::listViewConfig::techRDView {

inline constexpr Insets margin{.top = 10, .bottom = 30};
inline constexpr Insets techItemMargin{.top = -5, .bottom = -5};

/// The x of a technology in the tree. The three indexes, each from 1, are those of its PosXIndex.
constexpr double posX(int nodesOnLine, int variant, int node, double screenWidth) {
    constexpr auto kPairInsets = listFrom<double>(1, {160, 96, 192, 224});
    constexpr double kTripleInset = 100, kTripleMiddle = 300;
    if (nodesOnLine == 1)
        return screenWidth / 2;
    if (nodesOnLine == 3 && node == 2)
        return kTripleMiddle;
    const double inset = nodesOnLine == 2 ? kPairInsets[variant] : kTripleInset;
    return node == 1 ? inset : screenWidth - inset;
}

} // namespace brim::listViewConfig::techRDView
