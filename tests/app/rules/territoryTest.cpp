/*
 * Checks the rules for alliance ground, building durability, repair prices, and the lists and
 * timings of mines. The territory tests first build a map from tile id to owning alliance with
 * territoryOwners and then hand it to CanBuild. The durability and price tests need a TableStore,
 * since their rates and costs come from the tables. The mine tests work on plain records and pass
 * the time in as an argument, so no clock is involved.
 */
#include "app/rules/territory.h"

#include <gtest/gtest.h>

#include "app/config/tables/TableStore.h"
#include "protocol/ProtocolConst.h"

namespace brim::rules {
namespace {

constexpr int kOurs = 7;
constexpr int kTheirs = 9;

TEST(Territory, ACastleHoldsTwelveTilesSquareAndWinsOverAFlag) {
    // A castle at 100 covers 94 to 105 on each axis, six tiles below its centre and five above,
    // which is why 93 is free.
    const TileOwners owners = territoryOwners({{Tile(100, 100).id(), kOurs}}, {{Tile(106, 100).id(), kTheirs}});
    EXPECT_EQ(owners.at(Tile(94, 94).id()), kOurs);
    EXPECT_EQ(owners.at(Tile(105, 105).id()), kOurs);
    EXPECT_FALSE(owners.contains(Tile(93, 100).id()));
    // The flag's square overlaps the castle's; the castle keeps its tiles.
    EXPECT_EQ(owners.at(Tile(104, 100).id()), kOurs);
    EXPECT_EQ(owners.at(Tile(108, 100).id()), kTheirs);
    // At the edge the square is clipped.
    EXPECT_EQ(territoryOwners({{Tile(0, 0).id(), kOurs}}, {}).size(), 36u);
}

TEST(Territory, ACastleNeedsGroundThatIsNoOneElses) {
    const TileOwners owners = territoryOwners({{Tile(200, 200).id(), kTheirs}}, {});
    EXPECT_TRUE(CanBuild(Site::Castle, {300, 300}, kOurs, owners));
    // A castle at 211 starts at 205, the last tile of the one at 200; at 212 it starts at 206 and
    // the two only touch.
    EXPECT_FALSE(CanBuild(Site::Castle, {211, 200}, kOurs, owners)); // reaches their tile 205
    EXPECT_TRUE(CanBuild(Site::Castle, {212, 200}, kOurs, owners));
    EXPECT_TRUE(CanBuild(Site::Castle, {205, 200}, kTheirs, owners)); // their own ground
    // At 512 the castle would start at 506, at 513 it starts at 507, so the throne's square ends
    // at 506 on this side.
    EXPECT_FALSE(CanBuild(Site::Castle, {512, 500}, kOurs, owners));  // reaches the throne's square
    EXPECT_TRUE(CanBuild(Site::Castle, {513, 500}, kOurs, owners));
    EXPECT_FALSE(CanBuild(Site::Castle, {300, 300}, 0, owners)); // without an alliance
}

TEST(Territory, AFlagHasToTouchItsOwnTerritory) {
    const TileOwners owners = territoryOwners({{Tile(200, 200).id(), kOurs}}, {});
    // The castle ends at 205 and a flag reaches two tiles from its centre. At 207 it starts on
    // 205, at 208 on 206, and at 209 on 207, which leaves 206 between them.
    EXPECT_TRUE(CanBuild(Site::Flag, {207, 200}, kOurs, owners));  // its square overlaps
    EXPECT_TRUE(CanBuild(Site::Flag, {208, 200}, kOurs, owners));  // beside it
    EXPECT_FALSE(CanBuild(Site::Flag, {209, 200}, kOurs, owners)); // a tile away
    EXPECT_FALSE(CanBuild(Site::Flag, {207, 200}, kTheirs, owners));
}

// With the shipped table: 32,400 an hour lost in a fire, 1,800 regained out of it.
TEST(Durability, BurnsToTheFiresEndThenRecoversToTheMaximum) {
    TableStore tables;
    // Times are in seconds, and current is the value at the stamp; later values are worked out
    // from it.
    const Durability burning{.current = 100'000, .maximum = 250'000, .stamp = 1000, .fireEnd = 1000 + 3600};
    EXPECT_DOUBLE_EQ(durabilityAt(burning, 1000), 100'000);
    // 32,400 an hour is 9 a second, and 1,800 seconds take 16,200.
    EXPECT_DOUBLE_EQ(durabilityAt(burning, 1000 + 1800), 100'000 - 16'200);
    EXPECT_DOUBLE_EQ(durabilityAt(burning, 1000 + 3600), 100'000 - 32'400);
    EXPECT_DOUBLE_EQ(durabilityAt(burning, 1000 + 7200), 100'000 - 32'400 + 1'800);
    EXPECT_FALSE(burntOutAt(burning));
    // 182,400 points are missing when the fire ends, and each takes two seconds at half a point a
    // second.
    EXPECT_EQ(recoveredAt(burning), 1000 + 3600 + (250'000 - 67'600) * 2);
    // A fire that outlasts the building burns it down, and nothing recovers after.
    const Durability weak{.current = 9, .maximum = 100, .stamp = 0, .fireEnd = 3600};
    // Nine points at 9 a second last one second, so the result is a time, stamp plus 1, and not a
    // duration.
    EXPECT_EQ(burntOutAt(weak), 1);
    EXPECT_DOUBLE_EQ(durabilityAt(weak, 3600 * 5), 0);
    EXPECT_FALSE(recoveredAt(weak));
    // Whole and without fire, nothing moves; a fire that ended before the stamp burns no more.
    EXPECT_FALSE(recoveredAt({.current = 100, .maximum = 100, .stamp = 50}));
    // 36 seconds after the stamp at half a point each give 18; the time between the fire's end and
    // the stamp is not counted again.
    EXPECT_DOUBLE_EQ(durabilityAt({.current = 50, .maximum = 100, .stamp = 100, .fireEnd = 40}, 136), 50 + 18);
}

TEST(Durability, SharesNeverShowBelowOnePercentAndAMissingMaximumIsWhole) {
    EXPECT_EQ(durabilityPercent(0, 250'000), 1);
    EXPECT_EQ(durabilityPercent(250'000, 250'000), 100);
    // The share is rounded down, 59.9996 to 59, so 100 appears only when nothing is missing.
    EXPECT_EQ(durabilityPercent(149'999, 250'000), 59);
    EXPECT_EQ(durabilityPercent(0, 0), 100);
    EXPECT_DOUBLE_EQ(durabilityFraction(5, 0), 1);
}

TEST(AllianceBuildingPrices, RepairsFollowWhatIsMissing) {
    TableStore tables;
    // A flag's repair is priced from what the next flag would cost, so this price is passed to
    // each repairPrice call; the castle's own value does not depend on it.
    const Price nextFlag = nextFlagPrice(2);
    EXPECT_EQ(nextFlag.points, 40'000);
    EXPECT_EQ(nextFlag.credits, 800);
    // The castle: half its value of 400,000 for what is missing, one credit for 200 points, rounded up.
    const Price castle = repairPrice(kCastleBuilding, 125'000, 250'000, nextFlag);
    EXPECT_EQ(castle.points, 100'000);
    EXPECT_EQ(castle.credits, 500);
    // Half a point of durability is worth 0.4 points, and rounding up still makes it one credit.
    EXPECT_EQ(repairPrice(kCastleBuilding, 249'999.5, 250'000, nextFlag).credits, 1);
    const Price flag = repairPrice(kFlagBuilding, 50'000, 100'000, nextFlag);
    // Half is missing, and a flag too counts half its value: a quarter of 40,000 points and of 800
    // credits.
    EXPECT_EQ(flag.points, 10'000);
    EXPECT_EQ(flag.credits, 200);
    EXPECT_EQ(repairPrice(kFlagBuilding, 100'000, 100'000, nextFlag).points, 0);
    // An id that is neither the castle's nor the flag's costs nothing, however damaged the
    // building is.
    EXPECT_EQ(repairPrice(10401, 0, 100, nextFlag).points, 0);
    EXPECT_EQ(repairPrice(kCastleBuilding, 0, 0, nextFlag).points, 0);
    EXPECT_EQ(extinguishPrice().points, 40'000);
    EXPECT_EQ(extinguishPrice().credits, 200);
}

TEST(TerritoryLists, TheMostDamagedFirstAndOwnMinesBeforeResources) {
    std::map<int, proto::GangBDStatusItem> records;
    for (const auto& [pos, current] : {std::pair{1, 20}, {2, 90}, {3, 50}})
        records[pos] = {.nPos = pos, .nMaxDur = 100, .nCurDur = current};
    std::vector<int> order;
    // The rows are pointers into records, so the map has to outlive the order.
    for (const proto::GangBDStatusItem* record : statusOrder(records))
        order.push_back(record->nPos);
    EXPECT_EQ(order, (std::vector{1, 3, 2}));

    constexpr int kAntimatter = 0, kCrystal = 1;
    // Gathering there oneself outweighs both the resource type and the far larger reserves.
    EXPECT_TRUE(isListedBefore({.resourceType = kAntimatter, .isGatheredByMe = true, .reserves = 5},
                               {.resourceType = kCrystal, .reserves = 900}));
    EXPECT_TRUE(
        isListedBefore({.resourceType = kCrystal, .reserves = 1200}, {.resourceType = kCrystal, .reserves = 900}));
    // The resource type is compared before the reserves, and type 3 precedes type 0 even with 1
    // against 9.
    EXPECT_TRUE(isListedBefore({.resourceType = 3, .reserves = 1}, {.resourceType = kAntimatter, .reserves = 9}));

    // Reloading is tested before the player count, since this mine is also full with 5 of 5.
    EXPECT_EQ(classifyMine({.nState = ProtocolConst::RESOUCE_STATE_RELOAD, .nPlayerCnt = 5}, 5), MineClass::Reloading);
    EXPECT_EQ(classifyMine({.nPlayerCnt = 5}, 5), MineClass::Full);
    EXPECT_EQ(classifyMine({.nPlayerCnt = 4}, 5), MineClass::Open);
}

TEST(SuperMineDetail, ReservesFallToNothingAndTheOwnLoadRisesToTheFleetsLoad) {
    // Never below the exact value: 1,000 over 3 s shows 667 after 1 s.
    EXPECT_EQ(reservesAt(1000, 100, 103, 101), 667);
    EXPECT_EQ(reservesAt(1000, 100, 103, 100), 1000);
    EXPECT_EQ(reservesAt(1000, 100, 103, 99), 1000);
    EXPECT_EQ(reservesAt(1000, 100, 103, 200), 0);
    // An end of 0 means that no end is set, so the reserves stand still.
    EXPECT_EQ(reservesAt(1000, 100, 0, 5000), 1000);
    // With start and end equal there is no span to divide by, and the mine counts as emptied.
    EXPECT_EQ(reservesAt(1000, 100, 100, 100), 0);
    // Reserves that times seconds overflow 32 bits.
    EXPECT_EQ(reservesAt(2'800'000, 0, 86'400, 43'200), 1'400'000);

    // Rounded up, never above the load.
    EXPECT_EQ(gatheredAt(100, 400, 10, 13, 11), 200);
    // A third of the way from 100 to 401 is 200.33, shown as 201.
    EXPECT_EQ(gatheredAt(100, 401, 10, 13, 11), 201);
    EXPECT_EQ(gatheredAt(100, 400, 10, 13, 50), 400);
    EXPECT_EQ(gatheredAt(100, 400, 10, 10, 10), 400);
    // The 2,000,000 still to load times 20,000 seconds also exceeds 32 bits.
    EXPECT_EQ(gatheredAt(3'000'000, 5'000'000, 0, 40'000, 20'000), 4'000'000);
}

TEST(SuperMineDetail, ListsTheOwnGathererFirstThenTheLargestLoads) {
    const std::vector<proto::MinerItem> miners{
        {.pid = 1, .nWeight = 500}, {.pid = 7, .nWeight = 10}, {.pid = 2, .nWeight = 900}, {.pid = 3, .nWeight = 700}};
    std::vector<int> order;
    // The second argument is the own player's id; 7 leads with the smallest load of all.
    for (const proto::MinerItem* miner : gathererOrder(miners, 7))
        order.push_back(miner->pid);
    EXPECT_EQ(order, (std::vector{7, 2, 3, 1}));
    EXPECT_EQ(taxText(0), "0.00%");
    // The tax is held in hundredths of a percent.
    EXPECT_EQ(taxText(1250), "12.50%");
    EXPECT_EQ(taxText(10000), "100.00%");
}

} // namespace
} // namespace brim::rules
