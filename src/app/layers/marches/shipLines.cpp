/*
 * Splits a fleet's ships into list rows of four and draws such a row; addShipLines cuts the vector
 * into chunks, and refresh fills a row's places from its chunk.
 */
#include "app/layers/marches/shipLines.h"

#include <fmt/core.h>

#include "app/rules/ships.h"
#include "app/ui/components/ItemTile.h"
#include "app/ui/list/BaseScrollView.h"

namespace brim {

void ShipLineCellData::refresh(WidgetsOf row) {
    // All four places are visited even when the row holds fewer ships: with two, Panel_ship3 and
    // Panel_ship4 are hidden, so nothing left over shows.
    for (size_t place = 0; place < kShipsInLine; ++place) {
        const auto name = fmt::format("Panel_ship{}", place + 1);
        const bool isUsed = place < _data.size();
        row.setShown(name, isUsed);
        if (!isUsed)
            continue;
        const ShipCount& ship = _data[place];
        Node& cell = row.node(name);
        cell.get<ItemTile>("Panel_tile").showShip(ship.shipId, ship.count, true);
        const auto* kind = rules::ShipRow::find(ship.shipId);
        WidgetsOf(cell).setText("Text_name", kind ? kind->ship_name() : "");
    }
}

int64_t addShipLines(BaseScrollView& list, std::string_view type, const std::vector<ShipCount>& ships) {
    int64_t total = 0;
    for (size_t from = 0; from < ships.size(); from += ShipLineCellData::kShipsInLine) {
        // Ten entries give the ranges 0 to 4, 4 to 8 and 8 to 10; without the min the last would
        // run past the end.
        const auto end = std::min(ships.size(), from + ShipLineCellData::kShipsInLine);
        list.addData<ShipLineCellData>(type, std::vector<ShipCount>(ships.begin() + static_cast<std::ptrdiff_t>(from),
                                                                    ships.begin() + static_cast<std::ptrdiff_t>(end)));
    }
    for (const ShipCount& ship : ships)
        total += ship.count;
    return total;
}

} // namespace brim
