/*
 * Compares each cost with what the player holds to colour it, while `asked` alone decides which
 * figures are visible.
 */
#include "app/ui/components/CostLine.h"

#include "app/data/player/credits.h"
#include "app/util/numbers.h"

namespace brim {

void CostLine::show(const Resources& cost, const Resources& asked) {
    constexpr std::array kFigureOfType{"Text_antimatter", "Text_crystal", "Text_electricity", "Text_gas"};
    const Resources held = utils::resourcesHeld();
    // A figure's place in the array is its index into `Resources`, so the order must follow the
    // resource types.
    for (int type = 0; const auto figure : kFigureOfType) {
        setText(figure, utils::abbreviate(static_cast<double>(cost[type])), cost[type] > held[type] ? "short" : "text");
        node(figure).parent()->setVisible(asked[type] > 0);
        ++type;
    }
}

REGISTER_COMPONENT(CostLine);

} // namespace brim
