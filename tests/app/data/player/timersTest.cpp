/*
 * Checks the timekeeping: the game clock, countdowns, refresh times, and troops with their places
 * on the map. Time moves in two ways here, by update calls with a given span and, in the clocked
 * tests, by a manual clock that runs on between frames. Local time may bring a countdown to its
 * total, but ending it is left to the server's changes.
 */
#include "app/data/countdown/CdMgr.h"
#include "app/data/player/PlayerDataMgr.h"
#include "app/data/player/troopPosition.h"
#include "app/routes/guide.h"
#include "protocol/records/RMap_Line.h"
#include "tests/app/support/PlayerRun.h"

namespace brim {
namespace {

using namespace ProtocolConst;
using testing::ElementsAre;
using testing::Key;

struct TimersTest : testing::Test, test::PlayerRun {
    void changeCountdown(int id, int code, int value = 0) {
        net.receive(proto::SCPlayerInfoChange{.vCDs = {{.nID = id, .nType = code, .nChangeTo = value}}});
    }
};

/// Time stands still but for `clock.advance`, as on a phone whose frames the game hears cut to a quarter second.
struct ClockedTimersTest : TimersTest {
    ManualClock clock;

    // Repeats the preload until it reports that it is done, since the clock starts only then. All
    // the work is in the condition.
    void startTimers() {
        while (!global.appPreload().isDone()) {
        }
    }
    // The clock moves by the whole frame but the game hears at most 0.25 s of it. A frame of 3 s
    // thus separates code that adds up frame times from code that reads the clock.
    void runFrame(Seconds frame) {
        clock.advance(frame);
        timers.update(std::min<Seconds>(frame, 0.25s));
    }
};

TEST_F(ClockedTimersTest, ThePreloadTakesOneStepACallAndThenStartsTheClockOnce) {
    logIn();
    const double start = gameTime();
    const auto first = global.appPreload();
    EXPECT_EQ(first.count, 2);
    // The preload is not done, so a whole second of updates must leave the game time alone.
    timers.update(1s);
    EXPECT_EQ(gameTime(), start);

    // Starts at 2 because the first test of the loop already makes the second call. When the loop
    // ends, the value is the number of calls made.
    int calls = 2;
    for (; !global.appPreload().isDone(); ++calls) {
    }
    EXPECT_EQ(calls, first.total);
    EXPECT_TRUE(tables.isLoaded("vip_vip_score"));
    // One more call after the end must not start the clock again: the next quarter second counts
    // once, not twice.
    EXPECT_EQ(global.appPreload().count, first.total + 1);
    runFrame(0.25s);
    EXPECT_EQ(gameTime(), start + 0.25);
}

TEST_F(ClockedTimersTest, CountdownsAndTroopsKeepToTheClockAfterAStallAndInTheBackground) {
    auto login = test::plainLogin();
    login.stData.stTroop.vTroop = {{.nID = 1, .nState = TROOP_STATE_MOVE, .nAllTime = 600, .nCurTime = 100}};
    logIn(login);
    net.receive(proto::SCCDData{1, {{{._id = 5, .nCurFinTime = 4, .nAllTime = 100}}}});
    startTimers();
    const double start = gameTime();
    // A stall of 3 s, heard as a quarter second, then a minute in the background, where no frame runs.
    runFrame(3s);
    clock.advance(60s);
    runFrame(1.0 / 60 * 1s);
    // 3 s of stall, 60 s in the background and the last frame, although the updates heard about
    // 0.27 s in all. The countdown had 100 - 4 = 96 s left and the troop 600 - 100 = 500 s.
    const double passed = 63 + 1.0 / 60;
    EXPECT_DOUBLE_EQ(gameTime(), start + passed);
    EXPECT_DOUBLE_EQ(cdMgr().leftTime(5), 96 - passed);
    EXPECT_DOUBLE_EQ(playerinfoMgr().nTroopdata.at(1).leftTime, 500 - passed);
}

TEST_F(TimersTest, TheClockStandsUntilTheServerHasSetIt) {
    playerinfoMgr().update(5s);
    EXPECT_EQ(gameTime(), 0);
}

TEST_F(TimersTest, ACountdownStopsAtItsTotalAndOnlyTheServerEndsIt) {
    logIn();
    net.receive(proto::SCCDData{1, {{{._id = 5, .nCurFinTime = 4, .nAllTime = 10, .nAskedHelp = 1}}}});
    // Keeps the countdown readable after the list has dropped it, which the last check relies on.
    const auto held = cdMgr().find(5);
    playerinfoMgr().update(0.5s);
    EXPECT_EQ(held->nLeftTime, 5.5);

    changeCountdown(5, CD_CHANGE_FINTIME, 20);
    changeCountdown(5, CD_CHANGE_CRUTIME, 12);
    changeCountdown(5, CD_CHANGE_AskedHelpE, 0);
    // No countdown 6 exists, and a change must not create one.
    changeCountdown(6, CD_CHANGE_FINTIME, 99);
    playerinfoMgr().update(1s);
    // The new total of 20 less the new progress of 12 leaves 8, less the second just passed.
    EXPECT_EQ(held->nLeftTime, 7);
    EXPECT_EQ(held->nAskedHelp, 0);

    playerinfoMgr().update(60s);
    EXPECT_THAT(cdMgr().cdList, ElementsAre(Key(5)));
    changeCountdown(5, CD_CHANGE_DEL);
    EXPECT_FALSE(cdMgr().find(5));
    // Progress stopped at the total of 20, although 60 s more had gone by.
    EXPECT_EQ(held->nCurFinTime, 20);
}

TEST_F(TimersTest, AListAddsToTheCountdownsUnlessItIsTheWholeOne) {
    net.receive(proto::SCCDData{1, {{{._id = 1, .nAllTime = 10}, {._id = 2, .nAllTime = 20}}}});
    const auto held = cdMgr().find(2);
    // The leading 1 merges: countdown 1 stays, and 2 is updated in the same object, so held shows
    // 50 - 5 = 45. The leading 0 further down makes the list the whole one, and countdown 1 goes.
    net.receive(proto::SCCDData{1, {{{._id = 2, .nCurFinTime = 5, .nAllTime = 50}}}});
    EXPECT_THAT(cdMgr().cdList, ElementsAre(Key(1), Key(2)));
    EXPECT_EQ(held->nLeftTime, 45);

    net.receive(proto::SCCDData{0, {{{._id = 2, .nAllTime = 8}, {._id = 3}}}});
    EXPECT_THAT(cdMgr().cdList, ElementsAre(Key(2), Key(3)));
    EXPECT_EQ(held->nLeftTime, 8);
}

TEST_F(TimersTest, OnlyTrainingThatTheServerCompletesMovesTheGuideOn) {
    logIn();
    watch(event::PRODUCE_END);
    // nFunPos packs the kind of work times 10000 plus a position, here 28 for the training.
    net.receive(proto::SCCDData{1,
                                {{{._id = 1, .nFunPos = CDFUN_TYPE_TRAIN * 10000 + 28, .nAllTime = 10},
                                  {._id = 2, .nFunPos = CDFUN_TYPE_TECH * 10000, .nAllTime = 10}}}});
    changeCountdown(1, CD_CHANGE_CRUTIME, 9);
    changeCountdown(2, CD_CHANGE_CRUTIME, 10);
    // Takes the training past its total by local time, 9 + 5 against 10, and still no event may
    // come. The research that the server just completed raises none either.
    playerinfoMgr().update(5s);
    EXPECT_TRUE(heard.empty());
    changeCountdown(1, CD_CHANGE_CRUTIME, 10);
    EXPECT_THAT(heard, ElementsAre("PRODUCE_END"));
}

TEST_F(TimersTest, RefreshTimesRunByFractionsAndTakeTheServersWord) {
    auto login = test::plainLogin();
    login.stData.stDaily.nFlushTime = login.stData.stSmShop.nFlushTime = 2;
    login.stData.stNewShop.vPack = {{.sId = "CreditsG0", .nLeftTime = 2}};
    logIn(login);
    for (int frame = 0; frame < 14; ++frame)
        playerinfoMgr().update(0.25s);
    // 14 frames of 0.25 s make 3.5 s, and 2 - 3.5 = -1.5. The daily time runs on below zero, while
    // the shop and the package stop at 0.
    EXPECT_EQ(playerDataMgr().getDailyAwardRefreshLeftTime(), -1.5);
    EXPECT_EQ(playerinfoMgr().smShopFlushTime(), 0);
    EXPECT_EQ(playerinfoMgr().pkgRmbList.at("CreditsG0").nLeftTime, 0);

    change(DAILY_TASK_FLASH_TIME_CHANGE, 0, 100);
    playerinfoMgr().update(0.25s);
    EXPECT_EQ(playerDataMgr().getDailyAwardRefreshLeftTime(), 99.75);
}

TEST(OwnTroop, AsksToBeRedrawnOnceASecondAndWaitsAtItsTotal) {
    OwnTroop troop = OwnTroop::from({.nAllTime = 3, .nCurTime = 1});
    int redraws = 0;
    for (int frame = 0; frame < 20; ++frame) {
        troop.advance(0.25s);
        // Reads the flag and clears it in one go, so that a redraw asked for once is counted once.
        redraws += std::exchange(troop.updateFlag, false);
    }
    // The troop starts at 1 of 3 s, so two whole seconds remain. The other frames of the 5 s find
    // it waiting at its total and ask for nothing.
    EXPECT_EQ(redraws, 2);
    EXPECT_EQ(troop.nCurTime, 3);
    EXPECT_EQ(troop.leftTime, 0);
}

TEST_F(TimersTest, ATroopIsPlacedByItsStateAndProgress) {
    logIn();
    playerinfoMgr().setBasePos(Tile{10, 0}.id());
    const MapProjection map = {.getPositionAt =
                                   [](Tile tile) {
                                       return Vec2{tile.x * 100.0, tile.y * 100.0};
                                   },
                               .screenCenter = {320, 568},
                               .mapScale = 2};
    // The expected points are the tile's corner plus (128, 64): 1128 for the base on tile 10 and
    // 1528 for the target on tile 14. A quarter of the 400 between them is 100, which gives 1228
    // on the way out and 1428 on the way back.
    const auto pointOf = [&](int state, int total) {
        const OwnTroop troop = {.nState = state, .nAllTime = total, .nCurTime = 1, .nTargetPos = Tile{14, 0}.id()};
        return getTroopPostion(troop, map).point;
    };
    EXPECT_EQ(pointOf(TROOP_STATE_MOVE, 4), Vec2(1228, 64));
    EXPECT_EQ(pointOf(TROOP_STATE_BACK, 4), Vec2(1428, 64));
    // A total of 0 gives no progress to divide by, so the troop is placed at its target.
    EXPECT_EQ(pointOf(TROOP_STATE_MOVE, 0), Vec2(1528, 64));
    // A mining troop gives the map offset that brings its target to the screen center: the center
    // less the scale times the point, here (-2736, 440).
    EXPECT_EQ(pointOf(TROOP_STATE_MINE, 4), Vec2(320 - 2 * 1528, 568 - 2 * 64));
    EXPECT_EQ(getLineDataPostion({.nPos1 = Tile{14, 0}.id(), .nAllTime = 0}, map).point, Vec2(1528, 64));
}

} // namespace
} // namespace brim
