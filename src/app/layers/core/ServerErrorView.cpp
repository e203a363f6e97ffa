#include "app/ui/BasicLayer.h"
#include "platform/action/actions.h"

namespace brim {

/// A server's error text, as it came. It goes by itself.
class ServerErrorView final : public BasicLayer {
public:
    void open(const route::ServerErrorView& route) {
        initUI("ui/Node/node_server_error").setOpacity(0);
        setText("Text_des", route.text);
        layout().runAction(
            act::sequence(act::fadeIn(0.3s), act::delay(2s), act::fadeOut(0.3s), act::call(bind([this] { close(); }))));
    }
};
REGISTER_VIEW(ServerErrorView);

} // namespace brim
