/*
 * Checks how a march on the map is classed for its viewer, how far along its line it is, and how
 * its ships stand on the way out and home. The timing tests share one idea: a fleet must be at its
 * end when its fade-out begins, and times that leave nothing to divide by must give a usable
 * fraction. The last tests cover the turn for home, where legs, headings, rows and destination are
 * reversed.
 */
#include "app/rules/marches.h"

#include <gtest/gtest.h>

#include "protocol/ProtocolConst.h"

namespace brim::rules {
namespace {

using namespace mapConfig;

constexpr int kBase = 4800520;
constexpr int kElsewhere = 3000300;
constexpr int kOut = ProtocolConst::LINE_TROOPFLAG_WAYOUT;

// Lines belong to Ada, the name of both viewers below, unless a case passes another owner.
// Relation cases that leave the name out therefore test the player's own fleet.
proto::RMap_Line line(int from, int to, bool isOut, int srcGang = 0, int destGang = 0, std::string name = "Ada") {
    return {.nPos1 = from,
            .nPos2 = to,
            .nSrcGang = srcGang,
            .nDestGang = destGang,
            .nTpFlag = isOut ? kOut : 0,
            .sName = std::move(name)};
}

// Shares are in hundred-thousandths of the route, so the legs of a full route add up to 100000 and
// a share of 20000 is a fifth of the way.
proto::TroopMoveItem segment(int seconds, int share) {
    return {.nNeedTime = seconds, .nProportion = share};
}

TEST(Marches, TheRelationFollowsTheBaseWithoutAnAllianceAndTheAlliancesWithOne) {
    const LineViewer alone{.name = "Ada", .basePos = kBase};
    const LineViewer allied{.name = "Ada", .allianceId = 7, .basePos = kBase};
    struct Case {
        proto::RMap_Line line;
        // Held by reference, so a viewer must outlive the table; a temporary written into a case
        // would dangle by the time the loop reads it.
        const LineViewer& viewer;
        LineRelation relation;
    };
    const Case cases[] = {
        {line(kBase, kElsewhere, true), alone, LineRelation::Own},
        {line(kElsewhere, kBase, false), alone, LineRelation::Own}, // coming home
        {line(kElsewhere, kBase, true, 0, 0, "Rook"), alone, LineRelation::Enemy},
        {line(kBase, kElsewhere, false, 0, 0, "Rook"), alone, LineRelation::Enemy}, // going home from the base
        {line(kElsewhere, kElsewhere + 1, true), alone, LineRelation::Others},
        {line(kElsewhere, kElsewhere, true, 7, 0, "Rook"), allied, LineRelation::Ally},
        {line(kElsewhere, kElsewhere, true, 7, 7), allied, LineRelation::Own}, // friendly wins over hostile
        {line(kElsewhere, kElsewhere, true, 3, 7, "Rook"), allied, LineRelation::Enemy},
        {line(kBase, kElsewhere, true, 3, 0, "Rook"), allied, LineRelation::Others}, // the base no longer counts
    };
    for (const Case& c : cases)
        EXPECT_EQ(lineRelation(c.line, c.viewer), c.relation) << c.line.nPos1 << " " << c.line.sName;
    // The same line and viewer gave Own in the first case, so here the third argument alone turns
    // it into Enemy.
    EXPECT_EQ(lineRelation(line(kBase, kElsewhere, true), alone, true), LineRelation::Enemy);
}

TEST(Marches, TheFleetMovesBySegmentsAndReachesItsEndAsItBeginsToFade) {
    proto::RMap_Line march = line(kBase, kElsewhere, true);
    march.nAllTime = 120;
    march.moveLineInfo.vTroopMoveInfo = {segment(60, 50000), segment(60, 50000)};
    // The first leg is done after 60 s and gives 0.5; 30 of the second leg's 60 s add half of its
    // 0.5, which makes 0.75.
    EXPECT_DOUBLE_EQ(marchFraction(march, 90, 0), 0.75);
    EXPECT_DOUBLE_EQ(marchFraction(march, 30, 0), 0.25);
    // A fade of 2 s shortens the last leg, so the end is reached at 118 s instead of 120.
    EXPECT_DOUBLE_EQ(marchFraction(march, 120 - 2, 2), 1);
    EXPECT_GT(marchFraction(march, 119, 2), 1); // flies on past its end while it fades
    EXPECT_DOUBLE_EQ(marchFraction(march, 500, 0), 1);

    march.moveLineInfo.vTroopMoveInfo.clear();
    // Without legs the total time alone sets the pace: 60 of 120 s is half the way, and a fade of
    // 0.2 s moves the arrival to 119.8 s.
    EXPECT_DOUBLE_EQ(marchFraction(march, 120 - 0.2, 0.2), 1);
    EXPECT_DOUBLE_EQ(marchFraction(march, 60, 0), 0.5);
}

TEST(Marches, TimesThatLeaveNoRoomPutTheFleetAtItsEnd) {
    proto::RMap_Line march = line(kBase, kElsewhere, true);
    march.nAllTime = 0;
    // Zero elapsed of zero total has no quotient, so the answer is fixed at the end of the line.
    EXPECT_DOUBLE_EQ(marchFraction(march, 0, 0), 1);
    march.nAllTime = 1;
    // The fade is longer than the whole march, which would leave 1 - 2 = -1 s to fly in.
    EXPECT_DOUBLE_EQ(marchFraction(march, 0.5, 2), 1);
    // A last leg that the fade-out eats whole.
    march.moveLineInfo.vTroopMoveInfo = {segment(10, 60000), segment(1, 40000)};
    EXPECT_DOUBLE_EQ(marchFraction(march, 10.5, 2), 1);
    march.moveLineInfo.vTroopMoveInfo = {segment(-3, 100000)};
    EXPECT_DOUBLE_EQ(marchFraction(march, -4, 0), 1);

    // A fleet that fights stops battleLength short of its target, one that does not goes all the
    // way. On a line shorter than battleLength the fraction stays at 0: half that length would
    // otherwise give -1 and put the fleet behind its start. A line of no length gives 1 before any
    // division.
    EXPECT_DOUBLE_EQ(endFraction(0, true), 1);
    EXPECT_DOUBLE_EQ(endFraction(1000, false), 1);
    EXPECT_DOUBLE_EQ(endFraction(1000, true), (1000 - battleLength) / 1000);
    EXPECT_DOUBLE_EQ(endFraction(battleLength / 2, true), 0);
}

TEST(Marches, HeadingsGoClockwiseFromDownAndTheirRoundingEdgeIsTheEighth) {
    struct Case {
        double degrees;
        int index;
    };
    // Each index covers 45 degrees round its own heading, and the upper edge belongs to the lower
    // sector: 67.5 is still 8 and 112.5 still 1. 359 wraps round to the sector of 0.
    for (const Case c : {Case{90, 1}, Case{135, 2}, Case{180, 3}, Case{225, 4}, Case{270, 5}, Case{315, 6}, Case{0, 7},
                         Case{45, 8}, Case{67.5, 8}, Case{67.6, 1}, Case{112.5, 1}, Case{359, 7}})
        EXPECT_EQ(headingIndex(c.degrees), c.index) << c.degrees;
    // The way back faces the other way: four steps of 45 degrees round.
    for (const auto& [heading, back] :
         std::vector<std::pair<int, int>>{{1, 5}, {2, 6}, {3, 7}, {4, 8}, {5, 1}, {6, 2}, {7, 3}, {8, 4}})
        EXPECT_EQ(backIndex(heading), back) << heading;
}

TEST(Marches, AFleetFliesInClassRowsThatComeHomeReversedBehindTheLead) {
    std::array<int, kLineKinds> counts{};
    counts[heroLine] = 1;
    counts[gunLine] = 2;
    counts[tropedoLine] = 1;
    const auto places = formationPlaces(counts);
    ASSERT_EQ(places.size(), 4u);
    // Places come row by row: 0 is the lead, 1 and 2 are the gunships, 3 is the torpedo ship. On
    // the way out the rows lie at growing positive y, and a row of two stands half a ship's width
    // to either side of the middle.
    EXPECT_EQ(places[0].out, Vec2(0, 0));
    EXPECT_EQ(places[1].out, Vec2(-mapShipWidth / 2, mapBigShipHeight));
    EXPECT_EQ(places[2].out, Vec2(mapShipWidth / 2, mapBigShipHeight));
    EXPECT_EQ(places[3].out, Vec2(0, mapBigShipHeight + mapsmallShipHeight));
    // Home: the lead stays in front, the torpedo row comes next and the gunships, mirrored, last.
    EXPECT_EQ(places[0].home, Vec2(0, 0));
    // A place keeps its index on both trips, so each ship finds its own spot at home. The rows
    // behind the lead now lie at negative y, and places 1 and 2 have swapped sides.
    EXPECT_EQ(places[3].home, Vec2(0, -mapBigShipHeight));
    EXPECT_EQ(places[1].home, Vec2(mapShipWidth / 2, -(mapBigShipHeight + mapsmallShipHeight)));
    EXPECT_EQ(places[2].home, Vec2(-mapShipWidth / 2, -(mapBigShipHeight + mapsmallShipHeight)));

    // Digits above the model caps draw three of a class and one lead.
    counts = {};
    counts[heroLine] = 4;
    counts[laserLine] = 9;
    const auto capped = formationPlaces(counts);
    EXPECT_EQ(capped.size(), 4u);
    EXPECT_EQ(capped.back().kind, laserLine);
    EXPECT_TRUE(formationPlaces({}).empty());
}

TEST(Marches, RowsFadeInOneAfterAnother) {
    EXPECT_EQ(rowFade(0, 0.3, 3).opaqueRows, 0);
    // 0.45 s at 0.3 s a row is one and a half rows: the first is opaque and the second is halfway
    // to 255.
    EXPECT_DOUBLE_EQ(rowFade(0.45, 0.3, 3).fadingOpacity, 127.5);
    EXPECT_EQ(rowFade(0.45, 0.3, 3).opaqueRows, 1);
    // 5 s would be enough for 16 rows, so the count is held at the 3 there are.
    EXPECT_EQ(rowFade(5, 0.3, 3).opaqueRows, 3);
    // A fade of no length shows every row at once, with no division by zero.
    EXPECT_EQ(rowFade(1, 0, 2).opaqueRows, 2);
}

TEST(Marches, TheWayHomeReversesTheSegmentsUnlessTheResultBroughtItsOwn) {
    // Only the times are compared, so these cases say nothing about the shares.
    const auto times = [](const proto::TroopMoveInfo& move) {
        std::vector<int> seconds;
        for (const auto& item : move.vTroopMoveInfo)
            seconds.push_back(item.nNeedTime);
        return seconds;
    };
    // Legs hold whole seconds, so the cost of the battle is cut to an int before it is subtracted.
    const int cost = static_cast<int>(battleCostTime.count());
    proto::TroopMoveInfo move{{segment(10, 20000), segment(40, 80000)}};
    reverseMoveData(move, std::nullopt, false);
    // The battle's time comes off the last outbound leg, which is the first one home after the
    // reversal.
    EXPECT_EQ(times(move), (std::vector{40 - cost, 10}));

    move = {{segment(10, 20000), segment(40, 80000)}};
    reverseMoveData(move, 0, false);
    // With 0 as the second argument the legs keep their order, and the cut still falls on the leg
    // of 40 s, now the last.
    EXPECT_EQ(times(move), (std::vector{10, 40 - cost}));

    move = {{segment(10, 20000), segment(40, 80000)}};
    reverseMoveData(move, 1, true);
    // Here the legs are reversed and the 40 s stay whole.
    EXPECT_EQ(times(move), (std::vector{40, 10}));

    // An empty list has no leg to shorten and must come through unchanged.
    move = {};
    reverseMoveData(move, std::nullopt, false);
    EXPECT_TRUE(move.vTroopMoveInfo.empty());
}

TEST(Marches, AHomeboundFleetIsBoundForTheEndOfItsLine) {
    proto::RMap_Line home = line(kElsewhere, kBase, false);
    EXPECT_EQ(destinationOf(home, true, false, 1), kBase);
    proto::RMap_Line out = line(kBase, kElsewhere, true);
    EXPECT_EQ(destinationOf(out, true, false, 1), kElsewhere);
    EXPECT_EQ(destinationOf(out, true, true, 1), kBase); // turned round by its battle
    // With the second argument false the last argument comes back. The 1 is neither end of the
    // line, so a mix-up would show.
    EXPECT_EQ(destinationOf(out, false, false, 1), 1);
}

} // namespace
} // namespace brim::rules
