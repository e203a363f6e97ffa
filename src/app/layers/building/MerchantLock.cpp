#include "app/routes/city.h"
#include "app/routes/throne.h"
#include "app/ui/BasicLayer.h"
#include "app/util/parameters.h"

namespace brim {

/// A notice that dims nothing, and that any tap closes. The tap that closes it goes no further, so that a screen below
/// it stays open.
class MerchantLock final : public BasicLayer {
public:
    void open(const route::MerchantLock& route) {
        switch (route.kind) {
        case route::MerchantLock::ComingSoon:
            initUI("ui/Layer/main_lock_comingsoon");
            break;
        case route::MerchantLock::ThroneWar:
            initUI("ui/Layer/worldmap_throne_instruction");
            onTap("Button_pack", [] { UIMgr().pushView(route::ThroneWarKingGift{}); });
            break;
        case route::MerchantLock::ThroneCannon:
            initUI("ui/Layer/worldmap_thronecannon_instruction");
            break;
        default:
            initUI("ui/Layer/city_merchant_lock");
            setText("Text_lock", getText("city_teleport_lock_1", utils::getParaValue(kMerchantLevel)));
        }
        setMaskOpacity(0);
        closeOnTap("Panel_bg");
        closeOnTap("Panel_root");
    }

private:
    /// The client parameter with the command center's level at which the merchant comes.
    static constexpr int kMerchantLevel = 9;
};
REGISTER_VIEW(MerchantLock);

} // namespace brim
