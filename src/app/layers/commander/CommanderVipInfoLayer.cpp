#include "app/routes/commander.h"
#include "app/ui/BasicLayer.h"

namespace brim {

/// What the VIP is and how it is kept.
class CommanderVipInfoLayer final : public BasicLayer {
public:
    void open(const route::CommanderVipInfoLayer&) {
        initUI("ui/Layer/commander_vip_info");
        closeOnTap("Panel_bg");
        onTap("Button_ok", [this] { close(); });
    }
};
REGISTER_VIEW(CommanderVipInfoLayer);

} // namespace brim
