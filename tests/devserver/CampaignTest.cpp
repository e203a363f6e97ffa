/*
 * Opens campaign levels in a world of its own and checks the settled result against a battle that
 * the test plays itself. Both fights start from the same level, fleet, unit limit and seed, so
 * they must end alike. Requests go in through handle, the answers gather in sent, and last finds
 * the newest of a kind. The clock stands still throughout, which keeps the seed's time
 * predictable.
 */
#include <gtest/gtest.h>

#include "app/config/GlobalVar.h"
#include "app/config/tables/TableStore.h"
#include "app/rules/battle/formationMgr.h"
#include "devserver/core/World.h"
#include "platform/base/Clock.h"
#include "platform/base/Files.h"
#include "protocol/connection.h"
#include "protocol/json.h"
#include "protocol/pve.h"

namespace brim::server {
namespace {

using namespace proto;

class CampaignTest : public testing::Test, public Owner {
protected:
    CampaignTest() {
        world.emplace(Options{.dataDir = files::writableFolder() / "accounts", .preset = "guided"});
        // The view is turned into JSON and back to make a Message of its own, which sent can keep
        // after the handler has returned.
        world->sending.connect(bind([this](const Account&, MessageView message) {
            sent.push_back(messageFromJson(message.name(), toJson(message)));
        }));
        world->logIn(world->createAccount("phone"));
        sent.clear();
    }

    Account& account() { return *world->findByDevice("phone"); }
    PlayerData& data() { return account().user.stData; }

    /// The last answer of that kind, or null.
    template <class Answer>
    const Answer* last() const {
        // Searches from the newest message back and compares names, so an older answer of the same
        // kind is never returned in place of a later one.
        for (auto message = sent.rbegin(); message != sent.rend(); ++message)
            if (message->name() == Message(Answer{}).name())
                return &message->get<Answer>();
        return nullptr;
    }

    // Members are built in this order, so the clock, language and tables exist before the
    // constructor emplaces the world, and they outlive it at the end.
    ManualClock clock{1'700'000'000s};
    GlobalVar language;
    TableStore tables;
    std::optional<World> world;
    std::vector<Message> sent;
};

// The stand-in fights the level as the phone does, with the seed of the login's time and the fight's number, and
// settles it at once: energy spent, rewards given and the level moved on.
TEST_F(CampaignTest, ALevelIsSettledWithThePhonesVerdictAndAskedForAgain) {
    const Formation fleet{.vTroop = {{.nExlID = 90000001, .nCount = 600}}};
    const int energy = data().stBasic.nTili;
    world->handle(account(), CSOpenDungeonReq{.stFM = fleet, .nDunID = 110102, .nStar = -1});
    const auto* opened = last<SCOpenDungeonResp>();
    ASSERT_NE(opened, nullptr);

    // The last argument of fightSeed is the number of the fight, 1 as this account has fought none
    // before. Another number or time would give another seed, and the two battles could differ.
    battle::formationMgr phone(
        {.levelId = 110102,
         .stFM = fleet,
         .unitLimit = data().stBasic.nFMUnitLimit,
         .seed = battle::fightSeed(110102, fleet, static_cast<int64_t>(clock.wall().count()), 1)});
    phone.playToEnd();
    EXPECT_EQ(opened->stResult.nSrvWin, phone.outcome() ? 1 : 0);
    EXPECT_EQ(opened->stResult.nLoss, phone.lossPercent());
    EXPECT_EQ(opened->stResult.nEnemyNum, phone.enemyNumber());
    EXPECT_EQ(data().stBasic.nTili, energy - 5);
    // The checks below hold only for a won fight, so the fleet has to be strong enough for the
    // level.
    ASSERT_TRUE(phone.outcome());
    EXPECT_FALSE(opened->stResult.stReword.vReward.empty());
    EXPECT_EQ(data().stDun.nCurDunID, 110103);

    // Asking again must return the stored result. They are compared as JSON, which covers all the
    // fields it writes.
    world->handle(account(), CSDunResultReq{.stFM = fleet, .nDunID = 110102, .nStar = -1});
    ASSERT_NE(last<SCDunResultResp>(), nullptr);
    EXPECT_EQ(toJson(last<SCDunResultResp>()->stResult), toJson(opened->stResult));
}

TEST_F(CampaignTest, LockedLevelsShipsAwayAndMissingRunsAreRefused) {
    // Clears first, so an error left by an earlier request cannot count for this one.
    const auto refused = [&](const auto& request) {
        sent.clear();
        world->handle(account(), request);
        return last<SCErrorMsg>() != nullptr;
    };
    const Formation fleet{.vTroop = {{.nExlID = 90000001, .nCount = 10}}};
    // Nothing has been opened yet, so there is no result to give.
    EXPECT_TRUE(refused(CSDunResultReq{.stFM = fleet, .nDunID = 110101, .nStar = -1}));
    EXPECT_TRUE(refused(CSOpenDungeonReq{.stFM = fleet, .nDunID = 110103, .nStar = -1}));
    EXPECT_TRUE(refused(
        CSOpenDungeonReq{.stFM = {.vTroop = {{.nExlID = 90000001, .nCount = 100000}}}, .nDunID = 110101, .nStar = -1}));
    // An energy of 2 is too little for the level, and the refusal must not take it.
    data().stBasic.nTili = 2;
    EXPECT_TRUE(refused(CSOpenDungeonReq{.stFM = fleet, .nDunID = 110101, .nStar = -1}));
    EXPECT_EQ(data().stBasic.nTili, 2);
}

// A refused opening still counts, as the phone counts it, and leaves no result of the fight before it to be asked for.
TEST_F(CampaignTest, ARefusedOpeningForgetsTheLastResultAndCounts) {
    const Formation fleet{.vTroop = {{.nExlID = 90000001, .nCount = 600}}};
    world->handle(account(), CSOpenDungeonReq{.stFM = fleet, .nDunID = 110101, .nStar = -1});
    ASSERT_NE(last<SCOpenDungeonResp>(), nullptr);
    // The number of fights goes into the seed, so a count that differed from the phone's would
    // spoil the next battle's verdict.
    const int fights = account().notes["campaignFights"].asInt();

    // Without energy the same request that just succeeded is refused.
    data().stBasic.nTili = 0;
    sent.clear();
    world->handle(account(), CSOpenDungeonReq{.stFM = fleet, .nDunID = 110101, .nStar = -1});
    ASSERT_NE(last<SCErrorMsg>(), nullptr);
    EXPECT_EQ(last<SCOpenDungeonResp>(), nullptr);
    EXPECT_EQ(account().notes["campaignFights"].asInt(), fights + 1);
    sent.clear();
    world->handle(account(), CSDunResultReq{.stFM = fleet, .nDunID = 110101, .nStar = -1});
    EXPECT_EQ(last<SCDunResultResp>(), nullptr);
    EXPECT_NE(last<SCErrorMsg>(), nullptr);
}

} // namespace
} // namespace brim::server
