#include "app/config/ui/common.h"
#include "app/ui/BasicLayer.h"

namespace brim {

/// The input blocker: a spinner over the screen, which takes every touch while the game waits.
class TranBlockLayer final : public BasicLayer {
public:
    void open(const route::TranBlockLayer& route) {
        setMaskOpacity(0);
        initUI("ui/Layer/transmission_block");
        swallowAllTouches();
        every(uiConfig::waitLoadLayerRotTime, [&spinner = node("Image_loading")] {
            spinner.setRotation(spinner.rotation() + uiConfig::waitLoadingRotAngle);
        });
        if (route.continueCb)
            everyFrame([this, isOver = route.continueCb] {
                if (!isOver())
                    return;
                stopEveryFrame();
                after(1s / 60.0, [] { UIMgr().popLoadingLayer(); });
            });
    }
};
REGISTER_VIEW(TranBlockLayer);

} // namespace brim
