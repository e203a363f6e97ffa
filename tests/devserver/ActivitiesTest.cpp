/*
 * Drives the activity calendar of the development server through its protocol: requests go out
 * with ask, answers and notices come back through received. Time moves only when a test advances
 * the clock, and a tick then lets the server act on it. Console commands force single rows into a
 * state, and points are earned either directly or by finishing a building.
 */
#include <gmock/gmock.h>

#include "devserver/features/activities.h"
#include "protocol/activity.h"
#include "protocol/change.h"
#include "protocol/city.h"
#include "protocol/connection.h"
#include "protocol/json.h"
#include "tests/devserver/ServerFixture.h"

namespace brim::server {
namespace {

using namespace proto;
using namespace ProtocolConst;

/// The stand-in's calendar of activities, its points and ranks.
class ActivitiesTest : public ServerFixture {
protected:
    ActivitiesTest() : ServerFixture("activities") {}

    std::vector<GActivtyItem> list() {
        ask(CSGetGActivtyInfoReq{.nOk = 1});
        const auto answers = received<SCGetGActivtyInfoResp>();
        EXPECT_EQ(answers.size(), 1u);
        // A missing answer is already reported above; the empty list keeps the test from reading
        // past the end.
        return answers.empty() ? std::vector<GActivtyItem>{} : answers[0].gactivtyInfo.vGActivty;
    }

    GActivtyItem row(int id) {
        const auto rows = list();
        // Searches a fresh list on each call, so the result shows the state at that moment;
        // compare it with an earlier copy to see a change.
        const auto found = std::ranges::find(rows, id, &GActivtyItem::nExcelId);
        EXPECT_NE(found, rows.end()) << id;
        return found == rows.end() ? GActivtyItem{} : *found;
    }

    GActivtyDetailInfo detail(int id) {
        // Always asks as the player himself, because the server refuses details for another pid.
        ask(CSGetGActivtyDetailInfoReq{.nExcelID = id, .nPid = account->user.stData.stBasic.pid});
        const auto answers = received<SCGetGActivtyDetailInfoResp>();
        EXPECT_EQ(answers.size(), 1u);
        return answers.empty() ? GActivtyDetailInfo{} : answers[0].gactivtyDetailInfo;
    }

    int now() const { return static_cast<int>(clock.wall().count()); }
};

TEST_F(ActivitiesTest, TheCalendarListsRunningAndComingRowsWithTheirTimesAhead) {
    const auto rows = list();
    ASSERT_EQ(rows.size(), 15u);
    EXPECT_EQ(rows.front().nExcelId, 900);
    for (const GActivtyItem& item : rows) {
        // A running row must end in the future and a waiting one must start in the future, so
        // neither shows a time already passed.
        EXPECT_GT(item.nState == 1 ? item.nEndTime : item.nNextTime, now()) << item.nExcelId;
        const bool isPoints = (item.nExcelId >= 200 && item.nExcelId <= 207) || item.nExcelId == 300;
        EXPECT_EQ(item.nType, isPoints ? 1 : 0) << item.nExcelId;
    }
    EXPECT_EQ(row(203).nState, 1);
    EXPECT_EQ(row(202).nState, 0);
    EXPECT_EQ(row(100).nState, 1);
    EXPECT_EQ(row(802).nState, 1);
}

TEST_F(ActivitiesTest, ARunThatEndsWaitsForItsNextCycleAndTheCityIsTold) {
    const GActivtyItem phase = row(203);
    // Drops the answer to the list request, so that only what the tick sends is read below.
    sent.clear();
    // Moves exactly to the end, which already counts as over.
    clock.advance(Seconds(phase.nEndTime - now()));
    server.world().tick();
    const auto notices = received<SCOpenedActivityInfo>();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_NE(notices[0].nID, 203);
    const GActivtyItem after = row(203);
    EXPECT_EQ(after.nState, 0);
    // The run lasts one day, so its end less 24 hours is its start, and the next start comes two
    // weeks after that.
    EXPECT_EQ(after.nNextTime, phase.nEndTime - 24 * 3600 + 2 * 7 * 24 * 3600);
    EXPECT_EQ(row(204).nState, 1);
}

TEST_F(ActivitiesTest, ACommandPutsARowInThePastWhereItStays) {
    server.runCommand("activity 202 running -10");
    clock.advance(60s);
    server.world().tick();
    const GActivtyItem held = row(202);
    EXPECT_EQ(held.nState, 1);
    // The end was put 10 seconds back and 60 more have passed, hence 70. The tick must not replace
    // a state set by command with the calendar's.
    EXPECT_EQ(held.nEndTime, now() - 70);
    server.runCommand("activity 202 upcoming 2h");
    EXPECT_EQ(row(202).nNextTime, now() + 7200);
    EXPECT_FALSE(isActivityRunning(server.world(), 202));
}

TEST_F(ActivitiesTest, PointsEarnedInAPhaseCountForItsMainAndRankAmongTheAccounts) {
    const GActivtyDetailInfo none = detail(203);
    EXPECT_EQ(none.nPoint, 0);
    // Without points there is no rank, which is sent as -1.
    EXPECT_EQ(none.nCurrentRank, -1);
    EXPECT_EQ(none.nOverallRank, -1);
    EXPECT_EQ(none.nBaseLevel, 15);

    sent.clear();
    // The rule number begins with its phase, 203, and 40 units bring 8000 points, 200 for each.
    server.world().act(*account, [](Player& player) { earnActivityPoints(player, 20305, 40); });
    const auto changes = received<SCPlayerInfoChange>();
    ASSERT_EQ(changes.size(), 1u);
    std::map<int, int> gained;
    for (const ItemChangeItem& item : changes[0].vItems)
        if (item.nType == ActivityScoreChange)
            gained[static_cast<int>(item.nID)] = static_cast<int>(item.nChangeTo);
    // The change names only the phase, although the main activity 200 gains the same 8000, as its
    // detail shows below.
    EXPECT_EQ(gained, (std::map<int, int>{{203, 8000}}));

    const GActivtyDetailInfo some = detail(203);
    EXPECT_EQ(some.nPoint, 8000);
    EXPECT_EQ(some.nCurrentRank, 1);
    EXPECT_EQ(some.nOverallRank, 1);
    EXPECT_EQ(detail(200).nPoint, 8000);

    // A rule of a phase that does not run counts nothing.
    server.world().act(*account, [](Player& player) { earnActivityPoints(player, 20201, 3); });
    EXPECT_EQ(detail(202).nPoint, 0);
}

TEST_F(ActivitiesTest, AnUpgradeCountsThePowerItBringsInTheRunningPowerTrials) {
    // Both rows are forced to run, as the calendar has 204 waiting while 203 is running.
    server.runCommand("activity 204 running 2d");
    server.runCommand("activity 300 running 2d");
    constexpr int kCrystalMine = 1;
    ask(CSBudLevelUpReq{kCrystalMine});
    const auto countdowns = received<SCCDData>();
    ASSERT_EQ(countdowns.size(), 1u);
    sent.clear();
    // Skips the whole building time that the server announced, so the test does not depend on the
    // table's duration.
    clock.advance(Seconds(countdowns[0].stCD.vCDs.at(0).nAllTime));
    server.world().tick();
    const auto levelled = received<SCOnBuildingLeveup>();
    ASSERT_EQ(levelled.size(), 1u);
    const int power = levelled[0].nAddFP;
    // Without this, a gain of zero would let the comparisons below pass with no points counted.
    ASSERT_GT(power, 0);
    // Six points for each point of power from buildings, in the trial, its main activity and the contest.
    EXPECT_EQ(detail(204).nPoint, 6 * power);
    EXPECT_EQ(detail(200).nPoint, 6 * power);
    EXPECT_EQ(detail(300).nPoint, 6 * power);
    // 203 is running too but counts other things, so power must leave it at 0.
    EXPECT_EQ(detail(203).nPoint, 0);
}

TEST_F(ActivitiesTest, TheDetailIsOnlyForTheAskingPlayerAndAPointsActivity) {
    ask(CSGetGActivtyDetailInfoReq{.nExcelID = 203, .nPid = account->user.stData.stBasic.pid + 1});
    EXPECT_EQ(received<SCErrorMsg>().size(), 1u);
    // The pid is right this time, so the refusal comes from activity 100, which has no points.
    ask(CSGetGActivtyDetailInfoReq{.nExcelID = 100, .nPid = account->user.stData.stBasic.pid});
    EXPECT_EQ(received<SCErrorMsg>().size(), 1u);
}

} // namespace
} // namespace brim::server
