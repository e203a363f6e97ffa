#include "app/routes/equip.h"
#include "app/ui/BasicLayer.h"

namespace brim {

/// The armory's two doors: the normal equipment and the event sets.
class EquipMain final : public BasicLayer {
public:
    void open(const route::EquipMain&) {
        _isFull = true;
        initFullUI("ui/Layer/armory_main");
        onTap("Button_normal", [] { UIMgr().pushView(route::EquipPartListLayer{}); });
        onTap("Button_event", [] { UIMgr().pushView(route::EquipEventPartList{}); });
    }
};
REGISTER_VIEW(EquipMain);

} // namespace brim
