/*
 * Turns the touches on a node into swipe calls on a listener. An extra child on top hears them:
 * `follow` reports the offset while the finger moves, and `finish` decides at its release whether
 * the drag was long enough. Both measure from where the touch began, so nothing is stored between
 * events.
 */
#include "app/ui/SwipeDetector.h"

namespace brim {
namespace {

constexpr int kAboveEveryWidget = 100000;
constexpr std::string_view kDetectorName = "GestureWidget";
constexpr double kHorizontalBias = 0.6;
constexpr double kDeadZone = 4;
constexpr double kSlack = 10;
constexpr Vec2 kSwipeLength{100, 30};

// An offset of (100, 50) is horizontal, as 60 > 50; (100, 60) and a still finger count as
// vertical.
bool isHorizontal(Vec2 offset) {
    return std::abs(offset.x) * kHorizontalBias > std::abs(offset.y);
}

void follow(SwipeListener& listener, Vec2 offset) {
    if (isHorizontal(offset) && offset.x > kDeadZone) {
        listener.moveRighting(offset.x - kSlack);
        listener.isMoving();
    } else if (isHorizontal(offset) && offset.x < -kDeadZone) {
        listener.isMoving();
        listener.moveLefting(offset.x + kSlack);
    } else if (!isHorizontal(offset) && std::abs(offset.y) > kDeadZone) {
        listener.isMoving();
        offset.y > 0 ? listener.moveUping(offset.y + kSlack) : listener.moveDowing(offset.y + kSlack);
    }
}

// A sideways drag of 100 or less ends in `moveCancel` alone. A short vertical one, or a tap, turns
// no page but still reaches `moveEnd` and `onTouchEnded`.
void finish(SwipeListener& listener, Vec2 offset) {
    if (isHorizontal(offset)) {
        if (std::abs(offset.x) <= kSwipeLength.x)
            return listener.moveCancel();
        offset.x > 0 ? listener.moveRight() : listener.moveLeft();
    } else if (std::abs(offset.y) > kSwipeLength.y) {
        listener.isMoving();
        offset.y > 0 ? listener.moveDown() : listener.moveUp();
    }
    listener.moveEnd();
    listener.onTouchEnded();
}

} // namespace

void detectSwipes(Node& owner, SwipeListener& listener) {
    // A second call replaces the first detector, so a drag is not told twice. The listener is held
    // by reference and must outlive the detector.
    owner.removeChild(kDetectorName);
    Node& detector = owner.addChild(make<Node>(), kAboveEveryWidget);
    detector.setName(kDetectorName);
    detector.addTouchListener({
        .began = owner.bind([&listener](const Touch& touch) {
            const bool isWanted = listener.isCanTouchByPos(touch);
            if (isWanted)
                listener.onTouchBegan();
            return isWanted;
        }),
        .moved = owner.bind([&listener](const Touch& touch) { follow(listener, touch.position - touch.start); }),
        .ended = owner.bind([&listener](const Touch& touch) { finish(listener, touch.position - touch.start); }),
        .cancelled = owner.bind([&listener] {
            listener.onTouchCancel();
            listener.moveCancel();
        }),
        .swallows = false,
    });
}

} // namespace brim
