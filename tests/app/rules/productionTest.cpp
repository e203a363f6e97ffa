/*
 * Checks how many ships or traps one batch may hold, how a scrolling strip maps to rows, and which
 * attribute values are displayed. The batch cap takes the smallest of several limits, with
 * trapBatchCap adding the room left for traps. The tests that read ship rows create a TableStore
 * first.
 */
#include "app/rules/production.h"

#include <gtest/gtest.h>

#include <cmath>

#include "app/config/tables/TableStore.h"

namespace brim::rules {
namespace {

constexpr int kFirstInterceptor = 90000001; // 21.6 crystal and 32.4 electricity a ship, at a cost factor of 1000
constexpr int kFirstMine = 90000005;

// Cost factors are in thousandths, so the default of 1000 leaves the table price as it is.
proto::ProductBuItem line(int most, int costFactor = 1000) {
    return {.nPdMax = most, .nPdSpd = 1000, .nPdCost = costFactor};
}

TEST(Production, CapIsTheLeastOfBatchStockAndRoom) {
    TableStore tables;
    const ShipRow& ship = ShipRow::get(kFirstInterceptor);
    const Resources plenty = Resources{1, 1, 1, 1} * 1'000'000;
    EXPECT_EQ(batchCap(ship, line(50), plenty), 50);
    // 216 / 21.6 gives exactly 10 ships; one crystal less gives 9.95, which is cut to 9.
    // Electricity is ample in both, so crystal alone decides.
    EXPECT_EQ(batchCap(ship, line(50), {.crystal = 216, .electricity = 1'000'000}), 10) << "crystal for ten ships";
    EXPECT_EQ(batchCap(ship, line(50), {.crystal = 215, .electricity = 1'000'000}), 9);
    EXPECT_EQ(batchCap(ship, line(50, 0), plenty), 0) << "a ship that costs nothing cannot be built";
    EXPECT_EQ(batchCap(ship, line(50), {}), 0);

    const ShipRow& mine = ShipRow::get(kFirstMine);
    EXPECT_EQ(trapBatchCap(mine, line(50), plenty, 120, 100), 20) << "the room left";
    EXPECT_EQ(trapBatchCap(mine, line(50), plenty, 120, 10), 50) << "the batch limit";
    EXPECT_EQ(trapBatchCap(mine, line(50), plenty, 120, 130), 0) << "more traps than room";
}

TEST(Production, StripRowsAndPercentsAgree) {
    // Turning a row into a percentage and back must give the same row, even where the division
    // leaves a fraction, as with 10 or 20 rows. Percentages beyond either end land on the first or
    // last row.
    for (const int rows : {2, 10, 20})
        for (int row = 1; row <= rows; ++row)
            EXPECT_EQ(stripRow(stripPercent(row, rows), rows), row) << row << " of " << rows;
    EXPECT_EQ(stripPercent(1, 1), 0) << "a single row stands still";
    EXPECT_EQ(stripRow(-20, 10), 1);
    EXPECT_EQ(stripRow(140, 10), 10);
}

TEST(Production, AttributesOfShipsRoundUpAndOfTrapsDoNot) {
    TableStore tables;
    const auto ship = shipAttributes(ShipRow::get(kFirstInterceptor));
    // Attack is stored in thousandths and divided for display, while the range at index 3 is shown
    // undivided.
    EXPECT_EQ(ship[0].value, std::ceil(ShipRow::get(kFirstInterceptor).Atk() / 1000.0));
    EXPECT_EQ(ship[3].value, ShipRow::get(kFirstInterceptor).Range());
    const auto trap = trapAttributes(ShipRow::get(kFirstMine));
    EXPECT_DOUBLE_EQ(trap[0].value, ShipRow::get(kFirstMine).Atk() / 1000.0);
    EXPECT_DOUBLE_EQ((Attribute{.value = 30, .most = 20}).fraction(), 1) << "a bar is never more than full";
}

} // namespace
} // namespace brim::rules
