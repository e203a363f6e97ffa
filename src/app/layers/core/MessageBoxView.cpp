#include "app/ui/BasicLayer.h"
#include "app/ui/stack/UIManager.h"

namespace brim {

/// The game's general question or notice, above everything else. Several may stand at once.
class MessageBoxView final : public BasicLayer {
public:
    void open(const route::MessageBoxView& route) {
        const MessageBoxInfo& info = route.info;
        layerOrder = zOrder::kMessageBox;
        needMultiplex = true;
        _neverClose = info.neverClose;
        _canBeDismissed = !info.neverClose && !info.ignoreBgClick;

        initUI("ui/Layer/messageBox");
        setText("Text_message", info.content);
        if (info.color)
            text("Text_message").setTextColor(*info.color);
        if (!info.textConfirm.empty())
            setText("Button_confirm", info.textConfirm);
        if (!info.textCancel.empty())
            setText("Button_cancel", info.textCancel);
        setShown("Button_cancel", static_cast<bool>(route.callBackCancel));

        onTap("Button_confirm", [this, confirm = route.callBackConfirm] { answer(confirm); });
        onTap("Button_cancel", [this, cancel = route.callBackCancel] { answer(cancel); });
        onTap("Panel_bg", [this] { backButtonCallback(); });
    }

    bool backButtonCallback() override {
        if (_canBeDismissed)
            close();
        return true;
    }

private:
    /// The box leaves first, so that a screen which the answer opens takes its place.
    void answer(const Callback<void()>& callBack) {
        if (!_neverClose)
            close();
        callBack();
    }

    bool _neverClose = false;
    bool _canBeDismissed = true;
};
REGISTER_VIEW(MessageBoxView);

} // namespace brim
