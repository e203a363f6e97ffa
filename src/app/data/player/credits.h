#pragma once

#include "app/config/paramsConfig.h"
#include "app/rules/prices.h"
#include "platform/base/Owner.h"

// The prices of app/rules for this player as he is now, and the gate before any spending.
namespace brim::utils {

using rules::computeDiamondNeed;
using rules::computeImmDiamondNeed;
using rules::computeItemNeedDiamond1;
using rules::computeResDiamondNeed;

Resources resourcesHeld();
double computeCostTime(const table::building_data_building_data& target);
double computeTechCostTime(const table::technology_data& target);
double computeItemNeedDiamond(int itemId, int needed);

/// Whether the player can pay a price in credits. If not, a box offers the credits store. Only the server deducts.
[[nodiscard]] bool costDiamond(double price);
/// Runs `spend` at once if he can.
void costDiamond(double price, const Callback<void()>& spend);

/// Opens the speed-up items for a countdown, or says that the player has none.
void createAccerateView(paramsConfig::accerateEnum kind, int cdID);

/// Whether the command center is high enough for these resources to be shown.
bool canSeeGas();
bool canSeeAni();

} // namespace brim::utils
