#include <gtest/gtest.h>

#include "app/data/guide/GuideNetData.h"
#include "app/rules/battle/formationMgr.h"
#include "protocol/change.h"
#include "protocol/pve.h"
#include "tests/app/support/PlayerRun.h"

namespace brim {
namespace {

constexpr int kFirstLevel = 110101;

/// The guide's first fight as the guide's own records set it up: the ships that the factory hands over, the canned
/// record's unit limit and battle buffs, and its login clock.
class GuideFightTest : public testing::Test, public test::PlayerRun {
protected:
    GuideFightTest() {
        const auto& login = guideNetData().get(GuideMessage::initdata).get<proto::SCUserData>();
        const proto::PlayerData& player = login.stData;
        unitLimit = player.stBasic.nFMUnitLimit;
        loginClock = player.stBasic.nTimeStamp;
        for (const proto::BatBuffItm& buff : player.stBattleBuff.vItem)
            buffs.emplace(buff.id, buff);
        const auto& collected =
            guideNetData().get(GuideMessage::SCProduceShipGetInfoChange).get<proto::SCPlayerInfoChange>();
        for (const proto::ForceChangeItem& force : collected.vForce)
            fleet.vTroop.push_back({.nExlID = force.nExlID, .nCount = force.nChangeTo});
    }

    battle::FightSetup setup(uint64_t seed) const {
        return {.levelId = kFirstLevel, .stFM = fleet, .stBuff = buffs, .unitLimit = unitLimit, .seed = seed};
    }

    int unitLimit = 0;
    int64_t loginClock = 0;
    std::map<int, proto::BatBuffItm> buffs;
    proto::Formation fleet;
};

// The guide praises the fight it has just shown, so the fight must be won: on the seed that the guide's login gives
// the first fight, and on any other, since a fleet or a clock that differs by a little gives another seed.
TEST_F(GuideFightTest, TheFirstFightIsWonOnTheGuidesSeedAndOnAnyOther) {
    ASSERT_EQ(unitLimit, 1000);
    ASSERT_EQ(fleet.vTroop.size(), 1u);
    EXPECT_EQ(fleet.vTroop[0].nCount, 600);

    const uint64_t own = battle::fightSeed(kFirstLevel, fleet, loginClock, 1);
    battle::formationMgr fight(setup(own));
    fight.playToEnd();
    ASSERT_TRUE(fight.isSettled());
    EXPECT_TRUE(fight.outcome());

    // What the result screen then shows comes from the scripted answers: the fight as it was seen.
    for (const GuideMessage answer : {GuideMessage::OpenDungeonResp, GuideMessage::SCDunResultResp2}) {
        const proto::DunResultInfo* result = nullptr;
        if (answer == GuideMessage::OpenDungeonResp)
            result = &guideNetData().get(answer).get<proto::SCOpenDungeonResp>().stResult;
        else
            result = &guideNetData().get(answer).get<proto::SCDunResultResp>().stResult;
        EXPECT_EQ(result->nDunID, kFirstLevel);
        EXPECT_FALSE(result->stReword.vReward.empty());
        EXPECT_EQ(result->nSrvWin, 1);
        EXPECT_EQ(result->nLoss, fight.lossPercent());
        EXPECT_EQ(result->nEnemyNum, fight.enemyNumber());
    }

    for (uint64_t seed = 1; seed <= 300; ++seed) {
        battle::formationMgr other(setup(seed));
        other.playToEnd();
        ASSERT_TRUE(other.isSettled()) << seed;
        EXPECT_TRUE(other.outcome()) << seed;
    }
}

} // namespace
} // namespace brim
