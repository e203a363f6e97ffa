#pragma once

#include <span>
#include <vector>

#include "protocol/records/RescuemissionInfo.h"

// The teleport station's rescue missions.
namespace brim::rules {

enum RescueState { kRescueReady = 0, kRescueRunning = 1, kRescueRewardWaiting = 2, kRescueDone = 3 };

/// A mission's card shows no more of its rewards than these.
inline constexpr size_t kRescueRewardsShown = 5;

/// The colour of a mission's row, or 0 for a row that the table lacks.
int rescueColor(int missionId);

/// The missions that are listed, in the order of the list: those running first, as the record has them, then the
/// others by colour, highest first.
std::vector<const proto::RescuemissionItem*> rescueOrder(std::span<const proto::RescuemissionItem> missions);

/// In credits, once the free refreshes are used.
int rescueRefreshPrice();

} // namespace brim::rules
