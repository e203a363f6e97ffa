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

TEST(WorldMapStore, CrowdedNamesGiveWayToGreaterOnesAndToLargePictures) {
    uint64_t owner = 0;
    const auto name = [&](double x, double y, int rank) {
        return NameBox{.box = {x, y, 100, 20}, .rank = rank, .owner = ++owner};
    };
    std::vector<NameBox> names{
        name(0, 100, kPointName),       // a point's name over the alien's below it
        name(50, 90, kMonsterName),     // the alien's
        name(-60, 112, kPointName),     // covers only the point's name, which gives way, so it stays
        name(400, 0, kNameStays),       // a player's, over a large picture, stays
        name(420, 10, kLargePointName), // covers the player's name
        name(700, 300, kPointName),     // on a large picture
        name(900, 0, kPointName),       // alone
        name(950, 5, kPointName),       // beside it, higher on the screen
        name(-20, 200, kPointName),     // a point's name, lower on the screen than the words over it
        name(-10, 210, kSignatureName), // a player's words over a base, which give way to the point's name
    };
    // A base's under the player's name, and another's; the lone name's own picture lies under it.
    const std::vector<PictureBox> pictures{
        {{380, -40, 200, 80}, 100}, {{650, 250, 200, 100}, 101}, {{880, -20, 60, 40}, 7}};
    thinNames(names, pictures);
    std::map<std::pair<double, double>, bool> shown;
    for (const NameBox& each : names)
        shown[{each.box.x, each.box.y}] = each.isShown;
    EXPECT_EQ(shown, (std::map<std::pair<double, double>, bool>{{{0, 100}, false},
                                                                {{50, 90}, true},
                                                                {{-60, 112}, true},
                                                                {{400, 0}, true},
                                                                {{420, 10}, false},
                                                                {{700, 300}, false},
                                                                {{900, 0}, true},
                                                                {{950, 5}, false},
                                                                {{-20, 200}, true},
                                                                {{-10, 210}, false}}));
}

} // namespace
} // namespace brim::worldMap
