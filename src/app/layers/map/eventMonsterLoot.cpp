/*
 * Walks the monster's ten drop ids in order and turns each one that resolves to goods into a tile
 * inside the scroll strip.
 */
#include "app/layers/map/eventMonsterLoot.h"

#include "app/routes/ViewOpener.h"
#include "app/routes/equip.h"
#include "app/ui/WidgetsOf.h"
#include "app/ui/components/ItemTile.h"
#include "app/util/itemTexts.h"
#include "platform/layout/Layouts.h"
#include "platform/widget/ScrollView.h"
#include "tables/map_monster_map_monster.h"

namespace brim {

void addEventMonsterLoot(ScrollView& strip, const table::map_monster_map_monster& monster, std::string_view layout) {
    for (const int id : {monster.map_monster_drop1(), monster.map_monster_drop2(), monster.map_monster_drop3(),
                         monster.map_monster_drop4(), monster.map_monster_drop5(), monster.map_monster_drop6(),
                         monster.map_monster_drop7(), monster.map_monster_drop8(), monster.map_monster_drop9(),
                         monster.map_monster_drop10()}) {
        // An id of -1 marks an unused drop slot, so it is never looked up. Duplicate ids are not
        // merged: each gets its own tile.
        const auto goods = id != -1 ? utils::findGoods(id) : std::nullopt;
        if (!goods)
            continue;
        Node& tile = strip.inner().addChild(loadLayout(layout));
        auto& item = tile.get<ItemTile>("Tile_item");
        item.showGoods(id);
        // The name is copied into the handler because the tap comes long after this call, when the
        // monster row passed in need not exist.
        item.setOnClick(strip.bind([id, name = std::string(monster.map_monstername())] {
            UIMgr().pushView(route::EventItemInfo{id, name});
        }));
        WidgetsOf(tile).setText("Text_name", goods->name);
    }
}

} // namespace brim
