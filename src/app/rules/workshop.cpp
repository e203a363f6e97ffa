/*
 * Works out the workshop's places, its materials and their making times from the parameter and
 * material tables.
 */
#include "app/rules/workshop.h"

#include <cmath>

#include "app/util/parameters.h"
#include "tables/equipment_material.h"

namespace brim::rules {
namespace {

enum Parameter { kPlaceLevels = 106, kMonthCardBonus = 107 };
constexpr int kAlwaysOpen = 2;

} // namespace

int workshopPlaceLevel(int place) {
    if (place <= kAlwaysOpen)
        return 0;
    const auto levels = utils::getParaVector(kPlaceLevels);
    // The list starts with the first place that needs a level, so place 3 reads index 0. A place
    // beyond the list gets 0, like the open ones.
    const auto index = static_cast<size_t>(place - kAlwaysOpen - 1);
    return index < levels.size() ? static_cast<int>(levels[index]) : 0;
}

std::vector<const table::equipment_material*> workshopMaterials() {
    std::vector<const table::equipment_material*> offered;
    // Id 10051 gives 5 and is offered; 12345 gives 234 and is not. The pointers refer to the
    // table's own rows.
    for (const auto& row : table::equipment_material::rows())
        if (row.id() / 10 % 1000 < 100)
            offered.push_back(&row);
    std::ranges::sort(offered, {}, &table::equipment_material::id);
    return offered;
}

int workshopMonthCardBonus() {
    return utils::getParaValue(kMonthCardBonus);
}

int materialSeconds(const table::equipment_material& material, int quality, WorkshopPace pace) {
    const double seconds = quality == 2 ? material.producetime2() : material.producetime1();
    const double card = pace.hasMonthCard ? workshopMonthCardBonus() / 1000.0 : 0;
    // The two bonuses add up before dividing: 100 seconds at 500 per mille with a card of 100 is
    // 100 / 1.6 = 62.5, rounded up to 63.
    return static_cast<int>(std::ceil(seconds / (1 + pace.buildingBonus / 1000.0 + card)));
}

} // namespace brim::rules
