#include "app/ui/stack/View.h"

#include "app/ui/stack/UIManager.h"
#include "platform/input/Input.h"
#include "platform/scene/Director.h"

namespace brim {

View::View() {
    setSize(screenSize());
}

void View::close() {
    UIMgr().popView(*this);
}

void View::listenToTouches(bool maySwallow) {
    if (_touches)
        removeTouchListener(_touches);
    // Not bound to the screen, so that a second tap does not fall through one that has closed and is still seen.
    const Handle<View> self = *this;
    const auto swallows = [self, maySwallow] { return maySwallow && self && self->swallowTouch && !self->callback; };
    const auto isOnWidget = [self](const Touch& touch) {
        return std::ranges::any_of(input().claimantsOf(touch.id),
                                   [&](const Node* claimant) { return self && claimant->isDescendantOf(*self); });
    };
    // A touch on one of its own widgets is followed as well, for a tap that closes it may come again at once.
    const auto began = [self, swallows, isOnWidget, maySwallow](const Touch& touch) {
        if (isOnWidget(touch))
            return maySwallow;
        const bool claims = swallows();
        if (self)
            self->callback();
        return claims;
    };
    const auto lifted = [isClosed = _isClosed](const Touch& touch) {
        if (*isClosed)
            uiManager().guardRepeatsAt(touch.position);
    };
    _touches = addTouchListener({.began = unowned(began),
                                 .ended = unowned(lifted),
                                 .cancelled = unowned(lifted),
                                 .wheel = unowned(swallows),
                                 .hearsDescendants = true});
}

} // namespace brim
