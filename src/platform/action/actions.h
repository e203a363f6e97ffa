#pragma once

#include <vector>

#include "platform/action/Ease.h"
#include "platform/base/Geometry.h"
#include "platform/base/Owner.h"
#include "platform/scene/Action.h"

/// What nodes run: `node.runAction(act::sequence(act::fadeIn(0.3s), act::delay(2s), act::removeSelf()))`.
/// A "To" goes from wherever the node is when it starts; a "By" adds to whatever else moves it.
namespace brim::act {

ActionPtr moveTo(Seconds duration, Vec2 position, Ease ease = {});
ActionPtr moveBy(Seconds duration, Vec2 offset, Ease ease = {});
ActionPtr scaleTo(Seconds duration, Vec2 scale, Ease ease = {});
ActionPtr scaleTo(Seconds duration, double scale, Ease ease = {});
/// Turns the shorter way.
ActionPtr rotateTo(Seconds duration, double degrees, Ease ease = {});
ActionPtr rotateBy(Seconds duration, double degrees, Ease ease = {});
ActionPtr fadeTo(Seconds duration, double opacity, Ease ease = {});
ActionPtr fadeIn(Seconds duration, Ease ease = {});
ActionPtr fadeOut(Seconds duration, Ease ease = {});
ActionPtr tintTo(Seconds duration, Color color, Ease ease = {});

/// A cubic curve that starts at the node.
struct Bezier {
    Vec2 control1;
    Vec2 control2;
    Vec2 end;
};
/// The point of the curve from `start` at `t`, from 0 to 1: what `bezierTo` sets at that progress.
Vec2 pointOn(Vec2 start, const Bezier& curve, double t);
ActionPtr bezierTo(Seconds duration, Bezier curve, Ease ease = {});
ActionPtr bezierBy(Seconds duration, Bezier curve, Ease ease = {});
ActionPtr jumpBy(Seconds duration, Vec2 offset, double height, int jumps);
/// Trembles by up to `strength` points each way, and ends where it began.
ActionPtr shake(Seconds duration, Vec2 strength);
/// Ends as visible as it began.
ActionPtr blink(Seconds duration, int times);
/// Hands the progress, from 0 to 1, to a function: for counters, bars and uniforms.
ActionPtr tween(Seconds duration, Callback<void(double)> apply, Ease ease = {});

ActionPtr delay(Seconds duration);
ActionPtr show();
ActionPtr hide();
ActionPtr place(Vec2 position);
ActionPtr call(Callback<void()> callback);
ActionPtr removeSelf();

/// The steps or parts of a group, kept in the pool with the actions.
using ActionList = std::vector<ActionPtr, blocks::Allocator<ActionPtr>>;

ActionPtr sequence(ActionList steps);
/// All at once; it ends with the longest.
ActionPtr spawn(ActionList parts);
ActionPtr repeat(ActionPtr action, int times);
ActionPtr forever(ActionPtr action);
/// The same played backwards. Throws for a "To", which does not know where it came from.
ActionPtr reverse(const Action& action);

template <std::same_as<ActionPtr>... Actions>
ActionList listOf(Actions... actions) {
    ActionList list;
    list.reserve(sizeof...(Actions));
    (list.push_back(std::move(actions)), ...);
    return list;
}

template <std::same_as<ActionPtr>... Actions>
ActionPtr sequence(Actions... steps) {
    return sequence(listOf(std::move(steps)...));
}

template <std::same_as<ActionPtr>... Actions>
ActionPtr spawn(Actions... parts) {
    return spawn(listOf(std::move(parts)...));
}

} // namespace brim::act
