#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/input/Input.h"
#include "platform/render/SpriteFrame.h"
#include "platform/scene/Node.h"
#include "platform/widget/NotCloned.h"

namespace brim {

/// The least side of what a finger has to hit, in points.
inline constexpr double kLeastTouchTarget = 64;

/// A node that can take touches (see docs/widgets.md). A widget draws its own parts, so its children are only those
/// that it is given. A clone has its looks and settings, but none of its callbacks.
class Widget : public Node {
public:
    Widget() = default;
    Widget(const Widget& other);

    Ref<Node> clone() const override { return make<Widget>(*this); }

    void setSize(Size size) override;

    /// A press that is released inside, and that no scroll view took for a drag. Both setters turn touches on.
    void setOnClick(Callback<void()> callback);
    /// A release outside the hit rectangle comes as Cancelled. Ended comes before the click.
    void setOnTouch(Callback<void(TouchPhase, const Touch&)> callback);
    /// Does what a tap does, if the widget is enabled.
    void click();

    void setClickSound(std::string_view name) { _clickSound = name; }
    /// Tells whoever plays sounds the name of each click's sound.
    static Signal<std::string_view>& clickSounded();

    /// A disabled widget, and every widget below it, keeps touches from what lies behind and does nothing with them.
    bool isEnabled() const { return _isEnabled; }
    void setEnabled(bool isEnabled) { _isEnabled = isEnabled; }
    /// Without it, touches pass through. It is on at first for controls and scroll views.
    bool isTouchEnabled() const { return _touch.listener != nullptr; }
    void setTouchEnabled(bool isEnabled);
    /// Without it, what lies behind hears the touch too. A scroll view around the widget does in any case.
    bool swallowsTouches() const { return _swallowsTouches; }
    void setSwallowTouches(bool swallows);

    /// In the widget's own space. Unless one is set it is the widget's box, for controls padded to a finger's size.
    Rect hitRect() const;
    void setHitRect(std::optional<Rect> rect) { _hitRect = rect; }
    /// Whether a touch at this point of the screen would begin on the widget, were nothing in front of it.
    bool isHit(Vec2 world) const;
    bool isPressed() const { return _touch.isPressed; }

protected:
    /// Every finger that the widget has claimed. An override calls this one, which follows the first of them.
    virtual void handleTouch(TouchPhase phase, const Touch& touch);
    virtual bool handleWheel(const Wheel&) { return false; }
    /// Touches were turned off, so the fingers in hand will never be heard of again.
    virtual void dropTouches();
    /// The widget's own answer to a click. It comes before the callback.
    virtual void onClicked() {}
    /// Its size has changed.
    virtual void refit() {}

    /// Takes touches from the start, with a padded hit rectangle and the anchor at the centre.
    void becomeControl();
    /// Also hears the touches that its descendants swallow.
    void watchDescendants();
    /// Takes a finger from every other listener; they hear it cancelled.
    void captureTouch(const Touch& touch);
    /// The touch in hand will be no click.
    void giveUpClick();
    bool isFollowing(const Touch& touch) const { return _touch.finger == touch.id; }
    /// Enabled, and so is every widget above it.
    bool isUsable() const;

    /// The size of its content, which it has until `setSize` is called.
    void setNaturalSize(Size size);
    void forgetOwnSize() { _hasOwnSize = false; }

    /// Null for an empty name. A missing picture is reported.
    static FrameRef frameNamed(std::string_view name);
    static std::string_view nameOf(const FrameRef& frame) { return frame ? std::string_view(frame->name) : ""; }

private:
    struct TouchState {
        Callback<void()> onClick;
        Callback<void(TouchPhase, const Touch&)> onTouch;
        Ref<TouchListener> listener;
        std::optional<int> finger;
        bool isPressed = false;
        bool mayClick = false;
    };

    bool claim(const Touch& touch);
    bool liesOnSibling(Vec2 world) const;

    NotCloned<TouchState> _touch;
    std::optional<Rect> _hitRect;
    std::string _clickSound;
    bool _isEnabled = true;
    bool _swallowsTouches = true;
    bool _padsHitRect = false;
    bool _watchesDescendants = false;
    bool _hasOwnSize = false;
};

} // namespace brim
