#include "app/ui/BasicLayer.h"
#include "platform/action/actions.h"

namespace brim {

/// A server's error text, as it came. It goes by itself.
class ServerErrorView final : public BasicLayer {
public:
    void open(const route::ServerErrorView& route) {
        initUI("ui/Node/node_server_error");
        setText("Text_des", route.text);
    }

    /// A notice that came behind the curtain plays in whole once it stands in the next scene.
    void onEnter() override {
        layout().stopAllActions();
        layout().setOpacity(0);
        layout().runAction(
            act::sequence(act::fadeIn(0.3s), act::delay(2s), act::fadeOut(0.3s), act::call(bind([this] { close(); }))));
    }
};
REGISTER_VIEW(ServerErrorView);

} // namespace brim
