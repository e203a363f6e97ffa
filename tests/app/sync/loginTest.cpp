/*
 * Checks what a login makes of the server's record: which data it replaces, what it derives from
 * it, and which requests and events follow. A test edits the login message and sends it with
 * logIn(), some more than once to see what is left of an earlier record. Where a login must start
 * from nothing, managers.reload() comes before it. The last test sends random messages and changes
 * to the same managers and passes if nothing breaks.
 */
#include "app/config/buildingIds.h"
#include "app/data/city/BuildingMgr.h"
#include "app/data/countdown/CdMgr.h"
#include "app/routes/player.h"
#include "app/routes/store.h"
#include "protocol/ProtocolConst.h"
#include "protocol/map.h"
#include "protocol/randomMessage.h"
#include "tables/productid_data.h"
#include "tests/app/support/PlayerRun.h"

namespace brim {
namespace {

using testing::ElementsAre;

struct LoginTest : testing::Test, test::PlayerRun {
    proto::SCUserData login = test::plainLogin();
    proto::PlayerData& data = login.stData;
};

TEST_F(LoginTest, ASecondLoginLeavesNothingOfTheFirst) {
    data.stBasic.country = "??";
    data.stForce.vForce = {{.nExlID = 1, .nAlive = 5}};
    data.stTroop.vTroop = {{.nID = 3, .nAllTime = 10, .nCurTime = 4}};
    data.stTech.vTech = {{101, 2}};
    login.stCD.vCDs = {{._id = 1}};
    logIn(login);
    const PlayerinfoMgr& player = playerinfoMgr();
    EXPECT_EQ(player.basic().country, "US");
    EXPECT_EQ(std::pair(player.maincityPosx, player.maincityPosy), std::pair(169, 174));
    EXPECT_EQ(player.nTroopdata.at(3).leftTime, 6);
    EXPECT_EQ(player.research.units.at(101).nowLevel, 2);

    const size_t listeners = networkManager().listenerCount();
    // The managers are reset before the handlers are registered again, and the login comes last.
    // The equal listener count shows that registering again does not add a second set, which would
    // handle each message twice.
    managers.reload();
    sync.registerEvent();
    logIn();
    EXPECT_EQ(networkManager().listenerCount(), listeners);
    EXPECT_TRUE(player.nForceData.empty() && player.nTroopdata.empty() && cdMgr().cdList.empty());
    // The tech is still listed after the second login, with level 0; at() would throw if it had
    // gone.
    EXPECT_EQ(player.research.units.at(101).nowLevel, 0);
}

TEST_F(LoginTest, ThePowerRankOutlastsARestartButNotAChangeOfAccount) {
    logIn();
    net.receive(proto::SCPowerRankResp{.self_pid = 7, .dest_pid = 7, .rank = 12});
    net.receive(proto::SCPowerRankResp{.self_pid = 7, .dest_pid = 8, .rank = 3});
    EXPECT_EQ(playerinfoMgr().otherPlayerPowerRank.at(8), 3);

    // A new manager shares no members with the one that received the rank, so the 12 must come
    // from a place that outlives a manager. With pid 8 in the record the rank reads 0, as it
    // belonged to pid 7.
    PlayerinfoMgr afterRestart;
    afterRestart.takeRecord(data);
    EXPECT_EQ(afterRestart.nStatPowerRank(), 12);
    data.stBasic.pid = 8;
    afterRestart.takeRecord(data);
    EXPECT_EQ(afterRestart.nStatPowerRank(), 0);
}

TEST_F(LoginTest, RecommendsThePackOfTheLowestPriorityAndLeavesOutUnknownOnes) {
    // The map sorts by priority, so begin() is the lowest positive one and rbegin() the highest.
    // The pack to recommend is put last in the list, behind the highest and an unknown one, so
    // that taking the first would fail.
    std::map<int, std::string> byPriority;
    for (const auto& product : table::productid_data::rows())
        if (product.Prio() > 0)
            byPriority[product.Prio()] = product.id();
    data.stNewShop.vPack = {{byPriority.rbegin()->second}, {"Mystery"}, {byPriority.begin()->second}};
    // Watching has to start before the login here, because the login itself raises the event.
    watch(event::RMBSHOP_TUIJIANID);
    logIn(login);
    EXPECT_EQ(playerinfoMgr().sTuijian(), byPriority.begin()->second);
    EXPECT_EQ(playerinfoMgr().pkgRmbList.size(), 2u);
    EXPECT_EQ(ui.all<route::ServerErrorView>().at(0).text, "not found pkgID = Mystery in excel");
    EXPECT_THAT(heard, ElementsAre("RMBSHOP_TUIJIANID"));
}

TEST_F(LoginTest, AnUpgradeThatCostsItemsHasItsArrowFromTheStart) {
    constexpr int kCannonPart = 14009;
    // Resources and the other buildings are set high, so that the cannon's upgrade is held back by
    // nothing but its items. The items lie outside stData, and the arrow must already take them
    // into account when the login is done.
    data.stResouce.vRes.assign(4, {.nValue = 100'000'000});
    for (auto& building : data.stBuilding.vItem)
        building.nLevel = 20;
    data.stBuilding.vItem[buildingSlot::kFirstCannon].nLevel = 5;
    login.stItem.vItems = {{.nItemID = kCannonPart, .nCnt = 100000}};
    logIn(login);
    EXPECT_TRUE(buildingMgr().getBuildingDataByPos(buildingSlot::kFirstCannon)->canLevelUp);
}

TEST_F(LoginTest, EventsArePublishedOnlyOnceTheGuideIsOver) {
    data.stBasic.nLJCZ_EndTime = 55;
    data.stBasic.nGuideID2 = 1;
    // Keeps the number of building slots but blanks them all.
    data.stBuilding.vItem.assign(data.stBuilding.vItem.size(), {});
    logIn(login);
    EXPECT_FALSE(bindings.find(store::BUY_DIAMOND_REWARD));
    data.stBasic.nGuideID2 = guideConfig::kSequenceCount + 1;
    logIn(login);
    EXPECT_EQ(*bindings.find(store::BUY_DIAMOND_REWARD), 55);
}

TEST_F(LoginTest, AsksForTheGuidesResourcePointOnlyWhileTheGuideRuns) {
    const auto asked = [&](int sequence) {
        // Requests of an earlier login are forgotten first, so the result covers this login alone.
        // The last sequence that still asks is kSequenceCount - 1.
        net.forgetSent();
        data.stBasic.nGuideID2 = sequence;
        logIn(login);
        return net.sent<proto::CSNearMapItemReq>();
    };
    const auto atMapGuide = asked(guideViewConst::MapGuide);
    ASSERT_EQ(atMapGuide.size(), 1u);
    EXPECT_EQ(atMapGuide[0].nMapType, ProtocolConst::RMAP_ITEM_TYPE_Resource);
    EXPECT_EQ(asked(guideConfig::kSequenceCount - 1).size(), 1u);
    EXPECT_TRUE(asked(guideConfig::kSequenceCount).empty());
    EXPECT_TRUE(asked(guideConfig::kSequenceCount + 1).empty());
}

/// The sanitizers are the judge here, and any exception that a handler lets out fails the test too.
TEST_F(LoginTest, SurvivesWhateverTheServerSends) {
    // Holds every number from 0 up to and including the named code, so that random fields often
    // hit real codes and IDs. The fixed seed repeats the same run, which makes a failure
    // reproducible.
    std::vector<int> likelyNumbers(ProtocolConst::GB_GangMine_nSyncTime + 1);
    std::iota(likelyNumbers.begin(), likelyNumbers.end(), 0);
    Random random(4);
    const auto receive = [&](const proto::Type& type) {
        networkManager().dispatchEvent(proto::randomMessage(type, random, likelyNumbers));
    };
    for (int round = 0; round < 30; ++round) {
        // The first round comes before any record.
        for (const proto::Type* type : proto::Protocol::messages())
            receive(*type);
        managers.reload();
        // Even rounds log in with a random record and odd ones with a plain record, so messages
        // meet both odd and ordinary data.
        logIn(round % 2 ? test::plainLogin()
                        : proto::randomMessage(proto::SCUserData::kType, random).get<proto::SCUserData>());
        for (const int code : likelyNumbers)
            if (random.chance(0.3))
                change(code, random.chance(0.9) ? random.between(-1, 55) : static_cast<int>(random.next()),
                       random.chance(0.7) ? random.between(-1, 31) : static_cast<int>(random.next()));
        for (int i = 0; i < 50; ++i)
            receive(proto::SCPlayerInfoChange::kType);
        // Lets a second pass, so that the timers run on the random data too.
        playerinfoMgr().update(1s);
    }
}

} // namespace
} // namespace brim
