/*
 * Maps siege tiers and ranks to reward group ids, and judges from the values passed in which
 * damage lines are met, whether the siege may be opened and how past sieges are ordered. No state
 * is kept.
 */
#include "app/rules/siege.h"

#include <algorithm>

#include "tables/activity_Alien_Defense.h"

namespace brim::rules {

namespace {
// The bases lie 1000 apart, so the three kinds cannot collide for numbers from 0 to 999: tier 3
// gives 811003.
constexpr int kTierRewards = 811000, kAllianceRankRewards = 812000, kCommanderRankRewards = 813000;
constexpr int kRunning = 1;
} // namespace

int siegeTierReward(int tier) {
    return kTierRewards + tier;
}

int siegeAllianceRankReward(int rank) {
    return kAllianceRankRewards + rank;
}

int siegeCommanderRankReward(int rank) {
    return kCommanderRankRewards + rank;
}

SiegeTier siegeTier(const table::activity_Alien_Defense& tier, int64_t playerDamage, int64_t allianceDamage) {
    return {.isPlayerMet = playerDamage >= tier.commandordamage(),
            .isAllianceMet = allianceDamage >= tier.alliancedamage()};
}

bool maySiegeBeOpened(bool isOpened, int activityState, int allianceRank) {
    return !isOpened && activityState == kRunning && allianceRank >= kSiegeOpenerRank;
}

std::vector<const proto::SActivityRankList*> latestSiegesFirst(const std::vector<proto::SActivityRankList>& lists) {
    // These pointers refer into `lists`, which has to outlive the result and stay unchanged.
    std::vector<const proto::SActivityRankList*> sorted;
    sorted.reserve(lists.size());
    for (const proto::SActivityRankList& list : lists)
        sorted.push_back(&list);
    std::ranges::stable_sort(sorted, std::greater{}, &proto::SActivityRankList::nEndTimeStamp);
    return sorted;
}

} // namespace brim::rules
