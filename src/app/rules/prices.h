#pragma once

#include "app/rules/Resources.h"

namespace brim {

namespace table {
class building_data_building_data;
class technology_data;
} // namespace table

/// What time, missing resources and missing items cost in credits. A price is a real number unless it says otherwise.
namespace rules {

// The only items that have a price here.
inline constexpr int kCannonItem = 14009;
inline constexpr int kWarHallItem = 14010;
inline constexpr int kForgeToken = 20000;
inline constexpr int kEventForgeToken = 20001;

/// Speeds are per mille; one that is not above 0 counts as normal.
double secondsAtSpeed(double seconds, int speed);

/// To finish a timer now.
double computeDiamondNeed(double secondsLeft);
/// The same in whole credits, as every button that finishes a timer asks it.
double creditsToFinish(double secondsLeft);
double computeResDiamondNeed(int resourceType, double missing);
/// To finish at once, rounded up. The balance is what is held less what is needed.
double computeImmDiamondNeed(double seconds, const Resources& balance);

/// For the part of `needed` that is not held. A count that equals a threshold has the cheaper price.
double computeItemNeedDiamond(int itemId, int needed, int held);
/// For a pack. A count that equals a threshold still has the dearer price.
double computeItemNeedDiamond1(int itemId, int count);

/// To reach a building's level at once. `itemsHeld` counts the level's `upgradeItems`.
double computeCostTime(const table::building_data_building_data& target, int nBldSpeed, const Resources& stock,
                       int itemsHeld);

Resources researchCost(const table::technology_data& target);
/// Rounded up.
double researchSeconds(const table::technology_data& target, int nResearchSpeedCorPara);
/// To reach a technology's level at once.
double computeTechCostTime(const table::technology_data& target, int nResearchSpeedCorPara, const Resources& stock);

} // namespace rules
} // namespace brim
