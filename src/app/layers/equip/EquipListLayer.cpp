#include "app/layers/equip/armory.h"
#include "app/routes/equip.h"
#include "app/rules/equipment.h"
#include "app/ui/BasicLayer.h"
#include "app/ui/list/BaseScrollView.h"

namespace brim {

/// Every piece of a kind in the order of the levels that wearing them asks, or the pieces of an event set.
class EquipListLayer final : public BasicLayer {
public:
    void open(const route::EquipListLayer& route) {
        _isFull = true;
        initFullUI("ui/Layer/armory_component_list");
        setText("Text_title", route.title);
        constexpr int kFirstEventSet = 100;
        const auto rows = route.kind < kFirstEventSet ? rules::getAllEquipConfByType(route.kind)
                                                      : rules::getEventEquipListByType(route.kind);
        armory::fillCatalogue(get<BaseScrollView>("List_equipment"), rows, route.title);
        listen(event::REFRESH_EQUIP_INFO, [this] { get<BaseScrollView>("List_equipment").refill(); });
    }

    void show() override { get<BaseScrollView>("List_equipment").refill(); }
};
REGISTER_VIEW(EquipListLayer);

} // namespace brim
