/*
 * Builds the actions that change a node over time, and the instant ones as tweens of no duration.
 * `Tween` keeps the clock, the easing and the direction, and feeds the resulting progress to an
 * effect. `Towards` blends from a value read at the start to a fixed one, so it owns the property
 * while it runs and can't be reversed. `Stepwise` and `Shake` only add the difference since the
 * last step, so they can run beside other movement and backwards too.
 */
#include "platform/action/Reversible.h"
#include "platform/action/actions.h"
#include "platform/base/Random.h"
#include "platform/scene/Node.h"

namespace brim::act {
namespace {

/// Sixty frames of a sixtieth add up to slightly less than a second.
constexpr Seconds kTolerance{1e-9};

/// Plays an effect over time. An effect is a value with `begin(node, progress)` and `apply(node, progress)`, and says
/// whether it `kCanRunBackwards`. It holds all its state itself, so that repeating it allocates nothing.
template <class Effect>
class Tween final : public Reversible {
public:
    Tween(Seconds duration, Effect effect, Ease ease) : _duration(duration), _effect(std::move(effect)), _ease(ease) {}

    void start(Node& node) override {
        _elapsed = 0s;
        // A reversed tween begins at progress 1, and the effect has to know that for its first
        // difference to be right.
        _effect.begin(node, progress(0));
    }

    std::optional<Seconds> step(Node& node, Seconds elapsed) override {
        _elapsed += elapsed;
        // A duration of zero is over at the first step, so the division below is never reached
        // with it.
        const bool isOver = _elapsed + kTolerance >= _duration;
        _effect.apply(node, progress(isOver ? 1 : _elapsed / _duration));
        // The tolerance can end a tween a hair early, and the unused time must not turn negative
        // then.
        return isOver ? std::optional(std::max<Seconds>(_elapsed - _duration, 0s)) : std::nullopt;
    }

    // Copies the elapsed time as well; `start` sets it back.
    ActionPtr clone() const override { return std::make_unique<Tween>(*this); }

    ActionPtr reversed() const override {
        if (!Effect::kCanRunBackwards)
            fail("an action that goes to a fixed value can't be reversed");
        auto copy = std::make_unique<Tween>(*this);
        // Toggled rather than set, so that reversing twice gives the first direction again.
        copy->_isBackwards = !_isBackwards;
        return copy;
    }

private:
    // Turns the time round before easing, so the way back retraces the same curve. With a rate of
    // 2, a quarter of the way into the reversal gives 0.75 squared, 0.5625.
    double progress(double t) const { return _ease(_isBackwards ? 1 - t : t); }

    Seconds _duration;
    Effect _effect;
    Ease _ease;
    Seconds _elapsed{};
    bool _isBackwards = false;
};

template <class Effect>
ActionPtr play(Seconds duration, Effect effect, Ease ease = {}) {
    return std::make_unique<Tween<Effect>>(duration, std::move(effect), ease);
}

/// Reads a value when it starts, and then calls `set(node, thatValue, progress)`.
template <class Value, class Set>
struct Towards {
    static constexpr bool kCanRunBackwards = false;
    Value (Node::*get)() const;
    Set set;
    Value from{};

    // Reads the value at the start and not when the action is made, so in a sequence it sees what
    // the earlier steps did.
    void begin(Node& node, double) { from = (node.*get)(); }
    void apply(Node& node, double t) { set(node, from, t); }
};
template <class Value, class Set>
Towards(Value (Node::*)() const, Set) -> Towards<Value, Set>;

/// Calls `change(node, lastProgress, progress)`, so that several can add up on one node.
template <class Change>
struct Stepwise {
    static constexpr bool kCanRunBackwards = true;
    Change change;
    double last = 0;

    void begin(Node&, double t) { last = t; }
    // Going from progress 0.25 to 0.5, a move by 100 adds 25 to wherever the node is by now.
    void apply(Node& node, double t) { change(node, std::exchange(last, t), t); }
};
template <class Change>
Stepwise(Change) -> Stepwise<Change>;

/// `path(progress)` is the offset from where the node began.
ActionPtr along(Seconds duration, auto path, Ease ease = {}) {
    const auto change = [path](Node& node, double from, double to) {
        // Only the difference of two path points counts, so other actions may move the node in
        // between.
        node.setPosition(node.position() + path(to) - path(from));
    };
    return play(duration, Stepwise{change}, ease);
}

// Each step takes back the last random offset as it adds the next, so the trembling does not pile
// up and other movement is kept.
struct Shake {
    static constexpr bool kCanRunBackwards = true;
    Vec2 strength;
    Vec2 offset;

    void begin(Node&, double) { offset = {}; }
    void apply(Node& node, double t) {
        // Both ends count as rest, so the last offset is taken back whichever way the tween runs.
        const bool isAtRest = t <= 0 || t >= 1;
        const Vec2 next = isAtRest ? Vec2() : Vec2(strength.x * rng().real(-1, 1), strength.y * rng().real(-1, 1));
        node.setPosition(node.position() + next - std::exchange(offset, next));
    }
};

} // namespace

Vec2 pointOn(Vec2 start, const Bezier& curve, double t) {
    // De Casteljau's construction: blends neighbouring points until one is left. On one axis, with
    // points 0, 0, 10 and 10 at 0.5, the first round gives 0, 5 and 10, the second 2.5 and 7.5,
    // the last 5.
    const Vec2 middle = lerp(curve.control1, curve.control2, t);
    return lerp(lerp(lerp(start, curve.control1, t), middle, t), lerp(middle, lerp(curve.control2, curve.end, t), t),
                t);
}

ActionPtr moveTo(Seconds duration, Vec2 position, Ease ease) {
    const auto set = [position](Node& node, Vec2 from, double t) { node.setPosition(lerp(from, position, t)); };
    return play(duration, Towards{&Node::position, set}, ease);
}

ActionPtr moveBy(Seconds duration, Vec2 offset, Ease ease) {
    const auto path = [offset](double t) { return offset * t; };
    return along(duration, path, ease);
}

ActionPtr scaleTo(Seconds duration, Vec2 scale, Ease ease) {
    const auto set = [scale](Node& node, Vec2 from, double t) { node.setScale(lerp(from, scale, t)); };
    return play(duration, Towards{&Node::scale, set}, ease);
}

ActionPtr scaleTo(Seconds duration, double scale, Ease ease) {
    return scaleTo(duration, Vec2(scale, scale), ease);
}

ActionPtr rotateTo(Seconds duration, double degrees, Ease ease) {
    const auto set = [degrees](Node& node, double from, double t) {
        // The remainder lies between -180 and 180. From 350 to 10 it is 20, so the rotation runs
        // from -10, which looks the same as 350, up to 10.
        node.setRotation(degrees - std::remainder(degrees - from, 360) * (1 - t));
    };
    return play(duration, Towards{&Node::rotation, set}, ease);
}

ActionPtr rotateBy(Seconds duration, double degrees, Ease ease) {
    const auto change = [degrees](Node& node, double from, double to) {
        node.setRotation(node.rotation() + degrees * (to - from));
    };
    return play(duration, Stepwise{change}, ease);
}

ActionPtr fadeTo(Seconds duration, double opacity, Ease ease) {
    const auto set = [opacity](Node& node, double from, double t) { node.setOpacity(std::lerp(from, opacity, t)); };
    return play(duration, Towards{&Node::opacity, set}, ease);
}

// Starts from the opacity the node has, so a node that is to appear out of nothing needs opacity 0
// beforehand.
ActionPtr fadeIn(Seconds duration, Ease ease) {
    return fadeTo(duration, kOpaque, ease);
}

ActionPtr fadeOut(Seconds duration, Ease ease) {
    return fadeTo(duration, 0, ease);
}

ActionPtr tintTo(Seconds duration, Color color, Ease ease) {
    const auto set = [color](Node& node, Color from, double t) { node.setColor(lerp(from, color, t)); };
    return play(duration, Towards{&Node::color, set}, ease);
}

ActionPtr bezierTo(Seconds duration, Bezier curve, Ease ease) {
    const auto set = [curve](Node& node, Vec2 from, double t) { node.setPosition(pointOn(from, curve, t)); };
    return play(duration, Towards{&Node::position, set}, ease);
}

ActionPtr bezierBy(Seconds duration, Bezier curve, Ease ease) {
    // The curve starts at zero here, so its control points and end are offsets from the node,
    // where `bezierTo` takes them as positions.
    const auto path = [curve](double t) { return pointOn({}, curve, t); };
    return along(duration, path, ease);
}

ActionPtr jumpBy(Seconds duration, Vec2 offset, double height, int jumps) {
    return along(duration, [=](double t) {
        // The phase within the current jump. With two jumps, progress 0.25 gives phase 0.5, where
        // the parabola reaches exactly `height`; at progress 1 the phase is 0 and the node is back
        // on the ground.
        const double phase = std::fmod(t * jumps, 1);
        return offset * t + Vec2(0, 4 * height * phase * (1 - phase));
    });
}

ActionPtr shake(Seconds duration, Vec2 strength) {
    return play(duration, Shake{strength});
}

ActionPtr blink(Seconds duration, int times) {
    // Each blink hides the node for its first half and shows it for the second. With two blinks,
    // progress 0.1 is hidden and 0.3 visible. The end restores what was read at the start.
    const auto set = [times](Node& node, bool wasVisible, double t) {
        node.setVisible(t >= 1 ? wasVisible : std::fmod(t * times, 1) > 0.5);
    };
    return play(duration, Towards{&Node::isVisible, set});
}

ActionPtr tween(Seconds duration, Callback<void(double)> apply, Ease ease) {
    return play(duration, Stepwise{[apply](Node&, double, double t) { apply(t); }}, ease);
}

ActionPtr delay(Seconds duration) {
    // Does nothing, but as a `Stepwise` it can be reversed, and so can a sequence that contains
    // it.
    return play(duration, Stepwise{[](Node&, double, double) {}});
}

ActionPtr show() {
    // The single step arrives with progress 1, or with 0 when reversed, which hides the node
    // instead.
    return play(0s, Stepwise{[](Node& node, double, double t) { node.setVisible(t > 0); }});
}

ActionPtr hide() {
    return reverse(*show());
}

ActionPtr place(Vec2 position) {
    // Over in its first step, with all the time left for what follows. Being a `moveTo`, it can't
    // be reversed.
    return moveTo(0s, position);
}

ActionPtr call(Callback<void()> callback) {
    // The single step makes this run once per play, and in a reversed sequence too.
    return play(0s, Stepwise{[callback](Node&, double, double) { callback(); }});
}

ActionPtr removeSelf() {
    return play(0s, Stepwise{[](Node& node, double, double) { node.removeFromParent(); }});
}

} // namespace brim::act
