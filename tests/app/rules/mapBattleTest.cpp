#include "app/rules/mapBattle.h"

#include <gtest/gtest.h>

namespace brim::rules {
namespace {

using namespace mapConfig;

void expectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 0.05) << actual.x << "," << actual.y;
    EXPECT_NEAR(actual.y, expected.y, 0.05) << actual.x << "," << actual.y;
}

TEST(MapBattle, SlotsSpreadOverEachArcRoundTheEndFacingTheWayBack) {
    const std::array<BattleArc, 1> arc{{{90, 3, 200}}};
    const auto slots = battleSlots({0, 0}, {1000, 0}, arc);
    ASSERT_EQ(slots.size(), 3u);
    expectNear(slots[0], {858.6, 141.4});
    expectNear(slots[1], {800, 0});
    expectNear(slots[2], {858.6, -141.4});

    // Arcs follow each other; a line going up puts the middle place below its end; one of no length looks left.
    const std::array<BattleArc, 2> two{{{90, 3, 200}, {60, 2, 100}}};
    const auto up = battleSlots({0, 0}, {0, 500}, two);
    ASSERT_EQ(up.size(), 5u);
    expectNear(up[1], {0, 300});
    expectNear(up[3], {-50, 413.4});
    expectNear(battleSlots({7, 7}, {7, 7}, arc)[1], {-193, 7});
    // An arc of one place has no spread: it stands on the way back.
    const std::array<BattleArc, 1> single{{{0, 1, 50}}};
    expectNear(battleSlots({0, 0}, {100, 0}, single)[0], {50, 0});
    // The game's own arcs give the twelve places that three laser ships need.
    EXPECT_GE(battleSlots({0, 0}, {100, 0}, battlePositionConfig).size(), 12u);
}

TEST(MapBattle, EachClassTakesItsOwnSlots) {
    struct Case {
        LineKind kind;
        std::array<int, 3> slots;
    };
    const Case cases[] = {
        {gunLine, {3, 2, 1}},      {tropedoLine, {3, 2, 1}}, {missileLine, {9, 8, 7}},
        {laserLine, {12, 11, 10}}, {heroLine, {0, 0, 0}},
    };
    for (const Case& c : cases)
        for (int j = 1; j <= 3; ++j)
            EXPECT_EQ(battleSlot(c.kind, j), c.slots[j - 1]) << c.kind << " " << j;
}

TEST(MapBattle, TheTargetFiresWhileTheBattleHasTimeLeft) {
    struct Case {
        double remaining, interval, first;
        int shots;
    };
    const Case cases[] = {
        {10, 3, 1, 3},  // at 1, 4 and 7; the fourth step fires nothing
        {2.9, 3, 1, 0}, // a replay too late for a shot
        {-4, 3, 1, 0},
        {10, 0, 1, 0},
        {10, 3, 10, 0}, // the first shot would come with the end
        // The battle's own times: 11 would fit its length, but the eleventh would come at 7 s, after its end at 6.9 s.
        {battleTime(), monsterattackJiange.count(), monsterBattleTime.count(), 10},
    };
    for (const Case& c : cases)
        EXPECT_EQ(targetShots(c.remaining, c.interval, c.first), c.shots)
            << c.remaining << " " << c.interval << " " << c.first;
}

TEST(MapBattle, AShipHasAtMostTheShotsOfItsRhythmThatFitInAShotsLife) {
    EXPECT_EQ(fireGaps(gunLine), (std::vector<double>{0.3, 0.12, 0.12, 0.9}));
    EXPECT_EQ(fireGaps(tropedoLine), (std::vector<double>{0.5, 1}));
    // A burst's shots, then the shortest pause before the next.
    EXPECT_EQ(fireGaps(missileLine), (std::vector<double>{0.15, 0.15, 1.15}));
    EXPECT_EQ(fireGaps(laserLine), (std::vector<double>{1.3}));
    // A class that is neither fires on the gunships' rhythm.
    EXPECT_EQ(getFireTime(heroLine).rhythm.data(), battleFireTime.data());
    EXPECT_EQ(getFireTime(laserLine).burst, &battleLaserShipFireTime);

    struct Case {
        std::vector<double> gaps;
        double lifetime;
        int alive;
    };
    const Case cases[] = {
        {{0.3, 0.12, 0.12, 0.9}, 0.91, 4}, // from the shot after the long wait: 0, 0.3, 0.42, 0.54
        {{0.3, 0.12, 0.12, 0.9}, 0.5, 3},
        {{0.3, 0.12, 0.12, 0.9}, 0.1, 1},
        {{0.15, 0.15, 1.15}, 2, 6}, // two bursts of three
        {{0.5, 1}, 0.5, 2},         // one ending as the next goes
        {{}, 5, 1},
        {{0, 0}, 0.09, 6}, // waits of nothing still take a frame each
    };
    for (const Case& c : cases)
        EXPECT_EQ(shotsAlive(c.gaps, c.lifetime), c.alive) << c.lifetime;
}

TEST(MapBattle, ShipsTurnForHomeByTheirLargestStepAndMayGoTheLongWay) {
    EXPECT_DOUBLE_EQ(homeHeading(30), 210);
    EXPECT_DOUBLE_EQ(homeHeading(190), 10);
    EXPECT_DOUBLE_EQ(homeHeading(180), 360);
    // From 350 to 10 the plain difference is -340: down through 180, never across 0.
    double heading = 350;
    double lowest = heading;
    for (int step = 0; step < 200; ++step) {
        const double next = turnToward(heading, 10, 3);
        EXPECT_LE(std::abs(next - heading), 3.0);
        heading = next;
        lowest = std::min(lowest, heading);
    }
    EXPECT_DOUBLE_EQ(heading, 10);
    EXPECT_DOUBLE_EQ(lowest, 10);
    EXPECT_DOUBLE_EQ(turnToward(8, 10, 3), 10);
}

TEST(MapBattle, TheHomeFormationCentresEachRowAndClosesUpBehindTheLead) {
    const std::array<int, 3> rows{1, 3, 1};
    const auto places = homeFormation(rows);
    ASSERT_EQ(places.size(), 3u);
    expectNear(places[0][0], {0, 0});
    const double second = -(mapBigShipHeight + mapsmallShipHeight);
    expectNear(places[1][0], {mapShipWidth, second});
    expectNear(places[1][1], {0, second});
    expectNear(places[1][2], {-mapShipWidth, second});
    expectNear(places[2][0], {0, -mapBigShipHeight});
    // A row thinned to two is centred again.
    const std::array<int, 2> thinned{1, 2};
    const auto two = homeFormation(thinned);
    expectNear(two[1][0], {mapShipWidth / 2, -mapBigShipHeight});
    expectNear(two[1][1], {-mapShipWidth / 2, -mapBigShipHeight});
}

TEST(MapBattle, LostShipsExplodeWithinTheFightingThatIsLeft) {
    const auto atStart = explosionWindow(0.5);
    EXPECT_EQ(atStart.first, 1);
    EXPECT_EQ(atStart.second, 6);
    const auto late = explosionWindow(6.5);
    EXPECT_EQ(late.first, 0);
    EXPECT_EQ(late.second, 0);
}

} // namespace
} // namespace brim::rules
