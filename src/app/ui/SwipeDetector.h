#pragma once

#include "platform/scene/Node.h"

namespace brim {

/// Hears drags as swipes. Offsets are in points from where the finger came down.
class SwipeListener {
public:
    /// False leaves a touch alone.
    virtual bool isCanTouchByPos(const Touch&) { return true; }
    virtual void onTouchBegan() {}
    virtual void onTouchEnded() {}
    virtual void onTouchCancel() {}

    // While the finger moves.
    virtual void isMoving() {}
    virtual void moveLefting(double /*offsetX*/) {}
    virtual void moveRighting(double /*offsetX*/) {}
    virtual void moveUping(double /*offsetY*/) {}
    virtual void moveDowing(double /*offsetY*/) {}

    // When it lets go. A finger that went up ends in `moveDown`: the content is paged downwards.
    virtual void moveLeft() {}
    virtual void moveRight() {}
    virtual void moveUp() {}
    virtual void moveDown() {}
    virtual void moveCancel() {}
    virtual void moveEnd() {}

protected:
    ~SwipeListener() = default;
};

/// Tells a listener of the drags over a node and its children, which still get the touches. Both end with `owner`.
void detectSwipes(Node& owner, SwipeListener& listener);

} // namespace brim
