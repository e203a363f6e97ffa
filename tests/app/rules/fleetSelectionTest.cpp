/*
 * Checks how ships are chosen for a dispatch and what the choice then yields. Rows are filled in
 * their order, by a battle or a gather fill, and a typed count is held against what the other rows
 * already use. Travel time, load and the final selection are then read from the counts left in the
 * rows.
 */
#include <gtest/gtest.h>

#include "app/rules/fleetSelection.h"
#include "app/util/tiles.h"

namespace brim::rules {
namespace {

std::vector<int> counts(const std::vector<FleetRow>& rows) {
    std::vector<int> result;
    for (const FleetRow& row : rows)
        result.push_back(row.count);
    return result;
}

/// Eight types of the same tier, ten ships each.
std::vector<FleetRow> eightTypes() {
    std::vector<FleetRow> rows;
    // Tier and stock are equal, so a fill can favour a row only by its place in the list.
    for (int id = 8; id >= 1; --id)
        rows.push_back({.shipId = id, .tier = 1, .maxNum = 10, .moveSpeed = 10});
    return rows;
}

TEST(FleetSelection, TheBattleFillTakesTheHighestTiersFirstUpToTheCap) {
    std::vector<FleetRow> rows{{.shipId = 1, .tier = 3, .maxNum = 80},
                               {.shipId = 2, .tier = 3, .maxNum = 50},
                               {.shipId = 3, .tier = 2, .maxNum = 40}};
    sortFleetRows(rows);
    // Within tier 3, ship 2 leads although fewer of it are at home.
    EXPECT_EQ(rows[0].shipId, 2);
    battleFill(rows, 100, mostShipTypes(DispatchKind::battle), true);
    // Ship 2 gives its 50, ship 1 the other 50 of its 80, and the cap leaves none for tier 2.
    EXPECT_EQ(counts(rows), (std::vector{50, 50, 0}));
    EXPECT_EQ(getTotalCountAndMaxKind(rows).total, 100);
    EXPECT_EQ(getTotalCountAndMaxKind(rows).kinds, 2);

    // With the last argument false the fill empties every row.
    battleFill(rows, 100, mostShipTypes(DispatchKind::battle), false);
    EXPECT_EQ(getTotalCountAndMaxKind(rows).total, 0);
}

TEST(FleetSelection, AFightTakesSixTypesAndASeventhStaysEmptyUntilOneIsSetBack) {
    auto rows = eightTypes();
    const int most = mostShipTypes(DispatchKind::other);
    battleFill(rows, 1000, most, true);
    EXPECT_EQ(counts(rows), (std::vector{10, 10, 10, 10, 10, 10, 0, 0}));
    // Only 60 of the 1000 places are used, so it is the limit on types that refuses the seventh
    // row.
    EXPECT_EQ(heldCount(rows, 6, 1000, most, 5), 0);

    rows[0].count = 0;
    EXPECT_EQ(heldCount(rows, 6, 1000, most, 5), 5);
}

TEST(FleetSelection, AGatherFillSendsJustEnoughToCarryWhatIsLeft) {
    std::vector<FleetRow> rows{{.shipId = 2, .tier = 2, .maxNum = 10, .load = 60},
                               {.shipId = 1, .tier = 1, .maxNum = 30, .load = 20}};
    gatherFill(rows, 1000, 9999, 1000, resourceWeight(1), true);
    // Ten ships carry 10 × 60 = 600; the 400 left take 400 / 20 = 20 of the next row's 30.
    EXPECT_EQ(counts(rows), (std::vector{10, 20}));

    // Once nothing is left a row that carries gets nothing, one that carries nothing still goes.
    rows.push_back({.shipId = 3, .maxNum = 7});
    // The first row alone carries the 600. The 20 set by the fill before are overwritten, not
    // added to.
    gatherFill(rows, 1000, 9999, 600, resourceWeight(1), true);
    EXPECT_EQ(counts(rows), (std::vector{10, 0, 7}));

    // The cap holds the count.
    gatherFill(rows, 4, 9999, 1000, resourceWeight(1), true);
    // The first row uses up the whole cap, so even the row without a load stays at 0.
    EXPECT_EQ(counts(rows), (std::vector{4, 0, 0}));

    // Nothing known to be left at the point: a battle fill.
    for (const std::optional<int64_t> left : {std::optional<int64_t>{}, std::optional<int64_t>{0}}) {
        gatherFill(rows, 1000, 9999, left, 1, true);
        EXPECT_EQ(counts(rows), (std::vector{10, 30, 7}));
    }
}

TEST(FleetSelection, ATypedCountIsHeldByTheFreeCountAndTheShipsAtHome) {
    std::vector<FleetRow> rows{{.shipId = 1, .maxNum = 120}, {.shipId = 2, .maxNum = 500, .count = 200}};
    struct Case {
        int cap;
        int64_t typed;
        int held;
    };
    // The other row holds 200. A cap of 500 leaves 300, more than the 120 at home; 250 leaves 50;
    // 100 is already exceeded, which gives 0 and not a negative count.
    for (const auto& [cap, typed, held] :
         std::vector<Case>{{500, 999999, 120}, {250, 999999, 50}, {500, -5, 0}, {500, 60, 60}, {100, 10, 0}}) {
        EXPECT_EQ(heldCount(rows, 0, cap, 9999, typed), held) << cap << " " << typed;
    }
}

TEST(FleetSelection, TheTravelTimeIsTheSlowestShipsWithNineSecondsMoreForABattle) {
    std::vector<FleetRow> rows{{.shipId = 1, .maxNum = 5, .moveSpeed = 10, .count = 1},
                               {.shipId = 2, .maxNum = 5, .moveSpeed = 30, .count = 1},
                               {.shipId = 3, .maxNum = 5, .moveSpeed = 2}};
    // Ship 3 is slower, but none of it is chosen, so it does not count.
    EXPECT_EQ(slowestSpeed(rows), 10);
    EXPECT_EQ(travelSeconds(3000, slowestSpeed(rows), DispatchKind::battle), 309);
    EXPECT_EQ(travelSeconds(3000, slowestSpeed(rows), DispatchKind::mass), 300);
    // A speed of 0, as when nothing is chosen, gives no time instead of a division by zero.
    EXPECT_EQ(travelSeconds(3000, 0, DispatchKind::battle), std::nullopt);
    // Offsets of 3 and 4 tiles make a straight line of 5, at 60 a tile.
    EXPECT_EQ(marchDistance(Tile{100, 100}.id(), Tile{103, 104}.id()), 300);
}

TEST(FleetSelection, TheLoadIsHalvedOnABaseAndForARallyJoin) {
    // A load of 30 at 1500 per mille is 45 a ship, so ten carry 450.
    const std::vector<FleetRow> rows{{.shipId = 1, .maxNum = 10, .load = shipLoad(30, 1500), .count = 10}};
    EXPECT_EQ(shownLoad(rows, resourceWeight(1), DispatchKind::gather, false), 450);
    EXPECT_EQ(shownLoad(rows, resourceWeight(3), DispatchKind::gather, false), 90);
    // The last argument marks a base as the target; a mass dispatch is halved without it.
    EXPECT_EQ(shownLoad(rows, 1, DispatchKind::battle, true), 225);
    EXPECT_EQ(shownLoad(rows, 1, DispatchKind::mass, false), 225);
    EXPECT_EQ(resourceWeight(std::nullopt), 1);
    EXPECT_EQ(resourceWeight(0), 20);
    EXPECT_EQ(resourceWeight(4), 800);
}

TEST(FleetSelection, TheSelectionHoldsOnlyTheTypesChosen) {
    const std::vector<FleetRow> rows{{.shipId = 7, .count = 10}, {.shipId = 8}, {.shipId = 9, .count = 5}};
    // Ship 8 has a count of 0 and is left out, not kept as an empty entry.
    EXPECT_EQ(selectionOf(rows), (std::map<int, int>{{7, 10}, {9, 5}}));
}

} // namespace
} // namespace brim::rules
