#pragma once

#include <vector>

#include "protocol/records/SActivityRankList.h"

namespace brim::table {
class activity_Alien_Defense;
}

namespace brim::rules {

/// The activity centre's row of the alien siege.
inline constexpr int kSiegeActivity = 100;
/// What `CSOpenActivtyReq` names the siege by.
inline constexpr int kSiegeOpening = 1;
/// The lowest alliance rank that may start the siege.
inline constexpr int kSiegeOpenerRank = 4;
/// Both rankings pay their ten best.
inline constexpr int kSiegeRankedRewards = 10;

/// The reward groups of a tier, of an alliance's and of a commander's rank.
int siegeTierReward(int tier);
int siegeAllianceRankReward(int rank);
int siegeCommanderRankReward(int rank);

/// A reward tier against the damage done: it is achieved once both lines are met.
struct SiegeTier {
    bool isPlayerMet = false;
    bool isAllianceMet = false;

    bool isAchieved() const { return isPlayerMet && isAllianceMet; }
};

SiegeTier siegeTier(const table::activity_Alien_Defense& tier, int64_t playerDamage, int64_t allianceDamage);

/// Whether the start button shows: a running siege that has not been started, for an officer of the rank.
bool maySiegeBeOpened(bool isOpened, int activityState, int allianceRank);

/// The lists of past sieges, the latest first.
std::vector<const proto::SActivityRankList*> latestSiegesFirst(const std::vector<proto::SActivityRankList>& lists);

} // namespace brim::rules
