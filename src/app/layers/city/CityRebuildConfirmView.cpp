#include "app/data/player/PlayerinfoMgr.h"
#include "app/routes/SharedFields.h"
#include "app/routes/buildings.h"
#include "app/routes/map.h"
#include "app/ui/BasicLayer.h"

namespace brim {

/// Tells the player that the base was destroyed, and takes him to it on the kingdom map, where it is rebuilt.
class CityRebuildConfirmView final : public BasicLayer {
public:
    void open(const route::CityRebuildConfirmView&) {
        initUI("ui/Layer/city_rebuild_confirm");
        onTap("Button_rebuild", [this] {
            // The map tells the server once it has shown the new base.
            shared().isRebuildBase = true;
            const auto& player = playerinfoMgr();
            UIMgr().pushView(route::ResMapLayer{.mainPos = Tile{player.maincityPosx, player.maincityPosy}});
            close();
        });
    }
};
REGISTER_VIEW(CityRebuildConfirmView);

} // namespace brim
