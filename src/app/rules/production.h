#pragma once

#include <array>
#include <cstdint>

#include "app/rules/ships.h"

// The counts, figures and strip positions of the screens that build ships and traps.
namespace brim::rules {

/// The most traps of one kind that a batch may hold: as many as the batch, the free room and the stock allow.
int trapBatchCap(const ShipRow& trap, const proto::ProductBuItem& line, const Resources& stock, int nTrapCapicy,
                 int64_t trapsOwned);

/// Where the strip of `rows` rows stands when row `row` (from 1) is chosen, in percent of its scroll range.
double stripPercent(int row, int rows);
/// The row that the strip shows chosen at a percent of its range.
int stripRow(double percent, int rows);

/// One bar of a ship's attributes: the figure shown and the figure that fills the bar.
struct Attribute {
    double value = 0;
    double most = 0;

    double fraction() const { return most > 0 ? std::min(1.0, std::max(0.0, value / most)) : 0; }
};

/// Attack, shield, hull, range, speed, load, upkeep and power, the thousandths rounded up to whole figures.
std::array<Attribute, 8> shipAttributes(const ShipRow& ship);
/// Attack, range and power of a trap, the thousandths left unrounded.
std::array<Attribute, 3> trapAttributes(const ShipRow& trap);

} // namespace brim::rules
