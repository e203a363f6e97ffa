/*
 * Checks what repairing ships costs and how many ships a stock can repair. repairFill turns a list
 * of damaged ships into chosen counts in the same order, and repairBill turns such a list into
 * amounts and seconds using the player's factors. The two do not share those factors: the fill
 * works at table prices, so its choice can cost more than the stock once it is billed.
 */
#include <gtest/gtest.h>

#include "app/config/tables/TableStore.h"
#include "app/rules/ships.h"
#include "protocol/ProtocolConst.h"
#include "protocol/records/PlayerBasicInfo.h"

namespace brim::rules {
namespace {

// Repair costs a ship: crystal and electricity, in that order.
constexpr int kWasp = 90000001;   // 10.8 and 16.2, 1.1399 s
constexpr int kPike = 90000002;   // 16.2 and 10.8
constexpr int kHornet = 90000011; // 16.8 and 25.2
constexpr int kSquall = 90000021; // electricity alone: 59.5

// Both factors are in thousandths, with 1000 leaving the table's cost and time unchanged.
proto::PlayerBasicInfo player(int costFactor = 1000, int speedFactor = 1000) {
    return {.nRepairCosPara = costFactor, .nRepairSpeedCorPara = speedFactor};
}

std::vector<int> counts(const std::vector<proto::RepairItem>& ships) {
    std::vector<int> counts;
    for (const auto& ship : ships)
        counts.push_back(ship.nCnt);
    return counts;
}

TEST(Repair, BillKeepsFractionsAndRoundsTheTimeUp) {
    TableStore tables;
    const std::vector<proto::RepairItem> ten{{kWasp, 10}};
    // The time is summed before it is rounded up. Rounding 1.1399 s for each ship would make 20
    // seconds out of ten ships, not 12.
    const Bill bill = repairBill(ten, player());
    EXPECT_DOUBLE_EQ(bill.amounts[ProtocolConst::GAME_RESOURCE_TYPE_CRYSTAL], 108);
    EXPECT_DOUBLE_EQ(bill.amounts[ProtocolConst::GAME_RESOURCE_TYPE_ELEC], 162);
    EXPECT_EQ(bill.seconds, 12) << "113.99 s";

    // A cost factor of 500 halves 10.8 crystal to 5.4, and a speed factor of 2000 halves 1.1399 s
    // to 0.57 s, which still counts as a full second.
    const Bill cheap = repairBill(std::vector<proto::RepairItem>{{kWasp, 1}}, player(500, 2000));
    EXPECT_DOUBLE_EQ(cheap.amounts[ProtocolConst::GAME_RESOURCE_TYPE_CRYSTAL], 5.4);
    EXPECT_EQ(cheap.seconds, 1) << "0.57 s";
    EXPECT_EQ(repairBill({}, player()).seconds, 0);
}

TEST(Repair, FillTakesEachTypeInTurnAtTheTablePrice) {
    TableStore tables;
    const std::vector<proto::RepairItem> damaged{{kPike, 40}, {kWasp, 30}, {kHornet, 25}};
    // In the first case, 40 pikes take 648 crystal and 432 electricity, and 30 wasps take 324 and
    // 486. That leaves 28 and 82, enough crystal for one hornet at 16.8. In the second, 16 crystal
    // cannot pay for a pike at 16.2, and the fill stops there even though a wasp costs 10.8.
    const std::tuple<Resources, std::vector<int>, const char*> cases[] = {
        {{.crystal = 1000, .electricity = 1000}, {40, 30, 1}, "the rest pays for one of the third"},
        {{.crystal = 16, .electricity = 1000}, {0, 0, 0}, "not one of the first, so none at all"},
        {{.crystal = 1'000'000, .electricity = 1'000'000}, {40, 30, 25}, "never more than are damaged"},
        {{.crystal = 648 + 324, .electricity = 432 + 486}, {40, 30, 0}, "a stock equal to the cost is enough"},
    };
    for (const auto& [stock, expected, what] : cases)
        EXPECT_EQ(counts(repairFill(damaged, stock)), expected) << what;

    EXPECT_EQ(counts(repairFill({{kHornet, 5}, {kWasp, 5}}, {.crystal = 16, .electricity = 1000})), (std::vector{0, 0}))
        << "a cheaper type after one that is not affordable stays at 0";
    EXPECT_EQ(counts(repairFill({{kSquall, 5}}, {.electricity = 119})), (std::vector{2}))
        << "a resource that a type does not need does not limit it";
}

TEST(Repair, FillIgnoresTheCostFactor) {
    TableStore tables;
    const Resources stock{.crystal = 108, .electricity = 162};
    const auto chosen = repairFill({{kWasp, 20}}, stock);
    EXPECT_EQ(counts(chosen), (std::vector{10}));
    // Ten wasps use up the stock exactly at the table price; at a factor of 1500 they need 162
    // crystal against the 108 held.
    const Bill dearer = repairBill(chosen, player(1500));
    EXPECT_GT(dearer.amounts[ProtocolConst::GAME_RESOURCE_TYPE_CRYSTAL], static_cast<double>(stock.crystal))
        << "above the table price the choice costs more than the stock";
}

} // namespace
} // namespace brim::rules
