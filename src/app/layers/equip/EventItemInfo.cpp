#include "app/data/equip/EquipMgr.h"
#include "app/data/item/ItemMgr.h"
#include "app/routes/equip.h"
#include "app/rules/equipment.h"
#include "app/ui/BasicLayer.h"
#include "app/ui/components/ItemTile.h"
#include "tables/equipment_material.h"
#include "tables/equipment_set_group.h"
#include "tables/items_Item.h"

namespace brim {
namespace {

/// Loot ids from here up are materials.
constexpr int kFirstMaterial = 100000;

} // namespace

/// What one entry of an event monster's loot is, and how much of it the player holds.
class EventItemInfo final : public BasicLayer {
public:
    void open(const route::EventItemInfo& route) {
        initUI("ui/Layer/map_eventmonster_selection_iteminfo");
        setMaskOpacity(0);
        // The tap that closes it also reaches the screen below.
        swallowTouch = false;
        callback = bind([this] { close(); });

        const int id = route.itemId;
        auto& tile = get<ItemTile>("Panel_tile");
        int64_t held = 0;
        if (id / kFirstMaterial >= 1) {
            const auto* material = table::equipment_material::find(rules::rowIdOf(id));
            tile.showGoods(id);
            setText("Text_title", material ? material->name() : "");
            const int setId = rules::seriesOf(rules::rowIdOf(id));
            const auto* set = rules::getEquipGroupConf(setId);
            setText("Text_desc",
                    getText("map_eventmonster_selection14", route.monsterName, set ? set->set_name() : ""));
            setShown("Text_kind", true);
            held = equipMgr().getMaterialCount(rules::rowIdOf(id));
        } else {
            const auto* item = table::items_Item::find(id);
            tile.showItem(id);
            setText("Text_title", item ? item->name() : "");
            setText("Text_desc", item ? item->Desc() : "");
            setShown("Text_kind", false);
            held = itemMgr().getItemCountByID(id);
        }
        setText("Text_owned", getText("MainCityMenuHaveTips", held));
    }
};
REGISTER_VIEW(EventItemInfo);

} // namespace brim
