#pragma once

#include "protocol/activity.h"
#include "protocol/records/GActivtyItem.h"

namespace brim::route {

/// The alliance's alien siege: the time to its start or end, and the start for an officer of rank 4 or higher.
struct ActivityCenterAlienSiegeLayer {
    /// The activity centre's row, whose times the page counts down to.
    proto::GActivtyItem activity;
};

/// The siege's reward tiers and the rewards of its two rankings.
struct ActivityCenterAlienSiegeRewardLayer {
    proto::GActivtyItem activity;
    /// The siege page's last answer: whether it has begun, and the player's and the alliance's damage.
    proto::SCAliensInvadeInfoResp damage;
};

/// The points that each of the siege's aliens is worth.
struct ActivityRewardHelpInfoLayer {};

/// The alliances' rankings of past sieges, latest first.
struct AlienSiegeUnionRankView {};

/// The commanders' rankings of past sieges, latest first.
struct AlienSiegeIndierRankView {};

} // namespace brim::route
