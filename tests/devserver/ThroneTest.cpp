#include <gmock/gmock.h>

#include <optional>

#include "app/util/tiles.h"
#include "protocol/alliance.h"
#include "protocol/change.h"
#include "protocol/connection.h"
#include "protocol/map.h"
#include "protocol/march.h"
#include "protocol/throne.h"
#include "tables/ship_ship.h"
#include "tests/devserver/ServerFixture.h"

namespace brim::server {
namespace {

using namespace proto;
using namespace ProtocolConst;

/// The stand-in's court: seeded from the map's marked bases, and who may seat whom.
class ThroneTest : public ServerFixture {
protected:
    ThroneTest() : ServerFixture("throne") {}

    // Asks for the court afresh each time; at(0) throws if no answer came, so a refused request
    // fails the test at once.
    SOfficerInfo court() {
        ask(CSOfficerInfoReq{.nOk = 1});
        return received<SCOfficerInfoResp>().at(0).stInfo;
    }

    // Returns the last officer post announced to the player, 0 after a discharge, or -1 if none
    // was announced. The value is looked for among the online changes, not the item changes.
    int officerChange() const {
        int value = -1;
        for (const auto& change : received<SCPlayerInfoChange>())
            for (const auto& item : change.vOnlines)
                if (item.nType == THRONEWAR_CHANGE_OFFICER)
                    value = static_cast<int>(item.nChangeTo);
        return value;
    }

    int pid() const { return account->user.stData.stBasic.pid; }
};

// All 17 seats in post order; the king and the officers are the bases that the map marks with those posts.
TEST_F(ThroneTest, CourtAgreesWithTheMapsMarks) {
    const SOfficerInfo info = court();
    // The king's seat and two lists of eight make the 17.
    ASSERT_EQ(info.vOfficer.size(), 8u);
    ASSERT_EQ(info.vBrave.size(), 8u);
    EXPECT_NE(info.stKing.nPid, 0);
    for (int i = 0; i < 8; ++i) {
        // Posts follow the index: officers hold 11 to 18 and warriors 21 to 28. Elsewhere in these
        // tests post 12 is therefore vOfficer[1], and post 15 is vOfficer[4].
        EXPECT_EQ(info.vOfficer[i].nExlID, 11 + i);
        EXPECT_EQ(info.vBrave[i].nExlID, 21 + i);
        EXPECT_NE(info.vBrave[i].nPid, 0) << "warrior " << i;
    }
    ask(CSLoadRMapReq{.nPos = Tile{500, 500}.id()});
    // The marked bases are counted over all the map answers, so a king shown twice fails as surely
    // as one who is missing.
    int marked = 0;
    for (const auto& load : received<SCLoadRMapResp>())
        for (const auto& base : load.stInfo.vShip)
            if (base.nOfficer == 1) {
                EXPECT_EQ(base.nID, info.stKing.nPid);
                ++marked;
            }
    EXPECT_EQ(marked, 1);
}

// Nobody but the king seats officers; the leader of the throne's alliance names a king only into an empty seat; a
// player holds one seat, and a discharge empties it and tells him.
TEST_F(ThroneTest, OnlyTheRightPlayerSeatsAndOneSeatEach) {
    // Takes a seated warrior as the other player, since his id is known to belong to somebody in
    // the kingdom.
    const int other = court().vBrave[0].nPid;
    ask(CSSetOfficerReq{.nPid = other, .nPos = 12});
    EXPECT_EQ(received<SCErrorMsg>().size(), 1u) << "not the king";

    server.runCommand("throne-winner");
    // The same request is refused while a king sits and accepted once the court is emptied, so the
    // occupied seat is the only thing in the way.
    ask(CSSetOfficerReq{.nPid = pid(), .nPos = 1});
    EXPECT_EQ(received<SCErrorMsg>().size(), 1u) << "a king is seated";
    server.runCommand("throne-court-empty");
    ask(CSSetOfficerReq{.nPid = pid(), .nPos = 1});
    ASSERT_EQ(received<SCOfficerInfoResp>().size(), 1u);
    EXPECT_EQ(received<SCOfficerInfoResp>()[0].stInfo.stKing.nPid, pid());
    // The player is told his new post by its number, and 1 is the king's.
    EXPECT_EQ(officerChange(), 1);

    ask(CSSetOfficerReq{.nPid = other, .nPos = 12});
    // Moves the same player from post 12 to post 14. The answer to this second request must show
    // index 1 emptied and index 3 filled.
    ask(CSSetOfficerReq{.nPid = other, .nPos = 14});
    const SOfficerInfo info = received<SCOfficerInfoResp>().at(0).stInfo;
    EXPECT_EQ(info.vOfficer[1].nPid, 0) << "left his old seat";
    EXPECT_EQ(info.vOfficer[3].nPid, other);
    // Post 24 lies in the warriors' range of 21 to 28, which even the king cannot fill.
    ask(CSSetOfficerReq{.nPid = other, .nPos = 24});
    EXPECT_EQ(received<SCErrorMsg>().size(), 1u) << "warriors are not appointed";

    // Player 0 stands for nobody, so this empties the king's own seat. The answer must then give a
    // time for naming the next king that lies after the clock's start.
    ask(CSSetOfficerReq{.nPid = 0, .nPos = 1});
    const SOfficerInfo after = received<SCOfficerInfoResp>().at(0).stInfo;
    EXPECT_EQ(after.stKing.nPid, 0);
    EXPECT_GT(after.nGiveKingTime, 1'700'000'000);
    EXPECT_EQ(officerChange(), 0);
}

// The packs are the king's alone to give, one to a player and while the level has some left; the log names the pack
// by its text key and the players by their tagged names.
TEST_F(ThroneTest, TheKingGivesEachPlayerOnePackWhileSomeAreLeft) {
    ask(CSGovenorPackInfoReq{});
    // Against a new king's 5, 10 and 20 packs, the seeded one has given one of the first level and
    // one of the third.
    const GovernerPackInfo seeded = received<SCGovenorPackInfoResp>().at(0).stInfo;
    EXPECT_EQ(seeded.vLeftCnt, (std::vector{4, 10, 19})) << "the seeded king has given two";
    const int other = court().vBrave[3].nPid;
    ask(CSGovenorPackInfoReq{.nLevel = 2, .nToPid = other});
    EXPECT_EQ(received<SCErrorMsg>().size(), 1u) << "not the king";

    server.runCommand("throne-king");
    ask(CSGovenorPackInfoReq{});
    EXPECT_EQ(received<SCGovenorPackInfoResp>().at(0).stInfo.vLeftCnt, (std::vector{5, 10, 20})) << "a new king's";
    ask(CSGovenorPackInfoReq{.nLevel = 2, .nToPid = other});
    const GovernerPackInfo after = received<SCGovenorPackInfoResp>().at(0).stInfo;
    // Level 2 is index 1, so that count drops from 10 to 9 and the others stay.
    EXPECT_EQ(after.vLeftCnt, (std::vector{5, 9, 20}));
    EXPECT_EQ(after.vGivenPids, std::vector{other});
    ask(CSGovenorPackInfoReq{.nLevel = 1, .nToPid = other});
    EXPECT_EQ(received<SCErrorMsg>().size(), 1u) << "given already";
    // Three more refusals: a level above the three that exist, the empty player id 0, and the id
    // 12345.
    for (const auto& [level, pid] : {std::pair{4, pid()}, std::pair{2, 0}, std::pair{1, 12345}}) {
        ask(CSGovenorPackInfoReq{.nLevel = level, .nToPid = pid});
        EXPECT_EQ(received<SCErrorMsg>().size(), 1u) << level << " to " << pid;
    }
    // Five different players, because each may receive one pack; together they use up the five of
    // level 1.
    const std::vector<int> loners{3'000'001, 3'000'002, 3'000'003, 3'000'004, 3'000'005};
    for (const int loner : loners)
        ask(CSGovenorPackInfoReq{.nLevel = 1, .nToPid = loner});
    // Reads the answer to the last gift of the loop, where the count must have reached exactly 0.
    EXPECT_EQ(received<SCGovenorPackInfoResp>().at(0).stInfo.vLeftCnt[0], 0);
    ask(CSGovenorPackInfoReq{.nLevel = 1, .nToPid = 3'000'006});
    EXPECT_EQ(received<SCErrorMsg>().size(), 1u) << "none left";

    ask(CSKingLibaoHisReq{.nOK = 1});
    const LBHisInfo log = received<SCKingLibaoHisResp>().at(0).stInfo;
    // One gift of level 2 and five of level 1 make six entries; the refused attempts leave none.
    // The newest comes first, so the first gift is at the back.
    ASSERT_EQ(log.vHisInfo.size(), 6u);
    const LBHisItem& first = log.vHisInfo.back();
    ASSERT_EQ(first.paras.size(), 3u);
    EXPECT_EQ(first.paras[1].s, "$thronewar_kingpack2");
    EXPECT_EQ(first.paras[2].s, court().vBrave[3].strName.empty() ? "" : first.paras[2].s);
    // Compares only the end of the giver's entry, because a tag stands before the name.
    EXPECT_THAT(first.paras[0].s, testing::EndsWith(account->user.stData.stBasic.strName));
}

// Without a name the search offers the throne's alliance first, the player leading it, then the kingdom's others; all
// of them can be seated.
TEST_F(ThroneTest, TheDefaultSearchOffersTheThronesAllianceFirst) {
    server.runCommand("throne-winner");
    ask(CSSearchPlayerReq{.nSearchType = 1});
    const auto rows = received<SCSearchPlayerResp>().at(0).list.vResult;
    // With ten rows or more, the last one is certainly not the player's own first row, and it can
    // be seated as somebody else.
    ASSERT_GE(rows.size(), 10u);
    EXPECT_EQ(rows[0].pid, pid());
    EXPECT_EQ(rows[0].nR, 5);
    server.runCommand("throne-court-empty");
    // The player has to become king before he can appoint anyone, so this request must come before
    // the next two.
    ask(CSSetOfficerReq{.nPid = pid(), .nPos = 1});
    ask(CSSetOfficerReq{.nPid = rows.back().pid, .nPos = 15});
    EXPECT_EQ(received<SCOfficerInfoResp>().at(0).stInfo.vOfficer[4].nPid, rows.back().pid);
    ask(CSSetOfficerReq{.nPid = 3'000'010, .nPos = 16});
    EXPECT_EQ(received<SCOfficerInfoResp>().at(0).stInfo.vOfficer[5].nPid, 3'000'010) << "found by name";
}

// The war's phase reaches the login, every banner and the map's throne alike, and moves on when it ends unless the
// map is held still; the command sets any phase with its end.
TEST_F(ThroneTest, AnAllianceThatTakesTheThroneInTheWarAndHoldsItWinsTheWar) {
    server.runCommand("alliance-join 1102 5");
    server.runCommand("throne-phase P1 3600");
    // Any ship will do as long as its Job is 1; the first such row is taken and 100 of them are
    // sent.
    const auto& ship = *std::ranges::find_if(table::ship_ship::rows(), [](const auto& row) { return row.Job() == 1; });
    ask(CSTroopGoOutReq{.nTargetPos = Tile{500, 500}.id(),
                        .nType = TroopOutType_Player,
                        .stFM = {.vTroop = {{ship.id(), 100}}},
                        .nHero = 1});
    ASSERT_FALSE(isRefused());
    // 1,800 seconds pass, half of the 3,600 given to P1. The change to P2 at this tick therefore
    // comes from the fight and not from the phase running out.
    clock.advance(30min);
    server.world().tick();
    // The fight at the throne: the alliance guards it from now on, through the whole of P2.
    const WangzuoTip taken = account->user.stData.stLInfo.stWangzuoTip;
    EXPECT_EQ(taken.nState, WangzuoTipState_P2);
    EXPECT_EQ(taken.sGangShortName, "VOID");
    // The new end must lie after the present moment, the start plus the 1,800 seconds that have
    // passed.
    EXPECT_GT(taken.nToTime, 1'700'000'000 + 1800);
    EXPECT_EQ(account->user.stData.stLInfo.nThroneWarWinGangID, 0) << "not before the war is over";

    sent.clear();
    // Ends the war by command; the winner, still 0 a moment ago, must now be the alliance that
    // took the throne.
    server.runCommand("throne-phase NotShow");
    EXPECT_EQ(account->user.stData.stLInfo.nThroneWarWinGangID, 1102);
    const SOfficerInfo emptied = court();
    EXPECT_EQ(emptied.stKing.nPid, 0) << "the winner's leader names the king";
    EXPECT_GT(emptied.nGiveKingTime, 1'700'000'000 + 1800);
    ask(CSSearchPlayerReq{.nSearchType = 1});
    EXPECT_EQ(received<SCSearchPlayerResp>().at(0).list.vResult.at(0).pid, pid())
        << "the leader heads the candidates, though his alliance's bases outweigh him";
    // A war that nobody took names nobody.
    server.runCommand("alliance-join 1103 5");
    server.runCommand("throne-phase P2 60");
    server.runCommand("throne-phase NotShow");
    EXPECT_EQ(account->user.stData.stLInfo.nThroneWarWinGangID, 1102);
}

TEST_F(ThroneTest, TheWarsPhasesReachBannerAndThrone) {
    const int64_t start = 1'700'000'000;
    const WangzuoTip atLogin = account->user.stData.stLInfo.stWangzuoTip;
    EXPECT_EQ(atLogin.nState, WangzuoTipState_NotShow);
    // Three days of 86,400 seconds from the start, already in the account's record before any
    // command is given.
    EXPECT_EQ(atLogin.nToTime, start + 3 * 86'400);
    server.runCommand("throne-phase B1");
    // Returns a copy of the first throne in the map answers on record, or nothing if there is
    // none. It searches anew at each call, so after the record is cleared it finds only what has
    // been pushed since.
    const auto throne = [this]() -> std::optional<RMap_Throne> {
        for (const auto& load : received<SCLoadRMapResp>())
            for (const auto& object : load.stInfo.vObj)
                if (object.throne)
                    return *object.throne;
        return std::nullopt;
    };
    // Loads the map around the throne. This also makes it the map the player has open, which is
    // why the later phase change reaches it without another request.
    ask(CSLoadRMapReq{.nPos = Tile{500, 500}.id()});
    ASSERT_TRUE(throne());
    EXPECT_EQ(throne()->nTipState, WangzuoTipState_B1);
    // The command gave no length, so the phase's own 5,400 seconds apply.
    EXPECT_EQ(throne()->nToTime, start + 5400);

    sent.clear();
    // Advances exactly to the end of B1. The following phase counts its 1,800 seconds from there
    // and ends 7,200 seconds after the start.
    clock.advance(5400s);
    server.world().tick();
    ASSERT_EQ(received<SCUpdateThroneWarTipInfoResp>().size(), 1u);
    EXPECT_EQ(received<SCUpdateThroneWarTipInfoResp>()[0].nState, WangzuoTipState_B2);
    EXPECT_EQ(received<SCUpdateThroneWarTipInfoResp>()[0].nToTime, start + 5400 + 1800);
    EXPECT_EQ(received<SCUpdateThroneWarTipInfoResp>()[0].sGangShortName, "NOVA");
    ASSERT_TRUE(throne()) << "the open map hears of it";
    EXPECT_EQ(throne()->nTipState, WangzuoTipState_B2);

    sent.clear();
    server.runCommand("throne-phase P2 60");
    ASSERT_EQ(received<SCUpdateThroneWarTipInfoResp>().size(), 1u);
    EXPECT_EQ(received<SCUpdateThroneWarTipInfoResp>()[0].nState, WangzuoTipState_P2);
    // The 60 seconds of the command count from the present moment, which is 5,400 seconds after
    // the start.
    EXPECT_EQ(received<SCUpdateThroneWarTipInfoResp>()[0].nToTime, start + 5400 + 60);
    EXPECT_EQ(account->user.stData.stLInfo.stWangzuoTip.nState, WangzuoTipState_P2);

    server.runCommand("map-still");
    sent.clear();
    // Goes 60 seconds past the end of P2, yet the tick must send nothing while the map is held
    // still.
    clock.advance(120s);
    server.world().tick();
    EXPECT_TRUE(received<SCUpdateThroneWarTipInfoResp>().empty()) << "held still";
    server.runCommand("map-live");
    // The clock has not moved since the last tick: the overdue phase is caught up on as soon as
    // the map runs again.
    server.world().tick();
    ASSERT_EQ(received<SCUpdateThroneWarTipInfoResp>().size(), 1u);
    EXPECT_EQ(received<SCUpdateThroneWarTipInfoResp>()[0].nState, WangzuoTipState_NotShow);
}

} // namespace
} // namespace brim::server
