/*
 * Prices missing time, resources and items. Time and resources go through onCurve, which
 * interpolates between points, and items through tieredPrice, which picks one unit price. The
 * upgrade and research totals subtract the cost from the stock, so a shortage reaches
 * computeImmDiamondNeed as a negative balance.
 */
#include "app/rules/prices.h"

#include <algorithm>
#include <cmath>

#include "app/config/Lookup.h"
#include "app/rules/buildings.h"
#include "app/util/parameters.h"
#include "platform/base/Errors.h"
#include "protocol/ProtocolConst.h"
#include "tables/technology_data.h"

namespace brim::rules {
namespace {

using namespace ProtocolConst;
using utils::getParaVector;

/// Two rows of the client's parameters: amounts, and the prices that go with them.
struct PriceRows {
    int amounts;
    int prices;
};

// The parameter row of timer prices must hold exactly one price for each of these, or onCurve
// fails.
constexpr double kTimerSeconds[] = {60, 3600, 86400, 604800};
constexpr int kTimerPrices = 14;
constexpr auto kResourceRows = mapOf<PriceRows>({{GAME_RESOURCE_TYPE_CRYSTAL, {18, 15}},
                                                 {GAME_RESOURCE_TYPE_ELEC, {18, 15}},
                                                 {GAME_RESOURCE_TYPE_GAS, {19, 16}},
                                                 {GAME_RESOURCE_TYPE_ANTIMASTER, {20, 17}}});
constexpr auto kItemRows = mapOf<PriceRows>(
    {{kCannonItem, {67, 68}}, {kWarHallItem, {69, 70}}, {kForgeToken, {102, 103}}, {kEventForgeToken, {132, 133}}});
constexpr double kPerMille = 1000;

/// Straight lines from zero through the points, the last of which goes on for ever. The server works its prices out in
/// this very order, and another would round differently.
double onCurve(double amount, std::span<const double> amounts, std::span<const double> prices) {
    if (amounts.size() < 2 || amounts.size() != prices.size())
        fail("a price curve needs a price for each of its amounts");
    if (amount <= 0)
        return 0;
    // Below the first point the price is in proportion: 30 seconds against a first point of 60
    // cost half of the first price.
    if (amount <= amounts[0])
        return prices[0] * (amount - amounts[0]) / amounts[0] + prices[0];
    size_t low = 0;
    // Stops at the last pair of points at the latest, so low + 1 stays a valid index and larger
    // amounts follow that pair's slope. For 7200 seconds low is 1, the stretch from 3600 to 86400.
    while (low + 2 < amounts.size() && amount > amounts[low + 1])
        ++low;
    return (prices[low + 1] - prices[low]) * (amount - amounts[low]) / (amounts[low + 1] - amounts[low]) + prices[low];
}

/// The count's tier is the number of thresholds that it has passed.
double tieredPrice(int itemId, double count, auto hasPassed) {
    const PriceRows rows = kItemRows[itemId];
    const auto prices = getParaVector(rows.prices);
    const auto tier = static_cast<size_t>(std::ranges::count_if(getParaVector(rows.amounts), hasPassed));
    if (tier >= prices.size())
        fail("an item needs a price for each of its tiers");
    // The tier's price applies to the whole count, not just to the part above the threshold: 1500
    // per mille for 10 items gives 15.
    return prices[tier] / kPerMille * count;
}

} // namespace

double secondsAtSpeed(double seconds, int speed) {
    // Speed is per mille: at 1500, 3000 seconds shrink to 2000. A speed of 0 or less leaves the
    // time as it is.
    return speed > 0 ? seconds * kPerMille / speed : seconds;
}

double computeDiamondNeed(double secondsLeft) {
    return onCurve(secondsLeft, kTimerSeconds, getParaVector(kTimerPrices));
}

double creditsToFinish(double secondsLeft) {
    return std::ceil(computeDiamondNeed(secondsLeft));
}

double computeResDiamondNeed(int resourceType, double missing) {
    const PriceRows rows = kResourceRows[resourceType];
    return onCurve(missing, getParaVector(rows.amounts), getParaVector(rows.prices));
}

double computeImmDiamondNeed(double seconds, const Resources& balance) {
    double price = computeDiamondNeed(seconds);
    // Each type index must have an entry in kResourceRows. A surplus turns negative here and
    // onCurve prices it at 0, so it does not offset another shortage.
    for (int type = 0; type < Resources::kTypes; ++type)
        price += computeResDiamondNeed(type, static_cast<double>(-balance[type]));
    // Rounded once, on the sum: parts of 1.2 and 1.3 cost 3, where rounding each would give 4.
    return std::ceil(price);
}

double computeItemNeedDiamond(int itemId, int needed, int held) {
    const double missing = static_cast<double>(needed) - held;
    // A count equal to a threshold has passed it here, but not in computeItemNeedDiamond1, so the
    // two can price the same count differently.
    return missing > 0 ? tieredPrice(itemId, missing, [=](double threshold) { return missing >= threshold; }) : 0;
}

double computeItemNeedDiamond1(int itemId, int count) {
    return tieredPrice(itemId, count, [=](double threshold) { return count > threshold; });
}

double computeCostTime(const LevelRow& target, int nBldSpeed, const Resources& stock, int itemsHeld) {
    const double price = computeImmDiamondNeed(buildSeconds(target, nBldSpeed), stock - buildCost(target));
    const auto items = upgradeItems(target);
    // The items' price is added after the rounding, so the total can have a fraction.
    return items ? price + computeItemNeedDiamond(items->itemId, items->count, itemsHeld) : price;
}

Resources researchCost(const table::technology_data& target) {
    return {.antimatter = target.Am(), .crystal = target.Crys(), .electricity = target.Solar(), .gas = target.Gas()};
}

double researchSeconds(const table::technology_data& target, int nResearchSpeedCorPara) {
    return std::ceil(secondsAtSpeed(target.Time(), nResearchSpeedCorPara));
}

double computeTechCostTime(const table::technology_data& target, int nResearchSpeedCorPara, const Resources& stock) {
    return computeImmDiamondNeed(researchSeconds(target, nResearchSpeedCorPara), stock - researchCost(target));
}

} // namespace brim::rules
