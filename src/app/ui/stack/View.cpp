#include "app/ui/stack/View.h"

#include "app/data/guide/GuideManager.h"
#include "platform/scene/Director.h"

namespace brim {

// While the guide runs its overlay hands the player's taps on, and a screen must not be in their way.
View::View() : _takesTouches(guideManager().GuideOver()) {
    setSize(screenSize());
}

void View::close() {
    UIMgr().popView(*this);
}

void View::listenToTouches() {
    const auto blocks = [this] { return _takesTouches && swallowTouch && !callback; };
    if (_touches)
        removeTouchListener(_touches);
    // These outlive the closing, so that a second tap does not fall through a screen that is still seen.
    _touches = addTouchListener({.began = unowned([self = Handle<View>(*this), blocks] {
                                     const bool claims = self && blocks();
                                     if (self)
                                         self->callback();
                                     return claims;
                                 }),
                                 .wheel = unowned([self = Handle<View>(*this), blocks] { return self && blocks(); })});
}

} // namespace brim
