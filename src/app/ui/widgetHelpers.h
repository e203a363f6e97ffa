#pragma once

#include "platform/widget/ScrollView.h"

// The few widget helpers that neither the widgets nor the base screen offer themselves.
namespace brim::utils {

/// Taps on a node that is no widget. It claims a touch that begins in its box, and what lies behind never hears of it.
void registerNodeTouchEvent(Node& node, Callback<void()> onEnded, Callback<void()> onBegan = {},
                            Callback<void()> onMoved = {});

void setAllSwallowTouches(Node& root, bool swallows);

/// Fixes the width in points at which the node's layout places it, over what the layout says.
void setPlacedWidth(Node& node, double width);

/// Fades a scroll bar in while a finger is on the view, and out again a little after.
void addScrollViewScrollBarEvent(ScrollView& view, Node& bar);

/// The place of a cell, counted from 1, in a grid that fills rightwards and then downwards from `first`.
constexpr Vec2 computeCellPos(Vec2 first, Vec2 step, int cellsPerRow, int index) {
    return {first.x + (index - 1) % cellsPerRow * step.x, first.y - (index - 1) / cellsPerRow * step.y};
}

} // namespace brim::utils
