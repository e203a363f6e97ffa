#include "app/layers/equip/armory.h"
#include "app/routes/equip.h"
#include "app/rules/equipment.h"
#include "app/ui/BasicLayer.h"
#include "app/ui/list/BaseScrollView.h"
#include "tables/equipment_equip.h"

namespace brim {
namespace {

using table::equipment_equip;

struct Entry {
    const equipment_equip* row = nullptr;
    int commanderLevel = 0;
    int armoryLevel = 0;
    std::string title;
};

class EntryCellData final : public CellData<Entry> {
public:
    using CellData::CellData;

    void refresh(WidgetsOf row) override {
        armory::showCatalogueEntry(row, *_data.row, _data.commanderLevel, _data.armoryLevel, _data.title);
    }
};

} // namespace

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
        const int commander = armory::commanderLevel(), armoryLevel = armory::armoryLevel();
        auto& list = get<BaseScrollView>("List_equipment");
        for (const equipment_equip* row : rows)
            list.addData<EntryCellData>("Panel_entry", Entry{row, commander, armoryLevel, route.title});
        list.refresh();
        listen(event::REFRESH_EQUIP_INFO, [this] { get<BaseScrollView>("List_equipment").refill(); });
    }

    void show() override { get<BaseScrollView>("List_equipment").refill(); }
};
REGISTER_VIEW(EquipListLayer);

} // namespace brim
