/*
 * Checks the rules for putting a base, castle or flag on the map and for paying for a city move.
 * An anchor tile is expanded into a footprint, which is tested against the map's edges and then
 * against a Ground made of an occupancy callback and an optional territory set. The Placement
 * value itself carries what makes a move special, such as a territory move, a leader's position or
 * a move abroad. Those same fields then decide the payment, the move type and the item spent.
 */
#include "app/rules/placement.h"

#include <gtest/gtest.h>

#include "protocol/ProtocolConst.h"

namespace brim::rules {
namespace {

using namespace ProtocolConst;

TEST(Placement, ABaseCoversItsAnchorAndTheTilesLeftAndBelowAndIsStoredBelowIt) {
    const Tile anchor{10, 20};
    // Below means a larger y. A tile's number is x * 10000 + y, so the base anchored at (10, 20)
    // is stored as 10 * 10000 + 21 = 100021, while a flag keeps its own tile, 100020. baseAnchor
    // undoes that one-row shift.
    EXPECT_EQ(footprintTiles(PlacementKind::Base, anchor), (std::vector<Tile>{{10, 20}, {9, 20}, {10, 21}, {9, 21}}));
    EXPECT_EQ(serverPos(PlacementKind::Base, anchor), 100021);
    EXPECT_EQ(serverPos(PlacementKind::Castle, anchor), 100021);
    EXPECT_EQ(serverPos(PlacementKind::Flag, anchor), 100020);
    EXPECT_EQ(baseAnchor(100021), anchor);
    EXPECT_EQ(footprintTiles(PlacementKind::Flag, anchor), (std::vector<Tile>{anchor}));
}

TEST(Placement, AFootprintMustStayOnTheMap) {
    EXPECT_FALSE(isOnMap(PlacementKind::Base, {0, 500})); // its left tiles would be at x = -1
    EXPECT_TRUE(isOnMap(PlacementKind::Base, {1, 500}));
    // Coordinates run from 0 to 1000 inclusive. This base's lower row would be at y = 1001,
    // whereas an anchor at y = 999 puts it on 1000, the last row.
    EXPECT_FALSE(isOnMap(PlacementKind::Base, {500, 1000}));
    EXPECT_TRUE(isOnMap(PlacementKind::Base, {1000, 999}));
    EXPECT_TRUE(isOnMap(PlacementKind::Flag, {0, 1000}));
}

TEST(Placement, TheGroundJudgesEachRuleOnlyForThePlacementThatAskedForIt) {
    const std::set<int> territory{Tile{100, 100}.id(), Tile{99, 100}.id(), Tile{100, 101}.id(), Tile{99, 101}.id()};
    const Ground ground{.isOccupied =
                            [](int tileId) {
                                return tileId == Tile{300, 300}.id();
                            },
                        .territory = &territory};
    // Ground holds a pointer to the territory set, so the set must outlive it. An ordinary
    // placement is not held to that set; isTerritoryMove switches the rule on.
    const Placement ordinary{.anchor = {100, 100}};
    EXPECT_TRUE(isFootprintFree(ordinary, ground, true));
    // The anchor is free, but the tile to its left is the occupied (300, 300), and one taken tile
    // spoils the footprint.
    EXPECT_FALSE(isFootprintFree({.anchor = {301, 300}}, ground, false));

    Placement teleport{.anchor = {100, 100}, .isTerritoryMove = true};
    EXPECT_TRUE(isFootprintFree(teleport, ground, false));
    // One step right puts the column x = 101 outside the territory, although x = 100 is still
    // inside.
    teleport.anchor = {101, 100};
    EXPECT_FALSE(isFootprintFree(teleport, ground, false));
    // The next placement does not inherit the territory rule.
    EXPECT_TRUE(isFootprintFree({.anchor = {101, 100}}, ground, false));

    // Beyond the leader's reach a tile only looks taken.
    const Placement near{.anchor = {140, 100}, .leaderPos = Tile{100, 100}.id()};
    // The reach is 30 tiles: x = 130 is within it from x = 100 and x = 131 is not. Only looksTaken
    // changes there, and isFootprintFree goes by isTaken, so the far footprint still counts as
    // free.
    EXPECT_EQ(judgeTile(near, {130, 100}, ground).looksTaken, false);
    EXPECT_EQ(judgeTile(near, {131, 100}, ground).looksTaken, true);
    EXPECT_EQ(judgeTile(near, {131, 100}, ground).isTaken, false);
    EXPECT_TRUE(isFootprintFree(near, ground, false));
}

TEST(Placement, TheThronesSquareIsTakenAtEntryOnly) {
    const Ground empty;
    const Placement beside{.anchor = {507, 500}}; // its left tiles stand at x = 506
    EXPECT_FALSE(isFootprintFree(beside, empty, true));
    EXPECT_TRUE(isFootprintFree(beside, empty, false));
    EXPECT_TRUE(isFootprintFree({.anchor = {508, 500}}, empty, true));
}

TEST(Placement, PaymentByItemByCreditsOrNot) {
    const Placement home{};
    const Placement teleport{.isTerritoryMove = true};
    const Placement offer{.leaderPos = 100100};
    const Placement immigration{.isAbroad = true};
    const Placement toolMove{.isAbroad = true, .canToolMove = true};
    const Wallet poor{.credits = 1999, .movePrice = 2000, .territoryMovePrice = 500};
    const Wallet rich{.credits = 2000, .movePrice = 2000, .territoryMovePrice = 500};
    const Wallet items{.hasRelocation = true, .hasTerritoryRelocation = true};
    // The members are references, and the Wallet temporaries below live as long as the array
    // because braced aggregate initialization extends their lifetime.
    const struct {
        const Placement& placement;
        const Wallet& wallet;
        PaymentState expected;
    } cases[] = {
        {home, items, kPaysWithItem},
        {home, rich, kPaysWithCredits},
        {home, poor, kCannotPay},
        {teleport, items, kPaysWithItem},
        {teleport, Wallet{.credits = 499, .territoryMovePrice = 500}, kCannotPay},
        {teleport, Wallet{.credits = 500, .territoryMovePrice = 500}, kPaysWithCredits},
        {offer, poor, kPaysWithItem},
        {immigration, poor, kPaysWithItem},
        {toolMove, poor, kCannotPay},
        {toolMove, items, kPaysWithItem},
    };
    // Iterating by reference matters, since the failure message gets the case's index from the
    // element's address. A price is met by exactly that many credits (2000 of 2000) and missed by
    // one less. An offer or immigration needs neither credits nor a held item, but canToolMove
    // puts a move abroad back under the ordinary rules.
    for (const auto& each : cases)
        EXPECT_EQ(canMoveCity(each.placement, each.wallet), each.expected) << &each - cases;
}

TEST(Placement, TheMoveKindAndItsItemComeFromThePlacementItself) {
    EXPECT_EQ(moveType({}), MOVECITYTYPE_NORMAL);
    EXPECT_EQ(moveType({.isTerritoryMove = true}), MOVECITYTYPE_AREA);
    EXPECT_EQ(moveType({.leaderPos = 100100}), MOVECITYTYPE_GANG);
    EXPECT_EQ(moveType({.isAbroad = true}), MOVECITYTYPE_Immigrant);
    EXPECT_EQ(moveType({.isAbroad = true, .canToolMove = true}), MOVECITYTYPE_NORMAL);
    EXPECT_EQ(moveItem({}), kRelocationItem);
    EXPECT_EQ(moveItem({.isTerritoryMove = true}), kTerritoryRelocationItem);
    EXPECT_EQ(moveItem({.isAbroad = true}), kImmigrationItem);
    EXPECT_EQ(moveItem({.isAbroad = true, .canToolMove = true}), kRelocationItem);
}

} // namespace
} // namespace brim::rules
