/*
 * Zooms the content by scaling inner() and then scrolling so that one chosen point stays put. A
 * pinch and the wheel both go through zoomBy(), which reports the zoom only if it really changed,
 * while setZoom() called by code reports nothing. Dragging is left to the scroll view.
 */
#include "platform/widget/ZoomView.h"

namespace brim {
namespace {

constexpr double kZoomPerNotch = 1.12;
/// Fingers closer than this give no usable ratio.
constexpr double kLeastPinchSpan = 8;

} // namespace

ZoomView::ZoomView() {
    setDirection(ScrollDirection::Both);
    setBounces(false);
}

void ZoomView::setZoomRange(double least, double most) {
    _leastZoom = least;
    _mostZoom = most;
    setZoom(zoom());
}

void ZoomView::setZoom(double zoom, std::optional<Vec2> about) {
    if (inner().localBox().isEmpty())
        return;
    // A 400 by 300 view on 1000 by 500 content needs max(0.4, 0.6) = 0.6 to stay covered. This
    // floor also beats the greatest zoom.
    const double least = std::max({_leastZoom, width() / inner().width(), height() / inner().height()});
    const Vec2 viewPoint = about.value_or(size().center());
    // Must be found before the scale changes, as it is the point to bring back.
    const Vec2 contentPoint = inner().toParentTransform().inverse().apply(viewPoint);
    inner().setScale(std::max(least, std::min(zoom, _mostZoom)));
    lookAt(contentPoint, viewPoint);
}

void ZoomView::lookAt(Vec2 contentPoint, Vec2 viewPoint, Seconds duration) {
    const Vec2 step = viewPoint - inner().toParentTransform().apply(contentPoint);
    // The offset grows downwards but the node's y upwards, hence the one sign turned.
    scrollTo(offset() + Vec2(-step.x, step.y), duration);
}

void ZoomView::resetGesture() {
    dropTouches();
    stopScrolling();
}

void ZoomView::zoomBy(double factor, Vec2 world) {
    const double before = zoom();
    setZoom(before * factor, toLocal(world));
    if (zoom() != before)
        _slots.onZoom(zoom());
}

void ZoomView::handleTouch(TouchPhase phase, const Touch& touch) {
    const auto span = [this] { return isPinching() ? fingers()[0].position.distanceTo(fingers()[1].position) : 0; };
    // Measured before the base call takes in the finger's new place; a span going from 100 to 110
    // zooms by 1.1.
    const double before = span();
    ScrollView::handleTouch(phase, touch);
    if (phase == TouchPhase::Began && isPinching())
        startDrag();
    else if (phase == TouchPhase::Moved && std::min(before, span()) >= kLeastPinchSpan)
        zoomBy(span() / before, lerp(fingers()[0].position, fingers()[1].position, 0.5));
}

bool ZoomView::handleWheel(const Wheel& wheel) {
    zoomBy(std::pow(kZoomPerNotch, wheel.steps), wheel.position);
    return true;
}

} // namespace brim
