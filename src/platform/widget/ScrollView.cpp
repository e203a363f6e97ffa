/*
 * Moves an inner node behind a clipped view, by finger, wheel or call. One motion runs at a time:
 * a touch that travels far enough starts a drag, lifting the last finger hands over to a coast,
 * timed scrolls and the wheel start a glide, and the tick advances whichever is on. The offset is
 * not stored but read back from the inner node's box. It grows rightwards and downwards from the
 * content's top left corner, while node positions grow upwards, hence the flipped signs of y.
 */
#include "platform/widget/ScrollView.h"

namespace brim {
namespace {

/// A finger that has moved this far along the direction drags; one that has moved `kAnyWaySlop` in any way does too.
constexpr double kDragSlop = 10;
constexpr double kAnyWaySlop = 30;
/// How much of a finger's movement the content follows beyond its ends.
constexpr double kPullPastEnd = 0.4;
/// A fling takes the finger's speed over about this long.
constexpr Seconds kVelocityMemory = 40ms;
// Speeds are in points a second, rates in 1 / s.
constexpr double kTopSpeed = 6000;
// Under this speed and within `kRestingDistance` of the range a movement snaps to rest, which
// exponential decay alone would not reach.
constexpr double kRestingSpeed = 12;
/// A touch on content that moves faster than this stops it, and is no tap.
constexpr double kCatchSpeed = 120;
// A fling that meets no end covers about its speed divided by this rate: 1300 points a second
// carry it some 500 points.
constexpr double kFrictionRate = 2.6;
constexpr double kSpringRate = 16;
constexpr double kRestingDistance = 0.4;
constexpr double kWheelStep = 96;
constexpr Seconds kWheelGlide = 150ms;

/// One axis of a free movement between 0 and `limit`: friction inside, a critically damped spring outside.
void coastAxis(double& offset, double& speed, double limit, bool bounces, double seconds) {
    const double end = std::clamp(offset, 0.0, limit), past = offset - end;
    if (past == 0) {
        // The speed decays exponentially and the offset gets the exact integral of it, so the path
        // inside does not depend on the length of a tick.
        const double kept = std::exp(-kFrictionRate * seconds);
        offset += speed * (1 - kept) / kFrictionRate;
        speed *= kept;
    } else {
        // Also a closed solution, so a long tick cannot make the spring overshoot through a coarse
        // step.
        const double drift = speed + kSpringRate * past, kept = std::exp(-kSpringRate * seconds);
        offset = end + (past + drift * seconds) * kept;
        speed = (speed - kSpringRate * drift * seconds) * kept;
    }
    const double inside = std::clamp(offset, 0.0, limit);
    const bool hasSettled = std::abs(offset - inside) < kRestingDistance && std::abs(speed) < kRestingSpeed;
    // Without bouncing, the first step beyond an end lands on that end and stops there.
    if (hasSettled || (!bounces && offset != inside)) {
        offset = inside;
        speed = 0;
    }
}

double dragAxis(double offset, double by, double limit) {
    const double inside = std::clamp(offset, 0.0, limit);
    // Turns the damped overshoot back into the finger's full travel before adding to it, so that
    // dragging out and back retraces one path. With a limit of 100, offset 108 stands for 120; 10
    // more make 130, shown as 112.
    const double free = inside + (offset - inside) / kPullPastEnd + by;
    const double end = std::clamp(free, 0.0, limit);
    return end + (free - end) * kPullPastEnd;
}

} // namespace

ScrollView::ScrollView() : _inner(&add()) {
    setClipping(true);
    watchDescendants();
}

// The copy points at its own counterpart of the inner node. Motion and fingers are not taken over.
ScrollView::ScrollView(const ScrollView& other)
    : Panel(other), _inner(&twinOf(other, *other._inner)), _settings(other._settings) {}

void ScrollView::setInnerSize(Size size) {
    const Vec2 kept = offset();
    // Both values are taken before the size changes. An overshoot counts only during a motion; at
    // rest it is dropped.
    const Vec2 pulled = isMoving() ? kept - clamped(kept) : Vec2();
    _settings.innerSize = size;
    _inner->setSize({std::max(size.width, width()), std::max(size.height, height())});
    // A bounce goes on, unless the content has grown into the gap.
    const Vec2 inside = clamped(kept);
    // If the limit falls from 500 to 300, content resting at 500 goes to 300, while a bounce at
    // 520 goes on from 320.
    place({inside.x == kept.x ? kept.x : inside.x + pulled.x, inside.y == kept.y ? kept.y : inside.y + pulled.y});
    onScrolled();
    if (offset().distanceTo(kept) > kRestingDistance)
        _live.onScroll();
}

Vec2 ScrollView::offset() const {
    const Rect content = _inner->boundingBox();
    // Uses the view's height as of the last `place`, so a resized view keeps its offset until the
    // content is placed anew.
    return {-content.x, content.top() - _settings.viewHeight};
}

Vec2 ScrollView::maxOffset() const {
    const Rect content = _inner->boundingBox();
    return {std::max(0.0, content.width - width()), std::max(0.0, content.height - height())};
}

double ScrollView::percent() const {
    const bool isLevel = direction() == ScrollDirection::Horizontal;
    const double range = isLevel ? maxOffset().x : maxOffset().y;
    // Goes below 0 or above 100 while the content is pulled past an end.
    return range > 0 ? 100 * (isLevel ? offset().x : offset().y) / range : 0;
}

Vec2 ScrollView::clamped(Vec2 offset) const {
    const Vec2 limit = maxOffset();
    return {std::clamp(offset.x, 0.0, limit.x), std::clamp(offset.y, 0.0, limit.y)};
}

Vec2 ScrollView::alongDirection(Vec2 vector) const {
    return {direction() == ScrollDirection::Vertical ? 0 : vector.x,
            direction() == ScrollDirection::Horizontal ? 0 : vector.y};
}

void ScrollView::place(Vec2 to) {
    // Set first, because `offset()` reads it and the step must make up for a change of height.
    _settings.viewHeight = height();
    const Vec2 step = to - offset();
    _inner->setPosition(_inner->position() + Vec2(-step.x, step.y));
}

void ScrollView::moveTo(Vec2 to) {
    if (to == offset())
        return;
    place(to);
    onScrolled();
    _live.onScroll();
}

void ScrollView::scrollTo(Vec2 to, Seconds duration, Ease curve) {
    // While a finger drags, a timed scroll happens at once instead, and the drag goes on.
    if (duration > 0s && _live.motion != Motion::Drag) {
        _live.glide = {.from = offset(), .to = clamped(to), .duration = duration, .curve = curve};
        return setMotion(Motion::Glide);
    }
    // The motion ends before the move, so a glide that a scroll callback starts is not cancelled
    // here.
    if (_live.motion != Motion::Drag)
        setMotion(Motion::None);
    _live.reachedEnd = End::None;
    moveTo(clamped(to));
}

void ScrollView::reveal(const Node& descendant, Seconds duration) {
    const Rect box = (toWorldTransform().inverse() * descendant.toWorldTransform()).bounds(descendant.localBox());
    // The smallest step that brings the box into view: in a width of 300, a box from 280 to 340
    // needs 40. If it is larger than the view, its left and top edges win.
    const Vec2 step(std::min(box.x, std::max(0.0, box.right() - width())),
                    std::min(height() - box.top(), std::max(0.0, -box.y)));
    scrollTo(offset() + step, duration);
}

void ScrollView::centreOn(const Node& descendant, Seconds duration) {
    const Rect box = (toWorldTransform().inverse() * descendant.toWorldTransform()).bounds(descendant.localBox());
    scrollTo(offset() + Vec2(box.center().x - width() / 2, height() / 2 - box.center().y), duration);
}

void ScrollView::shiftOffset(Vec2 by) {
    // A running glide is shifted at both ends, or its next tick would jump back.
    _live.glide.from += by;
    _live.glide.to += by;
    moveTo(isMoving() ? offset() + by : clamped(offset() + by));
}

void ScrollView::stopScrolling() {
    // Scrolling to the present offset ends the motion and also pulls an overshoot back inside. A
    // drag is left alone.
    if (_live.motion == Motion::Coast || _live.motion == Motion::Glide)
        scrollTo(offset());
}

void ScrollView::setMotion(Motion motion) {
    _live.motion = motion;
    // Only a coast keeps the velocity, so it has to be set before a change to that motion, and
    // copied before a change to another.
    if (motion != Motion::Coast)
        _live.velocity = _live.draggedThisFrame = {};
    setTicking(motion != Motion::None);
}

void ScrollView::comeToRest() {
    setMotion(Motion::None);
}

void ScrollView::forgetFingers() {
    _live.fingers.clear();
    // Coasting lets content that was pulled past an end spring back.
    if (_live.motion == Motion::Drag)
        setMotion(Motion::Coast);
}

void ScrollView::dropTouches() {
    Widget::dropTouches();
    forgetFingers();
}

void ScrollView::handleTouch(TouchPhase phase, const Touch& touch) {
    Widget::handleTouch(phase, touch);
    if (phase == TouchPhase::Began)
        fingerDown(touch);
    else if (phase == TouchPhase::Moved)
        fingerMoved(touch);
    else
        fingerUp(touch, phase == TouchPhase::Cancelled);
}

void ScrollView::fingerDown(const Touch& touch) {
    // A finger that is already listed is replaced, since the count divides the movement of a drag.
    std::erase_if(_live.fingers, [&](const Touch& finger) { return finger.id == touch.id; });
    if (_live.fingers.empty())
        _live.reachedEnd = End::None;
    _live.fingers.push_back(touch);
    const bool isCoasting = _live.motion == Motion::Coast;
    // Fast content is caught as a drag at once. Slower content only loses its speed and goes on
    // coasting, so an overshoot still springs back and the touch can remain a tap.
    if (_live.motion == Motion::Drag || (isCoasting && _live.velocity.length() > kCatchSpeed))
        startDrag();
    else if (isCoasting)
        _live.velocity = {};
}

void ScrollView::fingerMoved(const Touch& touch) {
    const auto finger = std::ranges::find(_live.fingers, touch.id, &Touch::id);
    if (finger == _live.fingers.end())
        return;
    *finger = touch;
    Vec2 from = touch.previous;
    if (_live.motion != Motion::Drag) {
        const Vec2 travel = touch.position - touch.start;
        if (!wantsDrag(travel))
            return;
        startDrag();
        // Starts from the point where the slop was used up, so the content does not jump: after 14
        // points of straight travel it moves by 4.
        from = touch.start + travel.normalized() * kDragSlop;
    }
    // Fingers report their moves one by one, so the division makes two that move together carry
    // the content at their own pace.
    const Vec2 moved = (toLocal(touch.position) - toLocal(from)) / static_cast<double>(fingerCount());
    drag(alongDirection({-moved.x, moved.y}));
}

bool ScrollView::wantsDrag(Vec2 travel) const {
    const Vec2 along = alongDirection(travel);
    const bool canMove = _settings.bounces || alongDirection(maxOffset()) != Vec2();
    // The travel must go at least as far along the direction as across it: in a vertical view (5,
    // 12) drags and (12, 11) does not.
    if (canMove && along.length() >= kDragSlop && along.length() >= (travel - along).length())
        return true;
    // It is no tap any more. A scroll view around this one has the better claim.
    for (const Node* above = parent(); above; above = above->parent())
        if (const auto* outer = dynamic_cast<const ScrollView*>(above); outer && outer->fingerCount() > 0)
            return false;
    return travel.length() >= kAnyWaySlop;
}

void ScrollView::startDrag() {
    giveUpClick();
    setMotion(Motion::Drag);
    for (const Touch& finger : _live.fingers)
        captureTouch(finger);
}

void ScrollView::drag(Vec2 by) {
    // Adds up the undamped movement of all fingers until the next tick turns it into a velocity.
    _live.draggedThisFrame += by;
    const Vec2 from = offset(), limit = maxOffset();
    moveTo(_settings.bounces ? Vec2(dragAxis(from.x, by.x, limit.x), dragAxis(from.y, by.y, limit.y))
                             : clamped(from + by));
    noticeEnds(by);
}

void ScrollView::fingerUp(const Touch& touch, bool isCancelled) {
    std::erase_if(_live.fingers, [&](const Touch& finger) { return finger.id == touch.id; });
    if (_live.motion != Motion::Drag || !_live.fingers.empty())
        return;
    const double speed = isCancelled ? 0 : std::min(_live.velocity.length(), kTopSpeed);
    // A copy with its speed capped and its direction kept; the next line clears the member.
    const Vec2 velocity = _live.velocity.normalized() * speed;
    setMotion(Motion::None);
    onReleased(velocity);
}

void ScrollView::onReleased(Vec2 velocity) {
    _live.velocity = velocity;
    setMotion(Motion::Coast);
}

bool ScrollView::handleWheel(const Wheel& wheel) {
    const Vec2 push = alongDirection(Vec2(1, 1) * (-wheel.steps * kWheelStep));
    // Steps add to the target of a running glide, so two quick ones of 96 points go 192 and not a
    // little over 96.
    const Vec2 target = (_live.motion == Motion::Glide ? _live.glide.to : offset()) + push;
    if (clamped(target) == offset()) {
        noticeEnds(push);
        return alongDirection(maxOffset()) != Vec2();
    }
    scrollTo(target, kWheelGlide);
    // Set after `scrollTo`, which starts with a fresh glide and would wipe it.
    _live.glide.push = push;
    return true;
}

void ScrollView::onTick(Seconds elapsed) {
    // The elapsed time is a divisor below.
    if (elapsed <= 0s)
        return;
    switch (_live.motion) {
    case Motion::Drag:
        // Blends the new speed with the old by elapsed time: after 40 ms the old one still weighs
        // about 37 %. A finger that rests before it lifts thus loses its fling.
        _live.velocity = lerp(std::exchange(_live.draggedThisFrame, {}) / elapsed.count(), _live.velocity,
                              std::exp(-elapsed / kVelocityMemory));
        return;
    case Motion::Coast:
        return coast(elapsed);
    case Motion::Glide:
        return glide(elapsed);
    case Motion::None:
        return setTicking(false);
    }
}

void ScrollView::coast(Seconds elapsed) {
    // The velocity is saved because `coastAxis` may zero it at the very end that is to be
    // reported.
    const Vec2 limit = maxOffset(), push = _live.velocity;
    Vec2 to = offset();
    const bool wasInside = to == clamped(to);
    coastAxis(to.x, _live.velocity.x, limit.x, _settings.bounces, elapsed.count());
    coastAxis(to.y, _live.velocity.y, limit.y, _settings.bounces, elapsed.count());
    const bool isAtRest = _live.velocity == Vec2() && to == clamped(to);
    moveTo(to);
    // Content that was already outside is springing back and reports nothing.
    if (wasInside)
        noticeEnds(push);
    // The callbacks may have started another motion, which must not be stopped here.
    if (isAtRest && _live.motion == Motion::Coast)
        comeToRest();
}

void ScrollView::glide(Seconds elapsed) {
    Glide& glide = _live.glide;
    glide.elapsed += elapsed;
    const double left = 1 - glide.curve(glide.elapsed / glide.duration);
    // The target is clamped on each tick, since the content's size may change during the glide.
    moveTo(lerp(clamped(glide.to), glide.from, left));
    noticeEnds(glide.push);
    if (_live.motion == Motion::Glide && glide.elapsed >= glide.duration)
        comeToRest();
}

/// Reports an end once for each time that the player pushes against it.
void ScrollView::noticeEnds(Vec2 push) {
    const auto along = [this](Vec2 v) { return direction() == ScrollDirection::Horizontal ? v.x : v.y; };
    // Content that fits the view is at both ends at once; the sign of the push then decides which
    // is reported.
    const bool isAtTop = along(offset()) < kRestingDistance;
    const bool isAtBottom = along(offset()) > along(maxOffset()) - kRestingDistance;
    if (!isAtTop && !isAtBottom)
        _live.reachedEnd = End::None;
    const End end = isAtTop && along(push) < 0 ? End::Top : isAtBottom && along(push) > 0 ? End::Bottom : End::None;
    // The end is stored before its callback runs. It stays silent until the content leaves it, the
    // other end is pushed, or a new touch or an immediate scroll clears it.
    if (end != End::None && std::exchange(_live.reachedEnd, end) != end)
        (end == End::Top ? _live.onTop : _live.onBottom)();
}

} // namespace brim
