/*
 * Decides which touches a widget takes and turns them into presses and clicks. The listener asks
 * claim(), which tests the hit rectangle and begins the touch through the virtual handleTouch();
 * later phases go straight there. The base version follows one finger at a time and ends in
 * click() if it is released inside. The listener's existence is what "touch enabled" means, so the
 * touch state and the listener must be changed together.
 */
#include "platform/widget/Widget.h"

#include "platform/render/FrameCache.h"

namespace brim {

Widget::Widget(const Widget& other)
    : Node(other), _hitRect(other._hitRect), _clickSound(other._clickSound), _isEnabled(other._isEnabled),
      _swallowsTouches(other._swallowsTouches), _padsHitRect(other._padsHitRect),
      _watchesDescendants(other._watchesDescendants), _hasOwnSize(other._hasOwnSize) {
    // A clone starts without a listener and registers its own here, after the flags that the
    // listener is built from have been copied.
    setTouchEnabled(other.isTouchEnabled());
}

void Widget::setSize(Size size) {
    _hasOwnSize = true;
    Node::setSize(size);
    refit();
}

void Widget::setNaturalSize(Size natural) {
    // A size given by setSize() wins over the content's, and an unchanged size causes no refit.
    if (_hasOwnSize || natural == size())
        return;
    Node::setSize(natural);
    refit();
}

FrameRef Widget::frameNamed(std::string_view name) {
    return name.empty() ? nullptr : frameCache().load(name);
}

void Widget::setOnClick(Callback<void()> callback) {
    _touch.onClick = std::move(callback);
    if (_touch.onClick)
        setTouchEnabled(true);
}

void Widget::setOnTouch(Callback<void(TouchPhase, const Touch&)> callback) {
    _touch.onTouch = std::move(callback);
    if (_touch.onTouch)
        setTouchEnabled(true);
}

Signal<std::string_view>& Widget::clickSounded() {
    static Signal<std::string_view> signal;
    return signal;
}

void Widget::click() {
    if (!isUsable())
        return;
    // A handler below may let go of the widget, so it is pinned until the callback has returned.
    const auto keptAlive = lifetime().pin();
    if (!_clickSound.empty())
        clickSounded().emit(_clickSound);
    onClicked();
    _touch.onClick();
}

bool Widget::isUsable() const {
    for (const Node* node = this; node; node = node->parent())
        if (const auto* widget = dynamic_cast<const Widget*>(node); widget && !widget->_isEnabled)
            return false;
    return true;
}

void Widget::setTouchEnabled(bool isEnabled) {
    if (isEnabled == isTouchEnabled())
        return;
    if (!isEnabled) {
        // Comes first, while the listener still exists, so that no finger or press outlasts it.
        dropTouches();
        removeTouchListener(std::exchange(_touch.listener, nullptr));
        return;
    }
    const auto forward = [this](TouchPhase phase) {
        return bind([this, phase](const Touch& touch) { handleTouch(phase, touch); });
    };
    _touch.listener = addTouchListener({
        .began = bind([this](const Touch& touch) { return claim(touch); }),
        .moved = forward(TouchPhase::Moved),
        .ended = forward(TouchPhase::Ended),
        .cancelled = forward(TouchPhase::Cancelled),
        .wheel = bind([this](const Wheel& wheel) { return isHit(wheel.position) && isUsable() && handleWheel(wheel); }),
        .swallows = _swallowsTouches,
        .hearsDescendants = _watchesDescendants,
    });
}

void Widget::setSwallowTouches(bool swallows) {
    _swallowsTouches = swallows;
    // The listener holds its own copy of the flag, so one that is already registered has to be
    // told.
    if (_touch.listener)
        _touch.listener->swallows = swallows;
}

void Widget::becomeControl() {
    _padsHitRect = true;
    setAnchor(kCenter);
    setTouchEnabled(true);
}

void Widget::watchDescendants() {
    _watchesDescendants = true;
    setTouchEnabled(true);
    _touch.listener->hearsDescendants = true;
}

void Widget::captureTouch(const Touch& touch) {
    input().captureTouch(touch.id, _touch.listener);
}

void Widget::dropTouches() {
    _touch.finger.reset();
    giveUpClick();
}

void Widget::giveUpClick() {
    _touch.mayClick = _touch.isPressed = false;
}

Rect Widget::hitRect() const {
    if (_hitRect || !_padsHitRect)
        return _hitRect.value_or(localBox());
    // Half of what is missing goes on each side: a box 40 wide and 100 high grows by 12 at the
    // left and right and by nothing above and below.
    return localBox().expanded(std::max(0.0, kLeastTouchTarget - width()) / 2,
                               std::max(0.0, kLeastTouchTarget - height()) / 2);
}

bool Widget::isHit(Vec2 world) const {
    const Vec2 local = toLocal(world);
    if (!isTouchEnabled() || !hitRect().contains(local) || !isShown() || isClippedAt(world))
        return false;
    // Only a touch in the padding can be lost to a sibling; the box itself and a hit rectangle set
    // by code are not contested.
    return _hitRect || localBox().contains(local) || !liesOnSibling(world);
}

/// Padding must not take a touch from the control next door.
bool Widget::liesOnSibling(Vec2 world) const {
    // A sibling whose box covers this widget's centre counts as lying around or behind it, not
    // next to it, so it doesn't take the padding.
    return parent() && std::ranges::any_of(parent()->childSpan(), [&](const Ref<Node>& node) {
               const auto* sibling = dynamic_cast<const Widget*>(node.get());
               return sibling && sibling->_padsHitRect && sibling->isTouchEnabled() && sibling->isVisible() &&
                      sibling->containsWorldPoint(world) && !sibling->boundingBox().contains(boundingBox().center());
           });
}

bool Widget::claim(const Touch& touch) {
    if (!isHit(touch.position))
        return false;
    // A disabled widget still claims the touch but never begins it, so no finger is followed and
    // the later phases fall through.
    if (isUsable())
        handleTouch(TouchPhase::Began, touch);
    return true;
}

void Widget::handleTouch(TouchPhase phase, const Touch& touch) {
    // A second finger is ignored while the first is down.
    if (phase == TouchPhase::Began && (!_touch.finger || isFollowing(touch))) {
        _touch.finger = touch.id;
        _touch.mayClick = true;
    }
    if (!isFollowing(touch))
        return;
    const bool isInside = isUsable() && isShown() && hitRect().contains(toLocal(touch.position));
    // Noted before a release outside is renamed to Cancelled; both end the touch.
    const bool isOver = phase == TouchPhase::Ended || phase == TouchPhase::Cancelled;
    if (phase == TouchPhase::Ended && !isInside)
        phase = TouchPhase::Cancelled;
    if (isOver)
        _touch.finger.reset();
    // Sliding out lifts the press but keeps mayClick, so sliding back in presses again.
    _touch.isPressed = isInside && _touch.mayClick && !isOver;

    _touch.onTouch(phase, touch);
    // Read after the callback, so that turning touches off in it also withholds the click.
    if (phase == TouchPhase::Ended && _touch.mayClick)
        click();
}

} // namespace brim
