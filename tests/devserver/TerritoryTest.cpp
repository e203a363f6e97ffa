/*
 * Places alliance buildings on the map through requests and commands and checks who is refused,
 * what is pushed and what the next one costs. One fixture clears the map first so that a test
 * builds its own territory, while the other keeps the seeded kingdom and reads the territory at
 * login. Rank and points are set by command before a request, so a refusal can be traced to the
 * single value that differs.
 */
#include <gmock/gmock.h>

#include "app/rules/territory.h"
#include "app/util/tiles.h"
#include "protocol/change.h"
#include "protocol/connection.h"
#include "protocol/territory.h"
#include "tests/devserver/ServerFixture.h"

namespace brim::server {
namespace {

using namespace proto;
using namespace ProtocolConst;

constexpr int kAlliance = 1101;
/// The castle's tile beside its anchor at 492,524, as the map's placement sends it, and a flag's beside it.
const int kCastle = Tile{492, 525}.id();
// Six tiles from the castle's tile along the first coordinate, in the same row.
const int kFlag = Tile{498, 525}.id();

/// The stand-in's alliance buildings: who may place them at what price, and the territory's super mines.
class TerritoryTest : public ServerFixture {
protected:
    // The command runs for every test of this fixture, because the test framework constructs the
    // fixture anew for each one.
    TerritoryTest() : ServerFixture("territory") { server.runCommand("map-clear"); }

    // Sets both rank and points, so a test can call it again to change either one between two
    // requests.
    void joinAt(int rank, int points) {
        server.runCommand(fmt::format("alliance-join {} {}", kAlliance, rank));
        server.runCommand(fmt::format("alliance-points {}", points));
    }
};

TEST_F(TerritoryTest, TheCastleTakesTheLeaderAndItsPriceAFlagPaidInCreditsAnyRank) {
    // Full price but rank 4, then rank 5 with one point too few: each refusal has a single cause,
    // and 400,000 points at rank 5 is the exact limit that passes.
    joinAt(4, 400'000);
    ask(CSAddMapObjReq{.nPos = kCastle, .bUseRMB = 0, .nType = RMAP_ITEM_TYPE_Castle});
    EXPECT_TRUE(isRefused()) << "an R4";
    joinAt(5, 399'999);
    ask(CSAddMapObjReq{.nPos = kCastle, .bUseRMB = 0, .nType = RMAP_ITEM_TYPE_Castle});
    EXPECT_TRUE(isRefused()) << "a point short";

    joinAt(5, 400'000);
    ask(CSAddMapObjReq{.nPos = kCastle, .bUseRMB = 0, .nType = RMAP_ITEM_TYPE_Castle});
    ASSERT_FALSE(isRefused());
    EXPECT_EQ(received<SCAddMapObjResp>().at(0).nOK, 1);
    const auto castle = received<SCAddGangBdItem>().at(0).stAdd;
    EXPECT_EQ(castle.nExlID, rules::kCastleBuilding);
    EXPECT_EQ(castle.stBasic.nPos, kCastle);
    EXPECT_FALSE(received<SCUpdateGangMapObj>().empty());

    joinAt(3, 400'000);
    ask(CSAddMapObjReq{.nPos = kFlag, .bUseRMB = 0, .nType = RMAP_ITEM_TYPE_Flag});
    EXPECT_TRUE(isRefused()) << "an R3 paying with points";
    // The same player, tile and kind of building as in the refused request; only the payment in
    // credits differs.
    ask(CSAddMapObjReq{.nPos = kFlag, .bUseRMB = 1, .nType = RMAP_ITEM_TYPE_Flag});
    ASSERT_FALSE(isRefused());
    EXPECT_EQ(received<SCUpdateGangFlagPhb>().at(0).stUpdate.nCur, 1);
    // The next flag costs more.
    const auto next = rules::nextFlagPrice(1);
    EXPECT_EQ(account->user.stData.stLInfo.nFlagCst_JF, next.points);
    EXPECT_EQ(account->user.stData.stLInfo.nFlagCst_RMB, next.credits);
}

/// The kingdom as it was seeded, where each of the six alliances holds a castle with its flags.
class SeededTerritoryTest : public ServerFixture {
protected:
    // The map is not cleared here, as the seeded castles and flags are what the test reads.
    SeededTerritoryTest() : ServerFixture("territory-seeded") {}
};

TEST_F(SeededTerritoryTest, AnAllianceHoldsTheCastleAndFlagsThatTheMapShowsInItsName) {
    server.runCommand(fmt::format("alliance-join {} 4", kAlliance));
    // Leaves only the login's messages, so the first territory push is the one the login sends.
    sent.clear();
    server.world().logIn(*account);
    const GangBuilding territory = received<SCPushGangBd>().at(0).stBd;
    const GangBDItem& castle = territory.stList.vBd.at(0);
    EXPECT_EQ(castle.nExlID, rules::kCastleBuilding);
    EXPECT_GT(castle.stBasic.nPos, 0) << "the castle stands";
    EXPECT_EQ(castle.stBasic.nMaxDur, 10'000);
    // Two flags but a single row in the list below: it counts flags by the player who placed them,
    // here one player with 2.
    EXPECT_EQ(territory.stPhb.nCur, 2);
    ASSERT_EQ(territory.stPhb.stPhb.vFlag.size(), 1u);
    EXPECT_EQ(territory.stPhb.stPhb.vFlag[0].strName, "Kestrel") << "the leader placed them";
    EXPECT_EQ(territory.stPhb.stPhb.vFlag[0].nCnt, 2);
    // The worn flag is in the building status, and the kept buildings follow what the alliance does from here.
    ASSERT_EQ(territory.stStatus.vStatus.size(), 1u);
    EXPECT_EQ(territory.stStatus.vStatus[0].nCurDur, 2'600);
    EXPECT_EQ(territory.stStatus.vStatus[0].nType, RMAP_ITEM_TYPE_Flag);
}

TEST_F(TerritoryTest, ASuperMinesDetailNamesItsOwnersAndTaxAndNobodyGathersYet) {
    joinAt(5, 0);
    // The castle comes by command because the player has joined with 0 points and could not pay
    // for it by request.
    server.runCommand("territory-build castle 492,524");
    sent.clear();
    server.runCommand("territory-mines 2");
    const auto mines = received<SCAddGangBdMine>();
    ASSERT_EQ(mines.size(), 2u);
    const EliteMineItem mine = mines[0].stAdd;

    ask(CSEliteMineDetailReq{.nPos = mine.nPos});
    const EliteMineDetail detail = received<SCEliteMineDetailResp>().at(0).stInfo;
    // The detail must agree with the mine as it was pushed, so its reserve is compared with that
    // push and not with a constant.
    EXPECT_EQ(detail.nReserve, mine.nCurRes);
    EXPECT_EQ(detail.nTax, 1250);
    EXPECT_EQ(detail.nFinTime, 0) << "nobody drains it";
    ASSERT_EQ(detail.stOwner.vOwner.size(), 1u);
    EXPECT_EQ(detail.stOwner.vOwner[0].nGangID, kAlliance);
    EXPECT_TRUE(detail.stMiner.vOwner.empty());

    // A tile without a super mine is refused instead of being answered with an empty detail.
    ask(CSEliteMineDetailReq{.nPos = Tile{10, 10}.id()});
    EXPECT_TRUE(isRefused()) << "no super mine there";
}

TEST_F(TerritoryTest, TheTerritoryScreensRefreshRaisesTheMinesChangeItems) {
    joinAt(5, 0);
    server.runCommand("territory-build castle 492,524");
    server.runCommand("territory-mines 3");
    ask(CSFlsEliteMineReq{.nOk = 1});
    EXPECT_EQ(received<SCAddGangBdMine>().size(), 3u);
    // Counts over all change messages, so it does not matter whether the three items arrive
    // together or apart: one for each mine.
    int counts = 0;
    for (const auto& change : received<SCPlayerInfoChange>())
        for (const auto& item : change.vItems)
            counts += item.nType == GB_GangMine_PlayerCnt ? 1 : 0;
    EXPECT_EQ(counts, 3);
}

} // namespace
} // namespace brim::server
