/*
 * Compares the diamond prices of time, resources, items and whole upgrades with figures worked out
 * beforehand. The simple prices come first in the table, and the combined ones,
 * computeImmDiamondNeed and computeCostTime, follow. The TableStore is created before any level
 * row is looked up and lives until the test ends.
 */
#include "app/rules/prices.h"

#include <gtest/gtest.h>

#include "app/config/tables/TableStore.h"
#include "app/rules/buildings.h"
#include "protocol/ProtocolConst.h"

namespace brim::rules {
namespace {

using namespace ProtocolConst;

TEST(Prices, MatchTheWorkedFigures) {
    TableStore tables;
    constexpr Resources kPlenty = Resources{1, 1, 1, 1} * 1'000'000'000;
    const LevelRow& secondMineLevel = *levelRow(buildingType::kCrystalMine, 2); // 150 seconds, 900 electricity
    // Time is priced in stretches: 0.05 a second up to a minute, then ever cheaper. From a day to
    // a week, 518400 seconds cost 12000, and as many seconds past the week add another 12000, so
    // the last rate carries on. Items depend on the amount missing: 9 at 5 make 45, but 10 at 4
    // make 40. computeItemNeedDiamond1 keeps 5 for those ten and gives 50.
    const std::pair<double, double> cases[] = {
        {computeDiamondNeed(-5), 0},
        {computeDiamondNeed(1), 0.05},
        {computeDiamondNeed(30), 1.5},
        {computeDiamondNeed(60), 3},
        {computeDiamondNeed(3600), 150},
        {computeDiamondNeed(86400), 3000},
        {computeDiamondNeed(604800), 15000},
        {computeDiamondNeed(2 * 604800 - 86400), 27000},
        {computeResDiamondNeed(GAME_RESOURCE_TYPE_CRYSTAL, 10000), 40},
        {computeResDiamondNeed(GAME_RESOURCE_TYPE_ELEC, 20000), 70},
        {computeResDiamondNeed(GAME_RESOURCE_TYPE_CRYSTAL, 8'500'000), 16700},
        {computeResDiamondNeed(GAME_RESOURCE_TYPE_GAS, 8300), 160},
        {computeResDiamondNeed(GAME_RESOURCE_TYPE_ANTIMASTER, 420), 40},
        {computeImmDiamondNeed(1, {}), 1},
        {computeImmDiamondNeed(1800, {.antimatter = 5, .crystal = -20000, .gas = 9}), 146},
        {computeItemNeedDiamond(kWarHallItem, 9, 0), 45},
        {computeItemNeedDiamond(kWarHallItem, 10, 0), 40},
        {computeItemNeedDiamond(kWarHallItem, 10, 10), 0},
        {computeItemNeedDiamond(kCannonItem, 60, 10), 600},
        {computeItemNeedDiamond1(kWarHallItem, 10), 50},
        {computeItemNeedDiamond1(kCannonItem, 100), 1200},
        {computeItemNeedDiamond1(kEventForgeToken, 1001), 4004},
        {computeCostTime(secondMineLevel, 2500, kPlenty, 0), 3},
        {computeCostTime(secondMineLevel, 0, {}, 0), 11},
    };
    for (const auto& given : cases)
        EXPECT_NEAR(given.first, given.second, 1e-9) << "case " << &given - cases;

    const LevelRow& cannon = *levelRow(buildingType::kCannon, 20);
    const int needed = upgradeItems(cannon).value().count;
    // Time and stock are the same in both calls, so they cancel out and leave the price of the two
    // missing items, 30.
    EXPECT_EQ(computeCostTime(cannon, 1000, kPlenty, needed - 2) - computeCostTime(cannon, 1000, kPlenty, needed), 30);
    EXPECT_ANY_THROW(computeItemNeedDiamond1(11101, 1)) << "an item without a price is not free";
}

} // namespace
} // namespace brim::rules
