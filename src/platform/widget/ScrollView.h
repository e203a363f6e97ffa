#pragma once

#include <vector>

#include "platform/action/Ease.h"
#include "platform/widget/Panel.h"

namespace brim {

enum class ScrollDirection { Vertical, Horizontal, Both };

/// A clipped window on a larger node, `inner()`, which takes the children. A finger drags and flings it, also one that
/// came down on a button inside; that button then hears its touch cancelled. Of nested scroll views, the one along
/// whose direction the finger sets off gets the drag.
class ScrollView : public Panel {
public:
    ScrollView();
    ScrollView(const ScrollView& other);

    Ref<Node> clone() const override { return make<ScrollView>(*this); }

    Node& inner() const { return *_inner; }
    Size innerSize() const { return _inner->size(); }
    /// It is at least as large as the view. The offset is kept as far as the new size allows.
    void setInnerSize(Size size);
    /// The size last asked of `setInnerSize`, which content shorter than the view leaves below the view's own.
    Size contentSize() const { return _settings.innerSize; }

    ScrollDirection direction() const { return _settings.direction; }
    virtual void setDirection(ScrollDirection direction) { _settings.direction = direction; }
    /// Whether the content can be pulled past its ends and springs back. Both are on at first.
    void setBounces(bool bounces) { _settings.bounces = bounces; }

    /// How far the view lies right of and below the content's top left corner. It leaves its range in a bounce.
    Vec2 offset() const;
    Vec2 maxOffset() const;
    /// Along its direction: 0 at the top or left, 100 at the other end. Content that fits is at 0.
    double percent() const;

    // With a duration these glide, otherwise they jump. All keep within the range.
    void scrollTo(Vec2 offset, Seconds duration = {}, Ease curve = ease::cubicOut);
    void scrollToPercent(double percent, Seconds duration = {}) { scrollTo(maxOffset() * (percent / 100), duration); }
    void scrollToTop(Seconds duration = {}) { scrollToPercent(0, duration); }
    void scrollToBottom(Seconds duration = {}) { scrollToPercent(100, duration); }
    /// Moves as little as brings a node inside into view.
    void reveal(const Node& descendant, Seconds duration = {});
    /// Brings a node inside to the middle of the view, as far as the content reaches.
    void centreOn(const Node& descendant, Seconds duration = {});
    /// Moves the content under a drag, fling or glide without ending it: for content that changed above the view.
    void shiftOffset(Vec2 by);
    /// Ends a fling or a glide where it is.
    void stopScrolling();

    bool isMoving() const { return _live.motion != Motion::None; }
    size_t fingerCount() const { return _live.fingers.size(); }

    /// Every move of the content, whatever caused it.
    void setOnScroll(Callback<void()> callback) { _live.onScroll = std::move(callback); }
    /// The player has moved it against its top (left) or bottom (right) end, even if the content is short.
    void setOnTop(Callback<void()> callback) { _live.onTop = std::move(callback); }
    void setOnBottom(Callback<void()> callback) { _live.onBottom = std::move(callback); }

protected:
    void handleTouch(TouchPhase phase, const Touch& touch) override;
    bool handleWheel(const Wheel& wheel) override;
    void dropTouches() override;
    void onTick(Seconds elapsed) override;
    void refit() override { setInnerSize(_settings.innerSize); }

    /// The content has moved or changed its size. It comes before the callback.
    virtual void onScrolled() {}
    /// The last finger has let go, at this speed of the offset in points a second.
    virtual void onReleased(Vec2 velocity);

    const std::vector<Touch>& fingers() const { return _live.fingers; }
    /// Takes every finger that is down from the children.
    void startDrag();
    void forgetFingers();
    Vec2 clamped(Vec2 offset) const;
    /// Places the content, within its range or not, and says so.
    void moveTo(Vec2 offset);

private:
    enum class Motion { None, Drag, Coast, Glide };
    enum class End { None, Top, Bottom };

    struct Settings {
        ScrollDirection direction = ScrollDirection::Vertical;
        Size innerSize;
        /// The height at which the content was last placed, so that the offset outlasts a change of size.
        double viewHeight = 0;
        bool bounces = true;
    };

    struct Glide {
        Vec2 from;
        Vec2 to;
        Seconds duration{};
        Seconds elapsed{};
        /// Which way the player asked for it; nothing for a glide that code started.
        Vec2 push;
        Ease curve = ease::cubicOut;
    };

    struct Live {
        Callback<void()> onScroll;
        Callback<void()> onTop;
        Callback<void()> onBottom;
        std::vector<Touch> fingers;
        Motion motion = Motion::None;
        Vec2 velocity;
        Vec2 draggedThisFrame;
        Glide glide;
        End reachedEnd = End::None;
    };

    void fingerDown(const Touch& touch);
    void fingerMoved(const Touch& touch);
    void fingerUp(const Touch& touch, bool isCancelled);
    bool wantsDrag(Vec2 travel) const;
    void drag(Vec2 by);
    void coast(Seconds elapsed);
    void glide(Seconds elapsed);
    void setMotion(Motion motion);
    void comeToRest();
    void place(Vec2 offset);
    void noticeEnds(Vec2 push);
    Vec2 alongDirection(Vec2 vector) const;

    Node* _inner;
    Settings _settings;
    NotCloned<Live> _live;
};

} // namespace brim
