/*
 * Starts an alliance's siege and follows it through waves, damage totals and rankings. Console
 * commands set the alliance rank and the state of activity 100, and requests then show what the
 * server allows. Waves come from moving the manual clock and ticking the world. Both helpers go
 * through ask() and so replace the captured messages.
 */
#include <gmock/gmock.h>

#include "protocol/activity.h"
#include "protocol/alliance.h"
#include "protocol/connection.h"
#include "protocol/mail.h"
#include "tests/devserver/ServerFixture.h"

namespace brim::server {
namespace {

using namespace proto;
using namespace ProtocolConst;

/// The stand-in's alien siege: who may start it and when, its waves, and the rankings of past sieges.
class SiegeTest : public ServerFixture {
protected:
    SiegeTest() : ServerFixture("siege") {}

    // Success takes exactly one answer and no error. The messages stay captured afterwards, so a
    // test can still read the answer.
    bool opens() {
        ask(CSOpenActivtyReq{.nID = 1});
        return received<SCOpenActivtyResp>().size() == 1 && received<SCErrorMsg>().empty();
    }

    // Asking empties the capture, so anything a test wants from earlier messages must be copied
    // out before this call. Without an answer it records a failure and returns an empty record,
    // not an element that does not exist.
    SCAliensInvadeInfoResp info() {
        ask(CSAliensInvadeInfoReq{.nOk = 1});
        const auto answers = received<SCAliensInvadeInfoResp>();
        EXPECT_EQ(answers.size(), 1u);
        return answers.empty() ? SCAliensInvadeInfoResp{} : answers[0];
    }
};

TEST_F(SiegeTest, OnlyAnOfficerOfRankFourStartsItOnceAndOnlyWhileItRuns) {
    EXPECT_FALSE(opens()) << "without an alliance";
    server.runCommand("alliance-join 1101 3");
    EXPECT_FALSE(opens()) << "at rank 3";
    server.runCommand("activity 100 upcoming 2h");
    // The rank now suffices, so the refusal below is down to the activity, still two hours from
    // its run.
    server.runCommand("alliance-join 1101 4");
    EXPECT_FALSE(opens()) << "before its run";
    server.runCommand("activity 100 running 20h");
    EXPECT_EQ(info().nOpened, 0);
    ASSERT_TRUE(opens());
    EXPECT_EQ(received<SCOpenActivtyResp>()[0].nOK, 1);
    EXPECT_EQ(info().nOpened, 1);
    EXPECT_FALSE(opens()) << "a second time";
    ask(CSOpenActivtyReq{.nID = 2});
    EXPECT_EQ(received<SCErrorMsg>().size(), 1u);
}

TEST_F(SiegeTest, EachWaveAddsDamageAndComesAsAnAlienInvasionMail) {
    server.runCommand("alliance-join 1101 5");
    server.runCommand("activity 100 running 20h");
    ASSERT_TRUE(opens());
    // Drops the messages of the opening, so the mail counted below is the wave's own.
    sent.clear();
    clock.advance(5min);
    server.world().tick();
    const auto mails = received<SCGetEmailListResp>();
    ASSERT_EQ(mails.size(), 1u);
    ASSERT_EQ(mails[0].stList.vEmail.size(), 1u);
    EXPECT_EQ(mails[0].stList.vEmail[0].nType, EMAIL_TYPE_AlienInvade);
    // The mail's text is itself JSON; text that does not parse becomes an empty Json, and the
    // comparisons below fail.
    const Json report = Json::parse(mails[0].stList.vEmail[0].text).value_or(Json());
    EXPECT_EQ(report["MonsterID"].asInt(), 20001);
    const auto first = info();
    // After a single wave the player's total equals that wave's points, so it started from zero.
    EXPECT_EQ(first.nPlayerDmg, report["nPoints"].asInt());
    EXPECT_GT(first.nGangDmg, first.nPlayerDmg);

    clock.advance(5min);
    server.world().tick();
    EXPECT_GT(info().nPlayerDmg, first.nPlayerDmg);
    // The command sets the totals and does not add to them: after two waves they read exactly 2000
    // and 800000.
    server.runCommand("siege-damage 2000 800000");
    EXPECT_EQ(info().nPlayerDmg, 2000);
    EXPECT_EQ(info().nGangDmg, 800000);
}

TEST_F(SiegeTest, ANewRunStartsAfreshAndTheRankingsHoldThreePastSieges) {
    server.runCommand("alliance-join 1101 4");
    server.runCommand("activity 100 running 20h");
    ASSERT_TRUE(opens());
    // Setting the activity running again counts as a new run, even though the old one had not
    // ended, and nOpened falls back to 0.
    server.runCommand("activity 100 running 44h");
    EXPECT_EQ(info().nOpened, 0);

    for (const int kind : {ALIEN_INVADE_PLAYER_RANK, ALIEN_INVADE_GANG_RANK}) {
        ask(CSAliensInvadeRankListReq{.nType = kind});
        const auto answers = received<SCAliensInvadeRankListResp>();
        ASSERT_EQ(answers.size(), 1u);
        ASSERT_GE(answers[0].vList.size(), 3u);
        for (const SActivityRankList& list : answers[0].vList) {
            EXPECT_GE(list.vRankList.size(), 10u);
            EXPECT_LE(list.vRankList.size(), 100u);
        }
        // nPid holds an alliance's ID on the alliance ranking and a player's on the other, so the
        // row to look for depends on the kind.
        const int own = kind == ALIEN_INVADE_GANG_RANK ? 1101 : account->pid();
        EXPECT_TRUE(std::ranges::any_of(answers[0].vList.front().vRankList,
                                        [own](const SActivityRankItem& entry) { return entry.nPid == own; }));
    }
}

} // namespace
} // namespace brim::server
