/*
 * Sends requests to move the player's base within its kingdom or to another, and checks the
 * answers, the new position and what was paid. The fixture opens the map once and forgets the
 * answers, so a test starts with an empty list of received messages. Refused moves must give one
 * error and change nothing. Tests that send several requests clear the list between them where
 * they count answers, since it keeps growing otherwise.
 */
#include <gmock/gmock.h>

#include "app/rules/placement.h"
#include "protocol/connection.h"
#include "protocol/map.h"
#include "tests/devserver/WorldFixture.h"

namespace brim::server {
namespace {

using namespace proto;
using namespace ProtocolConst;

/// The stand-in moves the base as the client's placement rules allow, paying with the item or in credits.
class MoveCityTest : public WorldFixture {
protected:
    // home is set by its initializer before this body runs, and the base class has made the
    // account before that.
    MoveCityTest() : WorldFixture("move-accounts") {
        // The kingdom is seeded when a map first opens.
        world->handle(*account, CSLoadRMapReq{.nPos = home});
        sent.clear();
    }

    // Asks the world for the player's stock, so that a test can compare it before and after a
    // payment.
    int count(int item) {
        int found = 0;
        world->act(*account, [&](Player& player) { found = player.countOf(item); });
        return found;
    }

    int home = account->user.stData.stBasic.nBasePos;
};

TEST_F(MoveCityTest, TheBaseMovesOntoFreeTilesAndDepartsAndArrives) {
    const int items = count(rules::kRelocationItem);
    ASSERT_GT(items, 0);
    const int to = home + Tile::kIdsPerX; // one tile over, onto its own ground
    world->handle(*account, CSMoveCityReq{.nPos = to, .nType = MOVECITYTYPE_NORMAL});
    EXPECT_THAT(received<SCMoveCityResp>(), testing::ElementsAre(SCMoveCityResp{.nOK = 1, .nPos = to}));
    ASSERT_EQ(received<SCRMapDelete>().size(), 1u);
    // The old base is taken off the map by its tile id, in the same list that removed aliens use.
    EXPECT_EQ(received<SCRMapDelete>()[0].vMon.at(0).nDelID, home);
    const auto arrivals = received<SCLoadRMapResp>();
    ASSERT_EQ(arrivals.size(), 1u);
    EXPECT_EQ(arrivals[0].nDataType, 3);
    EXPECT_EQ(arrivals[0].stInfo.vShip.at(0).nPos, to);
    EXPECT_EQ(account->user.stData.stBasic.nBasePos, to);
    EXPECT_EQ(count(rules::kRelocationItem), items - 1);
}

TEST_F(MoveCityTest, WithoutTheItemTheMoveCostsCredits) {
    const int items = count(rules::kRelocationItem);
    // Pays away the whole stock first, so that credits are the only means left.
    world->act(*account, [&](Player& player) { player.pay(rules::kRelocationItem, items); });
    sent.clear();
    const int64_t credits = account->user.stData.stBasic.nRMB;
    world->handle(*account, CSMoveCityReq{.nPos = home + Tile::kIdsPerX, .nType = MOVECITYTYPE_NORMAL});
    EXPECT_EQ(received<SCMoveCityResp>().size(), 1u);
    EXPECT_EQ(account->user.stData.stBasic.nRMB, credits - 2000);
}

TEST_F(MoveCityTest, AMoveOntoTakenGroundOrOffTheMapIsRefused) {
    const int refused[] = {
        Tile{500, 501}.id(), // the throne
        Tile{0, 501}.id(),   // its left tiles would be off the map
        Tile{500, 1001}.id(),
    };
    for (const int pos : refused) {
        // Each position is judged by itself: one error and no move, whatever the one before it
        // brought.
        sent.clear();
        world->handle(*account, CSMoveCityReq{.nPos = pos, .nType = MOVECITYTYPE_NORMAL});
        EXPECT_EQ(received<SCErrorMsg>().size(), 1u) << pos;
        EXPECT_TRUE(received<SCMoveCityResp>().empty());
    }
    EXPECT_EQ(account->user.stData.stBasic.nBasePos, home);
}

TEST_F(MoveCityTest, AVisitShowsThatKingdomsMapUntilTheNextAndAnUnknownKingdomGetsOnlyAnError) {
    world->handle(*account, CSEnterServerReq{.nID = 99});
    EXPECT_EQ(received<SCErrorMsg>().size(), 1u);
    EXPECT_TRUE(received<SCEnterServerResp>().empty());

    world->handle(*account, CSEnterServerReq{.nID = 2});
    EXPECT_EQ(received<SCEnterServerResp>().size(), 1u);
    world->handle(*account, CSLoadRMapReq{.nPos = Tile{500, 500}.id()});
    world->handle(*account, CSEnterServerReq{.nID = 1});
    world->handle(*account, CSLoadRMapReq{.nPos = Tile{500, 500}.id()});
    // In the order of the visits. The foreign map names its server, while the player's own kingdom
    // answers with 0.
    const auto answers = received<SCLoadRMapResp>();
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[0].stSrv.nSrvID, 2);
    EXPECT_TRUE(answers[0].stSrv.stGang.has_value());
    EXPECT_EQ(answers[1].stSrv.nSrvID, 0);
}

TEST_F(MoveCityTest, AnImmigrantNeedsHisPermitsAndHisStockWithinTheCapsAndLogsInAgainAbroad) {
    const int to = Tile{300, 301}.id();
    world->act(*account, [](Player& player) {
        // Tops the stock up to five: with 2 at hand it grants 3. The count at the end relies on
        // it.
        player.grant(rules::kImmigrationItem, 5 - player.countOf(rules::kImmigrationItem));
        // Far above what may be taken along, so the first request must fail for the stock alone.
        // The same request passes below, once the gas is 0.
        player.data().stResouce.vRes.at(GAME_RESOURCE_TYPE_GAS).nValue = 999'999'999;
    });
    world->handle(*account, CSImmigrantCostReq{.nSrvID = 2});
    const auto costs = received<SCImmigrantCostResp>();
    ASSERT_EQ(costs.size(), 1u);
    EXPECT_EQ(costs[0].nItemID, rules::kImmigrationItem);
    EXPECT_EQ(costs[0].vResMaxReserve.size(), 4u);

    sent.clear();
    world->handle(*account, CSMoveCityReq{.nPos = to, .nType = MOVECITYTYPE_Immigrant, .nToSrvID = 2});
    EXPECT_EQ(received<SCErrorMsg>().size(), 1u);
    EXPECT_TRUE(received<SCReLogin>().empty());

    world->act(*account, [](Player& player) { player.data().stResouce.vRes.at(GAME_RESOURCE_TYPE_GAS).nValue = 0; });
    sent.clear();
    world->handle(*account, CSMoveCityReq{.nPos = to, .nType = MOVECITYTYPE_Immigrant, .nToSrvID = 2});
    EXPECT_THAT(received<SCReLogin>(), testing::ElementsAre(SCReLogin{.nType = RELOGINTYPE_MOVECITY2}));
    EXPECT_EQ(account->user.stData.stBasic.nBasePos, to);
    // The price is the one quoted beforehand: if the answer named 2, 3 of the five permits are
    // left.
    EXPECT_EQ(count(rules::kImmigrationItem), 5 - costs[0].nNeedCnt);
    world->handle(*account, CSServerListReq{.nOK = 1});
    EXPECT_EQ(received<SCServerListResp>().at(0).stList.nMyID, 2);
}

} // namespace
} // namespace brim::server
