/*
 * Puts a warning above the other layers and runs the caller's action on confirmation, closing only
 * after that action has returned.
 */
#include "app/ui/BasicLayer.h"
#include "app/ui/stack/UIManager.h"

namespace brim {

/// Asks once more before something that can't be undone.
class WarningView final : public BasicLayer {
public:
    void open(const route::WarningView& route) {
        layerOrder = zOrder::kPopUp;
        swallowTouch = false;
        initUI("ui/Layer/cleardata_warning_Box");
        if (!route.str.empty())
            setText("Text_confirmspeedup", route.str);
        closeOnTap("Button_cancel");
        onTap("Button_confirm", [this, confirm = route.cb1] {
            // Without an action the tap does nothing and the question stays open.
            if (!confirm)
                return;
            confirm();
            close();
        });
    }
};
REGISTER_VIEW(WarningView);

} // namespace brim
