#pragma once

#include <string>

#include "protocol/records/GActivtyItem.h"

namespace brim::route {

/// A points activity: the player's points and ranks, its three boxes, how points are earned and the rank rewards.
struct ActivityUnionRewardLayer {
    /// A row of activity_config_time_config.
    int activity = 0;
};

/// The rewards of every rank of a ranking.
struct ActivityRankRewardView {
    /// Of activity_config_points_ranking.
    int group = 0;
    /// A text key; empty leaves the layout's own.
    std::string title;
};

/// The event monsters of the running phase, with their loot.
struct ActivityEventMonster {
    /// The activity centre's row.
    proto::GActivtyItem activity;
};

} // namespace brim::route
