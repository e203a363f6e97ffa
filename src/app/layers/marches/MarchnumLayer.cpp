#include "app/routes/commander.h"
#include "app/routes/marches.h"
#include "app/ui/BasicLayer.h"

namespace brim {

/// Every march slot is in use: the way to more slots, filled by whoever opens it.
class MarchnumLayer final : public BasicLayer {
public:
    void open(const route::MarchnumLayer& route) {
        initUI("ui/Layer/worldmap_confirm_exceed_marchnum");
        closeOnTap("Panel_bg");
        setShown("Text_first", route.first.has_value());
        if (route.first)
            setText("Text_first", *route.first);
        if (route.second)
            setText("Text_second", *route.second);
        if (route.buttonText)
            setText("Button_confirm", *route.buttonText);
        onTap("Button_confirm", [this, then = route.callback] {
            close();
            if (then)
                then();
        });
        onTap("Button_vip", [] { UIMgr().pushView(route::CommanderVipMainLayer{}); });
    }
};
REGISTER_VIEW(MarchnumLayer);

} // namespace brim
