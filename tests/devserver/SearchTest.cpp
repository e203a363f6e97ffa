#include <gmock/gmock.h>

#include "app/util/tiles.h"
#include "devserver/DevServer.h"
#include "protocol/alliance.h"
#include "protocol/connection.h"
#include "protocol/map.h"
#include "protocol/player.h"
#include "tables/map_monster_map_monster.h"
#include "tables/map_resource_data.h"
#include "tests/devserver/ServerFixture.h"
#include "tests/devserver/WorldFixture.h"

namespace brim::server {
namespace {

using namespace proto;
using namespace ProtocolConst;

/// The stand-in finds what the map's search asks for, the guide's nearest point and the alliance's members.
class SearchTest : public WorldFixture {
protected:
    SearchTest() : WorldFixture("search-accounts") {
        world->handle(*account, CSLoadRMapReq{.nPos = home});
        sent.clear();
    }

    int home = account->user.stData.stBasic.nBasePos;
};

/// A `max` account can search from its first login, its VIP status running for a month, and may attack every alien.
class MaxAccountSearchTest : public WorldFixture {
protected:
    MaxAccountSearchTest() : WorldFixture("search-max-accounts", "max") {}
};

TEST_F(MaxAccountSearchTest, ItsVipStatusRunsFromTheFirstLoginAndEveryAlienIsOpen) {
    EXPECT_EQ(account->user.stData.stBasic.nMaxLevelMonsterKilled, 30);
    for (int login = 1; login <= 2; ++login) {
        world->logIn(*account);
        const auto users = take<SCUserData>();
        ASSERT_EQ(users.size(), 1u);
        const int countdown = users[0].stData.stVipInfo.nCDID;
        EXPECT_EQ(std::ranges::count(account->countdowns, "vip", &Countdown::job), 1) << "login " << login;
        const auto& sent = users[0].stCD.vCDs;
        const auto vip = std::ranges::find(sent, countdown, &CDItem::_id);
        ASSERT_NE(vip, sent.end()) << "login " << login;
        EXPECT_EQ(vip->nAllTime, 30 * 24 * 3600);
    }
}

TEST_F(SearchTest, APointOfTheKindIsFoundAtTheHighestLevelAllowed) {
    world->handle(*account, CSSearchResReq{.nResType = GAME_SEARCH_TYPE_GAS, .nMaxLvl = 5});
    const auto answers = take<SCSearchResResp>();
    ASSERT_EQ(answers.size(), 1u);
    const SCSearchResResp& found = answers[0];
    ASSERT_EQ(found.nResType, GAME_SEARCH_TYPE_GAS);
    const auto& row = table::map_resource_data::get(found.stRes.nID);
    EXPECT_EQ(row.mapres_type(), GAME_SEARCH_TYPE_GAS);
    EXPECT_EQ(row.mapres_lv(), 5);
    EXPECT_EQ(found.nLevel, 5);
    EXPECT_TRUE(found.stRes.sName.empty()) << "a point that somebody gathers";
    EXPECT_GT(found.stRes.nPos, 0);
}

TEST_F(SearchTest, AnAlienIsARoamingOneUpToTheLevel) {
    world->handle(*account, CSSearchResReq{.nResType = GAME_SEARCH_TYPE_ALIEN, .nMaxLvl = 10});
    const auto answers = take<SCSearchResResp>();
    ASSERT_EQ(answers.size(), 1u);
    ASSERT_EQ(answers[0].nResType, GAME_SEARCH_TYPE_ALIEN);
    const auto& row = table::map_monster_map_monster::get(answers[0].stMon.nID);
    EXPECT_EQ(row.map_monster_type(), 1);
    EXPECT_LE(row.map_monsterlv(), 10);
}

TEST_F(SearchTest, AKindOrLevelOutsideTheSearchIsRefused) {
    for (const CSSearchResReq& request :
         {CSSearchResReq{.nResType = 6, .nMaxLvl = 3}, CSSearchResReq{.nResType = -1, .nMaxLvl = 3},
          CSSearchResReq{.nResType = GAME_SEARCH_TYPE_GAS, .nMaxLvl = 0}}) {
        world->handle(*account, request);
        EXPECT_EQ(take<SCErrorMsg>().size(), 1u) << request.nResType << " " << request.nMaxLvl;
    }
}

TEST_F(SearchTest, TheGuideGetsNoAlien) {
    world->handle(*account, CSNearMapItemReq{.nMapType = RMAP_ITEM_TYPE_Monster});
    EXPECT_THAT(take<SCNearMapItemResp>(),
                testing::ElementsAre(SCNearMapItemResp{.nMapType = RMAP_ITEM_TYPE_Monster, .nPos = -1}));
}

/// The search on a kingdom that holds only the points that a test puts round the player's base, at 483,520.
class SearchOnAKnownMapTest : public ServerFixture {
protected:
    SearchOnAKnownMapTest() : ServerFixture("search-known-accounts") { server.runCommand("map-clear"); }

    void put(int x, int y, std::string_view json) {
        server.runCommand(fmt::format("map-put point {},{} {}", x, y, json));
    }
};

// Of the points that one may gather, the guide's is the nearest to the base: not one that somebody gathers or an
// alliance holds, a super mine or the wormhole, nearer as they are.
TEST_F(SearchOnAKnownMapTest, TheGuideGetsTheNearestPointThatOneMayGather) {
    ASSERT_EQ(account->user.stData.stBasic.nBasePos, (Tile{483, 520}.id()));
    put(485, 521, R"({"nID": 17, "sName": "Cass", "nState": 1})");
    put(486, 520, R"({"nID": 51})");
    put(484, 523, R"({"nID": 5, "nGangID": 1102})");
    put(487, 521, R"({"nID": 41})");
    put(479, 522, R"({"nID": 9})");
    put(489, 520, R"({"nID": 17})");
    ask(CSNearMapItemReq{.nMapType = RMAP_ITEM_TYPE_Resource});
    EXPECT_THAT(received<SCNearMapItemResp>(),
                testing::ElementsAre(SCNearMapItemResp{.nMapType = RMAP_ITEM_TYPE_Resource, .nPos = 4790522}));
}

// A search for gas up to level 5 finds the nearest free point of level 5, past a nearer one of level 4, one of level
// 6, a gathered one and one of electricity.
TEST_F(SearchOnAKnownMapTest, ASearchFindsTheNearestPointOfTheHighestLevelAllowed) {
    put(484, 521, R"({"nID": 20})");
    put(485, 522, R"({"nID": 22})");
    put(486, 523, R"({"nID": 21, "sName": "Brand7", "nState": 1})");
    put(483, 524, R"({"nID": 13})");
    put(488, 520, R"({"nID": 21})");
    put(476, 520, R"({"nID": 21})");
    ask(CSSearchResReq{.nResType = GAME_SEARCH_TYPE_GAS, .nMaxLvl = 5});
    const auto answers = received<SCSearchResResp>();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].nResType, GAME_SEARCH_TYPE_GAS);
    EXPECT_EQ(answers[0].nLevel, 5);
    EXPECT_EQ(answers[0].stRes.nID, 21);
    EXPECT_EQ(answers[0].stRes.nPos, 4880520);
}

// With nothing that fits, the answer finds nothing.
TEST_F(SearchOnAKnownMapTest, NothingThatFitsFindsNothing) {
    put(484, 521, R"({"nID": 22})");
    put(479, 522, R"({"nID": 9})");
    ask(CSSearchResReq{.nResType = GAME_SEARCH_TYPE_GAS, .nMaxLvl = 5});
    const auto answers = received<SCSearchResResp>();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].nResType, GAME_SEARCH_TYPE_NULL);
}

// Any alliance's members are told, the player among his own, with the bases on the map that fly its colours.
TEST_F(SearchTest, TheMembersOfAnyAllianceAndThePlayerInHisOwn) {
    world->handle(*account, CSGetGangMemReq{.nGangID = 1101});
    auto answers = take<SCGetGangMemResp>();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(std::ranges::count(answers[0].list.vMem, account->user.stData.stBasic.pid, &GangMember::pid), 0);
    world->act(*account, [](Player& player) { player.basic().nGangID = 1101; });
    world->handle(*account, CSGetGangMemReq{.nGangID = 1101});
    answers = take<SCGetGangMemResp>();
    ASSERT_EQ(answers.size(), 1u);
    const auto& members = answers[0].list.vMem;
    ASSERT_GT(members.size(), 1u);
    EXPECT_LE(members.size(), 100u) << "as many as an alliance holds";
    EXPECT_EQ(members[0].pid, account->user.stData.stBasic.pid);
    EXPECT_EQ(members[0].nPos, home);
    EXPECT_EQ(std::ranges::count(members, members[0].pid, &GangMember::pid), 1);
    world->handle(*account, CSGetGangMemReq{.nGangID = 0});
    EXPECT_EQ(take<SCErrorMsg>().size(), 1u);
}

} // namespace
} // namespace brim::server
