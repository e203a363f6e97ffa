/*
 * Checks the rules of the alliance siege and of the rewards for sharing the game. For sieges these
 * cover reaching a damage tier, who may open one, and the order of past rankings. For sharing, the
 * player's record decides whether a reward waits and which referral tiers can be claimed.
 */
#include <gtest/gtest.h>

#include "app/config/tables/TableStore.h"
#include "app/rules/share.h"
#include "app/rules/siege.h"
#include "tables/activity_Alien_Defense.h"

namespace brim::rules {
namespace {

TEST(SiegeTiers, ATierIsAchievedOnlyWhenBothDamagesReachItsOwn) {
    TableStore tables;
    const auto& tier = table::activity_Alien_Defense::get(3);
    // The thresholds are read from the table, so the cases below sit exactly on them or one below,
    // whatever the row holds. Each flag follows its own damage, and the tier needs both.
    const int64_t player = tier.commandordamage(), alliance = tier.alliancedamage();
    struct Case {
        int64_t player, alliance;
        bool isPlayerMet, isAllianceMet;
    };
    for (const auto& [playerDamage, allianceDamage, isPlayerMet, isAllianceMet] :
         std::vector<Case>{{player, alliance, true, true},
                           {player - 1, alliance, false, true},
                           {player, alliance - 1, true, false},
                           {0, 0, false, false}}) {
        const SiegeTier state = siegeTier(tier, playerDamage, allianceDamage);
        EXPECT_EQ(state.isPlayerMet, isPlayerMet) << playerDamage;
        EXPECT_EQ(state.isAllianceMet, isAllianceMet) << allianceDamage;
        EXPECT_EQ(state.isAchieved(), isPlayerMet && isAllianceMet) << playerDamage << " " << allianceDamage;
    }
}

TEST(SiegeStart, OnlyARunningUnopenedSiegeForAnOfficerOfRankFour) {
    // The arguments are whether the siege is already opened, its state, where 1 is running, and
    // the officer's rank. Rank 4 is the lowest that passes.
    EXPECT_TRUE(maySiegeBeOpened(false, 1, 4));
    EXPECT_TRUE(maySiegeBeOpened(false, 1, 5));
    EXPECT_FALSE(maySiegeBeOpened(false, 1, 3));
    EXPECT_FALSE(maySiegeBeOpened(false, 1, 0)) << "without an alliance";
    EXPECT_FALSE(maySiegeBeOpened(true, 1, 5)) << "opened already";
    EXPECT_FALSE(maySiegeBeOpened(false, 0, 5)) << "still to come";
}

TEST(SiegeRankings, TheLatestSiegeComesFirst) {
    const std::vector<proto::SActivityRankList> lists{
        {.nEndTimeStamp = 200}, {.nEndTimeStamp = 300}, {.nEndTimeStamp = 100}};
    std::vector<int> ends;
    // The result points into lists, so that vector must stay alive and unchanged while the
    // pointers are used.
    for (const proto::SActivityRankList* list : latestSiegesFirst(lists))
        ends.push_back(list->nEndTimeStamp);
    EXPECT_EQ(ends, (std::vector<int>{300, 200, 100}));
}

TEST(Sharing, TheRewardOnOfferAndTheTiersFollowTheRecord) {
    TableStore tables;
    EXPECT_FALSE(isShareRewardWaiting({}));
    EXPECT_EQ(shareRewardGroup({}), 990011);
    // A reward waits when the last share is later than the last reward, here 50 against 20. An
    // empty record has both at 0 and so has none waiting.
    const proto::GameShareInfo shared{.nSharedTime = 50, .nRewardGotTime = 20};
    EXPECT_TRUE(isShareRewardWaiting(shared));
    EXPECT_EQ(shareRewardGroup(shared), 990012);

    const auto tiers = referralTiers();
    // A wrong size ends the test here, before the tiers are indexed.
    ASSERT_EQ(tiers.size(), 5u);
    EXPECT_EQ(tiers[1].downloads, 30);
    EXPECT_EQ(tiers[1].rewardGroup, 990022);
    // A list shorter than the tiers leaves the rest unclaimed.
    const proto::GameShareInfo share{.nDownloadCnt = 30, .nDownloadRwdGot = {1}};
    EXPECT_TRUE(isReferralClaimed(share, 0));
    EXPECT_FALSE(isReferralClaimable(share, 0, tiers[0]));
    EXPECT_TRUE(isReferralClaimable(share, 1, tiers[1])) << "exactly its downloads";
    EXPECT_FALSE(isReferralClaimable(share, 2, tiers[2]));
}

} // namespace
} // namespace brim::rules
