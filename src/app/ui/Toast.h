#pragma once

#include "app/config/ui/notices.h"
#include "app/ui/BasicLayer.h"
#include "platform/action/actions.h"

namespace brim {

/// The base of the toasts: a bar that unfolds, stays and folds up again, and takes no touches meanwhile.
class Toast : public BasicLayer {
protected:
    struct Timing {
        Seconds scaleIn = uiConfig::noticeBarScaleBigTime;
        Seconds stay = uiConfig::noticeBarDisplayTime;
        Seconds scaleOut = uiConfig::noticeBarScaleSmallTime;
    };

    void play(Node& bar, Vec2 offset, const Timing& timing) {
        constexpr Vec2 kFolded{1, 0.01};
        swallowTouch = false;
        setMaskOpacity(0);
        bar.setPosition(bar.position() + offset);
        bar.setScale(kFolded);
        bar.runAction(act::sequence(act::scaleTo(timing.scaleIn, 1), act::delay(timing.stay),
                                    act::scaleTo(timing.scaleOut, kFolded),
                                    act::call(bind([this] { removeFromParent(); }))));
    }
};

} // namespace brim
