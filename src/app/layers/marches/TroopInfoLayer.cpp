#include "app/data/player/PlayerinfoMgr.h"
#include "app/routes/map.h"
#include "app/rules/ships.h"
#include "app/ui/BasicLayer.h"
#include "app/ui/components/ItemTile.h"
#include "app/ui/list/BaseScrollView.h"
#include "app/util/numbers.h"

namespace brim {
namespace {

constexpr int kShipsInLine = 4;

using Line = std::vector<proto::DefItem>;

} // namespace

/// The ships of a fleet: an own march, or one that another screen hands over with its owner's name.
class TroopInfoLayer final : public BasicLayer {
public:
    void open(const route::TroopInfoLayer& route) {
        initUI("ui/Layer/worldmap_fleet_details");
        callback = bind([this] { close(); });
        closeOnTap("Panel_bg");
        closeOnTap("Panel_root");
        std::vector<proto::DefItem> ships = route.ships;
        if (ships.empty())
            if (const OwnTroop* troop = playerinfoMgr().findTroop(route.troopId))
                for (const proto::FMItem& item : troop->stFM.vTroop)
                    ships.push_back({.nExlID = item.nExlID, .nCount = item.nCount});
        std::erase_if(ships, [](const proto::DefItem& item) { return item.nCount <= 0; });
        if (ships.empty())
            return close();

        setText("Text_owner", route.owner.empty() ? playerinfoMgr().basic().strName : route.owner);
        int64_t total = 0;
        auto& list = get<BaseScrollView>("List_ships");
        for (size_t from = 0; from < ships.size(); from += kShipsInLine) {
            const auto end = std::min(ships.size(), from + kShipsInLine);
            list.addData<LineCellData>("Panel_line", Line(ships.begin() + static_cast<std::ptrdiff_t>(from),
                                                          ships.begin() + static_cast<std::ptrdiff_t>(end)));
        }
        for (const proto::DefItem& item : ships)
            total += item.nCount;
        list.refresh();
        setText("Text_total", getText("TotalFleetsTips") + utils::thousands(static_cast<double>(total)));
    }

private:
    class LineCellData final : public CellData<Line> {
    public:
        using CellData::CellData;
        void refresh(WidgetsOf row) override {
            for (int place = 0; place < kShipsInLine; ++place) {
                const auto name = fmt::format("Panel_ship{}", place + 1);
                const bool isUsed = place < static_cast<int>(_data.size());
                row.setShown(name, isUsed);
                if (!isUsed)
                    continue;
                const proto::DefItem& item = _data[static_cast<size_t>(place)];
                Node& cell = row.node(name);
                cell.get<ItemTile>("Panel_tile").showShip(item.nExlID, item.nCount);
                const auto* ship = rules::ShipRow::find(item.nExlID);
                WidgetsOf(cell).setText("Text_name", ship ? ship->ship_name() : "");
            }
        }
    };
};
REGISTER_VIEW(TroopInfoLayer);

} // namespace brim
