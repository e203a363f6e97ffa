#include "app/data/player/PlayerinfoMgr.h"
#include "app/layers/marches/shipLines.h"
#include "app/routes/map.h"
#include "app/ui/BasicLayer.h"
#include "app/ui/list/BaseScrollView.h"
#include "app/util/numbers.h"

namespace brim {

/// The ships of a fleet: an own march, or one that another screen hands over with its owner's name.
class TroopInfoLayer final : public BasicLayer {
public:
    void open(const route::TroopInfoLayer& route) {
        initUI("ui/Layer/worldmap_fleet_details");
        callback = bind([this] { close(); });
        // A tap anywhere closes it, on the ships too; a drag only scrolls them.
        for (const char* panel : {"Panel_bg", "Panel_root", "List_ships"})
            closeOnTap(panel);
        std::vector<proto::DefItem> ships = route.ships;
        if (ships.empty())
            if (const OwnTroop* troop = playerinfoMgr().findTroop(route.troopId))
                for (const proto::FMItem& item : troop->stFM.vTroop)
                    ships.push_back({.nExlID = item.nExlID, .nCount = item.nCount});
        std::erase_if(ships, [](const proto::DefItem& item) { return item.nCount <= 0; });
        if (ships.empty())
            return close();

        setText("Text_owner", route.owner.empty() ? playerinfoMgr().basic().strName : route.owner);
        auto& list = get<BaseScrollView>("List_ships");
        std::vector<ShipCount> counts;
        for (const proto::DefItem& item : ships)
            counts.push_back({.shipId = item.nExlID, .count = item.nCount});
        const int64_t total = addShipLines(list, "Panel_line", counts);
        list.refresh();
        setText("Text_total", getText("TotalFleetsTips") + utils::thousands(static_cast<double>(total)));
    }
};
REGISTER_VIEW(TroopInfoLayer);

} // namespace brim
