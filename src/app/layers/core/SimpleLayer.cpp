#include "app/ui/BasicLayer.h"

namespace brim {

/// Shows any layout until a finger comes down on its closing widget.
class SimpleLayer final : public BasicLayer {
public:
    void open(const route::SimpleLayer& route) {
        initUI(route.layerResFile);
        widget(route.closeBtnName).setOnTouch(bind([this] { close(); }));
    }
};
REGISTER_VIEW(SimpleLayer);

} // namespace brim
