#include "app/ui/BasicLayer.h"

namespace brim {

/// An announcement with a link. Following the link leaves it open.
class AnnounceView final : public BasicLayer {
public:
    void open(const route::AnnounceView& route) {
        initUI("ui/Layer/announcement_main");
        setText("Text_link_title", route.textContent);
        setText("Text_link", route.url);
        for (const auto name : {"Button_jump", "Text_link"})
            onTap(name, route.confirmCallBack);
        for (const auto name : {"Button_later", "Panel_bg"})
            onTap(name, [this, cancel = route.cancelCallBack] {
                cancel();
                close();
            });
    }
};
REGISTER_VIEW(AnnounceView);

} // namespace brim
