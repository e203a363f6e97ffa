#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "app/ui/list/BaseCellData.h"

namespace brim {

class BaseScrollView;

/// One kind of ship in a fleet, and how many of it.
struct ShipCount {
    int shipId = 0;
    int64_t count = 0;
};

/// A row of up to four ships of a fleet list, each with its count and name, in `Panel_ship1` to `Panel_ship4`.
class ShipLineCellData final : public CellData<std::vector<ShipCount>> {
public:
    static constexpr size_t kShipsInLine = 4;

    using CellData::CellData;
    void refresh(WidgetsOf row) override;
};

/// Adds the ships to the list as rows of four, of the given cell type, and answers how many ships they are.
int64_t addShipLines(BaseScrollView& list, std::string_view type, const std::vector<ShipCount>& ships);

} // namespace brim
