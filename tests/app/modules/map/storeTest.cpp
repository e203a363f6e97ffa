#include "app/modules/map/store.h"

#include <gtest/gtest.h>

namespace brim::worldMap {
namespace {

TEST(WorldMapStore, FootprintsReachUpAndLeftOrAroundTheCentre) {
    EXPECT_EQ(footprint({10, 10}, 1), std::vector<int>{100010});
    EXPECT_EQ(footprint({10, 10}, 2), (std::vector<int>{90009, 90010, 100009, 100010}));
    const auto throne = footprint(kThroneTile, 3);
    EXPECT_EQ(throne.size(), 9u);
    EXPECT_EQ(throne.front(), Tile(499, 499).id());
    EXPECT_EQ(throne.back(), Tile(501, 501).id());
}

TEST(WorldMapStore, ARemovalClearsOnlyTheEntriesThatNameIt) {
    HitGrid grid;
    ASSERT_EQ(grid.find(Tile(501, 499).id())->resPng, kSeatKind);
    const int castle = Tile(20, 20).id(), flag = Tile(19, 19).id();
    grid.write(footprint(castle, 2), {.resType = MapKind::OtherObject, .nPos = castle, .tiles = 2});
    // A flag drawn since over one of the castle's tiles keeps its entry when the castle goes.
    grid.write(flag, {.resType = MapKind::OtherObject, .nPos = flag, .tiles = 1});
    grid.clear(footprint(castle, 2), MapKind::OtherObject, castle);
    EXPECT_EQ(grid.find(castle), nullptr);
    EXPECT_EQ(grid.find(Tile(19, 20).id()), nullptr);
    ASSERT_NE(grid.find(flag), nullptr);
    EXPECT_EQ(grid.find(flag)->nPos, flag);
    // Another kind under the same anchor is another object.
    grid.write(castle, {.resType = MapKind::Monster, .nPos = castle});
    grid.clear(footprint(castle, 2), MapKind::OtherObject, castle);
    EXPECT_NE(grid.find(castle), nullptr);
}

TEST(WorldMapStore, TheDiffAddsRemovesAndUpdates) {
    const ReceivedStates received{
        {1, {}},                    // drawn and unchanged
        {2, {.updateFlag = true}},  // drawn, updated
        {3, {}},                    // new
        {4, {.isAdmitted = false}}, // new, but not to be drawn yet
        {5, {.needRefresh = true}}, // drawn anew every time
        {6, {.updateFlag = true}},  // new with an update: added
    };
    const DiffPlan plan = planDiff(received, {1, 2, 5, 7});
    EXPECT_EQ(plan.removals, (std::vector<int>{5, 7}));
    EXPECT_EQ(plan.adds, (std::vector<int>{3, 5, 6}));
    EXPECT_EQ(plan.updates, std::vector<int>{2});
    // A key that another kind's rules held back is drawn once it is admitted; one drawn is not added twice.
    EXPECT_EQ(planDiff(received, {1, 2, 3, 4, 6}).adds, std::vector<int>{5});
    EXPECT_TRUE(planDiff({{1, {}}}, {1}).isEmpty());
}

TEST(WorldMapStore, RelationsFollowTheViewersSide) {
    const Viewer me{.name = "Ana", .allianceId = 7, .playerId = 42};
    const auto point = [](std::string name, int alliance, std::vector<int> miners = {}) {
        proto::RMap_Res res{.sName = std::move(name), .nGangID = alliance};
        if (!miners.empty())
            res.eliteInfo = proto::ResElite{.vPid = miners};
        return res;
    };
    struct Case {
        proto::RMap_Res point;
        PointKind kind;
        bool isUpdate;
        int relation;
    };
    for (const auto& [res, kind, isUpdate, relation] : {
             Case{point("", 0), PointKind::Ordinary, false, 0},
             Case{point("Bo", 3), PointKind::Ordinary, false, 1},
             Case{point("Cy", 7), PointKind::Ordinary, false, 2},
             Case{point("Ana", 7), PointKind::Ordinary, false, 3},
             Case{point("Dee", 0), PointKind::Ordinary, false, 1}, // no alliance is nobody's ally
             Case{point("", 7), PointKind::SuperMine, false, 0},
             Case{point("", 7, {1, 2}), PointKind::SuperMine, false, 2},
             Case{point("", 7, {1, 42}), PointKind::SuperMine, false, 3},
             Case{point("", 3, {1}), PointKind::SuperMine, false, 1},
             Case{point("Bo", 3), PointKind::Wormhole, false, 0},
             Case{point("Bo", 3), PointKind::Wormhole, true, 1},
             Case{point("Cy", 7), PointKind::Wormhole, false, 2},
             Case{point("Cy", 7), PointKind::Wormhole, true, 4},
             Case{point("Ana", 7), PointKind::Wormhole, true, 3},
         }) {
        EXPECT_EQ(relationOf(res, kind, me, isUpdate), relation) << res.sName << " " << static_cast<int>(kind);
    }
}

TEST(WorldMapStore, ADurabilityShowsOnlyWhileDamaged) {
    EXPECT_EQ(durabilityPercent(10000, 10000), std::nullopt);
    EXPECT_EQ(durabilityPercent(4999, 10000), 49);
    EXPECT_EQ(durabilityPercent(9999, 10000), 99);
    EXPECT_EQ(durabilityPercent(0, 0), std::nullopt); // no maximum reads as intact
    EXPECT_EQ(durabilityPercent(-5, 100), 0);
}

} // namespace
} // namespace brim::worldMap
