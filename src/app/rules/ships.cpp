/*
 * Works out which ships a building makes, what building and repairing cost, and how many ships the
 * stock allows. Costs and stock are both brought to millionths of a unit, summed or compared
 * there, and divided once in billOf. A Bill keeps fractional amounts, which cost and price round
 * up in their own ways. Keeping one scale matters: a stock left in whole units would seem a
 * million times too small beside a cost.
 */
#include "app/rules/ships.h"

#include <algorithm>
#include <cmath>

#include "app/config/buildingIds.h"
#include "app/rules/prices.h"
#include "protocol/records/PlayerBasicInfo.h"

namespace brim::rules {
namespace {

constexpr int kFirstTrapJob = 5;
constexpr int kLastTrapJob = 8;
constexpr double kBeyondAnyStock = 1e15;
constexpr int kNormalRate = 1000;
constexpr double kRepairTicksPerSecond = 10'000;

/// By resource type. The table counts thousandths and the rates are per mille, so these are whole numbers, and stay
/// exact until the one division at the end.
using Millionths = std::array<double, Resources::kTypes>;
constexpr double kMillion = 1e6;

// The order of the four figures has to match the type numbers that index Resources, since
// millionthsOf and Bill::price pair them by position.
Millionths buildingCost(const ShipRow& ship, double rate) {
    return {ship.am_cost() * rate, ship.crystal_cost() * rate, ship.elec_cost() * rate, ship.gas_cost() * rate};
}

Millionths repairCost(const ShipRow& ship, double rate) {
    return {ship.am_recost() * rate, ship.crystal_recost() * rate, ship.elec_recost() * rate, ship.gas_recost() * rate};
}

Millionths millionthsOf(const Resources& stock) {
    Millionths amounts;
    for (int type = 0; double& amount : amounts)
        amount = static_cast<double>(stock[type++]) * kMillion;
    return amounts;
}

void add(Millionths& sum, const Millionths& each, double count) {
    for (size_t type = 0; type < sum.size(); ++type)
        sum[type] += each[type] * count;
}

// The scarcest resource sets the count: a cost of 1,500 thousandths at rate 1000 is 1,500,000
// millionths, and a stock of 10 units allows floor(10,000,000 / 1,500,000) = 6. A resource that
// costs nothing sets no limit, but a ship without any cost gives 0.
int affordable(const Millionths& each, const Millionths& stock, int most) {
    double count = most;
    for (size_t type = 0; type < each.size(); ++type)
        if (each[type] > 0)
            count = std::min(count, std::floor(stock[type] / each[type]));
    return std::ranges::max(each) > 0 && count > 0 ? static_cast<int>(count) : 0;
}

Bill billOf(Millionths cost, double seconds) {
    for (double& amount : cost)
        amount /= kMillion;
    return {.amounts = cost, .seconds = std::ceil(seconds)};
}

} // namespace

bool isTrap(const ShipRow& ship) {
    return ship.Job() >= kFirstTrapJob && ship.Job() <= kLastTrapJob;
}

std::vector<const ShipRow*> shipsBuiltBy(int type) {
    std::vector<const ShipRow*> ships;
    // Job 1 belongs to the interceptor dock and each later job to the next building number, so
    // those numbers have to stay consecutive. All trap jobs share the defence centre.
    for (const ShipRow& ship : ShipRow::rows())
        if (type == (isTrap(ship) ? buildingType::kDefenseCenter : buildingType::kInterceptorDock + ship.Job() - 1))
            ships.push_back(&ship);
    // The id settles equal tiers, which makes the order the same on each call.
    std::ranges::sort(ships, {}, [](const ShipRow* ship) { return std::pair(ship->ship_tier(), ship->id()); });
    return ships;
}

Resources Bill::cost() const {
    const auto whole = [](double amount) {
        // The clamp comes before the cast, because converting a double beyond the range of int64_t
        // is undefined.
        return static_cast<int64_t>(std::clamp(std::ceil(amount), 0.0, kBeyondAnyStock));
    };
    return {whole(amounts[0]), whole(amounts[1]), whole(amounts[2]), whole(amounts[3])};
}

double Bill::price(const Resources& stock) const {
    double credits = computeDiamondNeed(seconds);
    for (int type = 0; const double amount : amounts) {
        // The exact amount is priced, not the rounded one of cost. A surplus is passed on as a
        // negative shortage.
        credits += computeResDiamondNeed(type, amount - static_cast<double>(stock[type]));
        ++type;
    }
    // Rounded once over the sum, so the fractions of time and of each resource do not each add a
    // credit.
    return std::ceil(credits);
}

Bill batchBill(const ShipRow& ship, int count, const proto::ProductBuItem& line) {
    Millionths cost{};
    add(cost, buildingCost(ship, line.nPdCost), count);
    // Rounding applies to the whole batch: 3 ships of 1.5 seconds at normal speed take ceil(4.5) =
    // 5, not 6.
    return billOf(cost, secondsAtSpeed(static_cast<double>(count) * ship.building_time(), line.nPdSpd));
}

int batchCap(const ShipRow& ship, const proto::ProductBuItem& line, const Resources& stock) {
    return affordable(buildingCost(ship, line.nPdCost), millionthsOf(stock), line.nPdMax);
}

int trapRoom(int nTrapCapicy, int64_t trapsOwned) {
    // Owning more traps than the capacity gives 0, and the subtraction runs in 64 bits so that a
    // large count cannot wrap.
    return static_cast<int>(std::clamp<int64_t>(nTrapCapicy - trapsOwned, 0, std::numeric_limits<int>::max()));
}

Bill repairBill(std::span<const proto::RepairItem> ships, const proto::PlayerBasicInfo& player) {
    Millionths cost{};
    double ticks = 0;
    for (const auto& [type, count] : ships) {
        const ShipRow& ship = ShipRow::get(type);
        add(cost, repairCost(ship, player.nRepairCosPara), count);
        ticks += static_cast<double>(count) * ship.repair_time();
    }
    // At normal speed, 3 ships of 5,000 ticks take 15,000 / 10,000 = 1.5 seconds, which billOf
    // rounds up to 2.
    return billOf(cost, secondsAtSpeed(ticks, player.nRepairSpeedCorPara) / kRepairTicksPerSecond);
}

// The jobs are swapped between the pairs, so lower tiers come first but, within a tier, higher
// jobs do.
bool isListedBefore(const ShipRow& a, const ShipRow& b) {
    return std::pair(a.ship_tier(), b.Job()) < std::pair(b.ship_tier(), a.Job());
}

// Spends the stock in the order given, so the caller's order is the priority. A type that is only
// partly affordable does not end the filling, but the first that gets 0 does, and all later ones
// get 0 even if they are cheaper.
std::vector<proto::RepairItem> repairFill(std::vector<proto::RepairItem> damaged, const Resources& stock) {
    Millionths left = millionthsOf(stock);
    bool hasStopped = false;
    for (auto& [type, count] : damaged) {
        const Millionths each = repairCost(ShipRow::get(type), kNormalRate);
        count = hasStopped ? 0 : affordable(each, left, count);
        hasStopped = count == 0;
        // The negative count takes the cost off what is left for the next type.
        add(left, each, -count);
    }
    return damaged;
}

} // namespace brim::rules
