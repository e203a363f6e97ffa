/*
 * Limits trap batches, turns a strip's chosen row into a scroll percent and back, and pairs
 * attributes with their bars' maxima.
 */
#include "app/rules/production.h"

#include <algorithm>
#include <cmath>

#include "app/config/ui/ships.h"

namespace brim::rules {
namespace {

constexpr double kThousandths = 1000;

// The values index uiConfig::shipDataMax, so renumbering them would fill a bar against another
// attribute's maximum.
enum AttributeBar { kAttack = 1, kShield, kHull, kRange, kSpeed, kLoad, kUpkeep, kPower };

Attribute bar(double value, AttributeBar kind) {
    return {.value = value, .most = uiConfig::shipDataMax[kind]};
}

double whole(int thousandths) {
    return std::ceil(thousandths / kThousandths);
}

} // namespace

int trapBatchCap(const ShipRow& trap, const proto::ProductBuItem& line, const Resources& stock, int nTrapCapicy,
                 int64_t trapsOwned) {
    return std::min(trapRoom(nTrapCapicy, trapsOwned), batchCap(trap, line, stock));
}

// Row 3 of 5 gives 2 * 100 / 4 = 50. A single row would divide by zero, so it stands at 0.
double stripPercent(int row, int rows) {
    return rows > 1 ? std::clamp(row - 1, 0, rows - 1) * 100.0 / (rows - 1) : 0;
}

// Rounding up undoes stripPercent: 50 of 5 rows gives ceil(2.5) = 3. Percent 0 is raised to row 1,
// and the inner max keeps the clamp's bounds in order when there are no rows.
int stripRow(double percent, int rows) {
    const double held = std::clamp(percent, 0.0, 100.0);
    return std::clamp(static_cast<int>(std::ceil(held * rows / 100)), 1, std::max(1, rows));
}

std::array<Attribute, 8> shipAttributes(const ShipRow& ship) {
    return {bar(whole(ship.Atk()), kAttack),    bar(whole(ship.Shield()), kShield), bar(whole(ship.Hp()), kHull),
            bar(ship.Range(), kRange),          bar(ship.MoveSpeed(), kSpeed),      bar(ship.ResWeight(), kLoad),
            bar(whole(ship.upkeep()), kUpkeep), bar(whole(ship.Pow()), kPower)};
}

std::array<Attribute, 3> trapAttributes(const ShipRow& trap) {
    return {bar(trap.Atk() / kThousandths, kAttack), bar(trap.Range(), kRange), bar(trap.Pow() / kThousandths, kPower)};
}

} // namespace brim::rules
