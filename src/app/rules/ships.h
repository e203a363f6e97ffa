#pragma once

#include <span>
#include <vector>

#include "app/rules/Resources.h"
#include "protocol/records/ProductBuItem.h"
#include "protocol/records/RepairItem.h"
#include "tables/ship_ship.h"

namespace brim {

namespace proto {
struct PlayerBasicInfo;
}

/// What it takes to build and to repair ships. Traps are rows of the same table.
namespace rules {

using ShipRow = table::ship_ship;

/// The two values of `bDmgShip` in a dismissal. Traps count as sound.
inline constexpr int kDismissDamaged = 1;
inline constexpr int kDismissSound = 2;

bool isTrap(const ShipRow& ship);
/// The ships of a dock's class, or all traps for the defence centre; by tier, then by id.
std::vector<const ShipRow*> shipsBuiltBy(int buildingType);

/// What a piece of work takes.
struct Bill {
    /// By resource type, with their fractions.
    std::array<double, Resources::kTypes> amounts{};
    /// Rounded up.
    double seconds = 0;

    /// Rounded up.
    Resources cost() const;
    /// The credits that have it done at once, and buy what the stock lacks.
    double price(const Resources& stock) const;
};

Bill batchBill(const ShipRow& ship, int count, const proto::ProductBuItem& line);
/// The most that one batch may hold and the stock pays for. A ship that costs nothing cannot be built.
int batchCap(const ShipRow& ship, const proto::ProductBuItem& line, const Resources& stock);
/// How many more traps the base has room for.
int trapRoom(int nTrapCapicy, int64_t trapsOwned);

/// The types must be rows of the table, here and below.
Bill repairBill(std::span<const proto::RepairItem> ships, const proto::PlayerBasicInfo& player);
/// By tier, and within a tier from the heaviest class down.
bool isListedBefore(const ShipRow& a, const ShipRow& b);
/// As many of each type in turn as the stock pays for at the table's prices. It stops at the first type of which it
/// cannot pay for one, and leaves the rest at 0.
std::vector<proto::RepairItem> repairFill(std::vector<proto::RepairItem> damaged, const Resources& stock);

} // namespace rules
} // namespace brim
