#pragma once

#include "platform/scene/Node.h"

// Covers, fades and endless little movements that many screens share.
namespace brim::utils {

/// Darkens a node under a black cover that takes every touch, then removes the cover and calls back.
Node& fadeinLayer(Node& node, Callback<void()> callback);
/// A dark layer over the whole screen that takes every touch. The caller adds it.
Ref<Node> fillNotTouchArea();

/// For the black layer of a scene that has just been entered: it waits, and then clears.
void fadeOutView(Node& node, Callback<void()> callback = {});
void fadeInView(Node& node, Callback<void()> callback = {});
/// For an object that has just appeared on the world map.
void fadeInMap(Node& node);

/// Fades to one opacity and back to the other, for ever, each way in `duration`.
void doFadeAction(Node& node, Seconds duration, double first = 0, double second = kOpaque);
/// Turns it against the clock for ever, in place of whatever it was doing.
void roateBall(Node& node);

} // namespace brim::utils
