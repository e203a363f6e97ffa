#include "app/ui/stack/View.h"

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
    const auto began = [self, swallows] {
        const bool claims = swallows();
        if (self)
            self->callback();
        return claims;
    };
    _touches = addTouchListener({.began = unowned(began), .wheel = unowned(swallows)});
}

} // namespace brim
