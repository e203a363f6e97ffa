#pragma once

#include <span>

#include "platform/base/Geometry.h"
#include "platform/base/Owner.h"

namespace brim {

/// One finger. Its places are in the screen's points; `Node::toLocal` brings them into a node's space.
struct Touch {
    int id = 0;
    Vec2 position;
    Vec2 previous;
    Vec2 start;

    Vec2 delta() const { return position - previous; }
};

/// A turn of the mouse wheel, in notches away from the user.
struct Wheel {
    Vec2 position;
    double steps = 0;
};

/// Hears fingers one by one. Listeners are asked from the frontmost node back, wherever the finger is, while their node
/// is on stage, shown and not paused.
struct TouchListener {
    /// True claims the touch, whose moves and end then come here. False only observes.
    Callback<bool(const Touch&)> began;
    Callback<void(const Touch&)> moved;
    Callback<void(const Touch&)> ended;
    /// Comes in place of the rest when the system takes the touch away, or the node has left the stage.
    Callback<void(const Touch&)> cancelled;
    /// True keeps the turn from the listeners behind.
    Callback<bool(const Wheel&)> wheel;
    /// Whether a claimed touch is kept from the listeners behind. It is read after `began`, which may change it.
    bool swallows = true;
    bool isEnabled = true;
    bool hearsWhileHidden = false;
    /// Whether it is also asked about a touch that a node below its own has swallowed, as a scroll view is.
    bool hearsDescendants = false;
};

/// Hears together all the fingers of an event that no TouchListener swallowed.
struct MultiTouchListener {
    Callback<void(std::span<const Touch>)> began;
    Callback<void(std::span<const Touch>)> moved;
    Callback<void(std::span<const Touch>)> ended;
    Callback<void(std::span<const Touch>)> cancelled;
    bool isEnabled = true;
};

} // namespace brim
