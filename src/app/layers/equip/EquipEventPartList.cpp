#include "app/data/equip/EquipMgr.h"
#include "app/layers/equip/armory.h"
#include "app/routes/equip.h"
#include "app/rules/equipment.h"
#include "app/ui/BasicLayer.h"
#include "app/ui/list/BaseScrollView.h"
#include "tables/equipment_set_group.h"

namespace brim {
namespace {

using table::equipment_set_group;

int setIdOf(const equipment_set_group& set) {
    return set.group_list().empty() ? 0 : set.group_list().front();
}

/// An event set, on its banner. `opensList` leads to the plain list of its pieces instead of the set's screen.
class SetCellData final : public CellData<const equipment_set_group*> {
public:
    SetCellData(const equipment_set_group* set, bool opensList, bool canForge)
        : CellData(set), _opensList(opensList), _canForge(canForge) {}

    void refresh(WidgetsOf cell) override {
        const equipment_set_group& set = *_data;
        const std::string name(set.set_name());
        cell.setText("Text_name", name);
        cell.setShown("Image_banner", !_opensList);
        cell.setShown("Image_pieces", !_opensList);
        if (!_opensList) {
            cell.setImage("Image_banner", armory::iconOf(set.icon_name()));
            cell.setImage("Image_pieces", armory::iconOf(std::string(set.icon_name()) + "_pieces"));
        }
        armory::blinkHint(cell.node("Image_hint"), _canForge);
        const int setId = setIdOf(set);
        const bool opensList = _opensList;
        static_cast<Widget&>(cell.root()).setOnClick(bind([setId, name, opensList] {
            if (opensList)
                UIMgr().pushView(route::EquipListLayer{setId, name});
            else
                UIMgr().pushView(route::EventEquipList{setId, name});
        }));
    }

private:
    bool _opensList = false;
    /// Judged when the list is made.
    bool _canForge = false;
};

void fillSets(BaseScrollView& list, bool opensList) {
    for (const equipment_set_group* set : rules::getEventEquipPartList()) {
        const auto pieces = rules::getEventEquipListByType(setIdOf(*set));
        list.addData<SetCellData>("Panel_set", set, opensList, equipMgr().isCanForge(pieces));
    }
    list.refresh();
}

} // namespace

/// The event sets, each on its banner, blinking where one of its pieces can be forged now.
class EquipEventPartList final : public BasicLayer {
public:
    void open(const route::EquipEventPartList&) {
        _isFull = true;
        initFullUI("ui/Layer/armory_setslist");
        fillSets(get<BaseScrollView>("List_sets"), false);
    }
};
REGISTER_VIEW(EquipEventPartList);

/// The same sets, each leading to the plain list of its pieces.
class EquipEventList final : public BasicLayer {
public:
    void open(const route::EquipEventList&) {
        _isFull = true;
        initFullUI("ui/Layer/armory_setslist");
        fillSets(get<BaseScrollView>("List_sets"), true);
    }
};
REGISTER_VIEW(EquipEventList);

} // namespace brim
