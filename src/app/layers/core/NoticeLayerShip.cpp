/*
 * Looks up the batch at a dock and plays a toast with the ship's icon, job, name and number.
 */
#include "app/config/ui/ships.h"
#include "app/data/city/BuildingMgr.h"
#include "app/ui/Toast.h"
#include "app/util/numbers.h"
#include "tables/ship_ship.h"

namespace brim {

/// The toast for a batch collected from a dock.
class NoticeLayerShip final : public Toast {
public:
    void open(const route::NoticeLayerShip& route) {
        const auto batch = buildingMgr().getProStateByPos(route.pos);
        const auto* ship = table::ship_ship::find(batch.nPdExlID);
        if (!ship) {
            // With no ship to show, no layout is loaded. The mask is cleared so that the empty
            // layer doesn't darken the screen until the action removes it.
            setMaskOpacity(0);
            runAction(act::removeSelf());
            return;
        }
        initUI("ui/Node/node_traincomplete");
        setImage("Image_shipicon", ship->img_resource());
        setImage("Image_job", uiConfig::shipJobIcon[ship->Job()]);
        setText("Text_shipname", ship->ship_name());
        setText("Text_num", "+ " + utils::thousands(batch.nPdNum));
        play(node("Panel_traincomplete"), route.position, {});
    }
};
REGISTER_VIEW(NoticeLayerShip);

} // namespace brim
