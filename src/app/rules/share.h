#pragma once

#include <optional>
#include <vector>

#include "protocol/records/GameShareInfo.h"

namespace brim::rules {

/// The command-centre level from which the city offers the invitations.
inline constexpr int kShareButtonParameter = 115;
/// The platform that a social share is reported for.
inline constexpr const char* kSharePlatform = "facebook";

/// A share reward waits from a share until it is claimed.
bool isShareRewardWaiting(const proto::GameShareInfo& share);
/// The reward group on offer: the first share's until one has been claimed, then the later shares'. None if the
/// parameter table lacks its row.
std::optional<int> shareRewardGroup(const proto::GameShareInfo& share);

/// A referral tier: the downloads that it needs and the reward group that it pays.
struct ReferralTier {
    int downloads = 0;
    int rewardGroup = 0;
};

/// From the parameter table, in tier order; empty if its two lists differ in length.
std::vector<ReferralTier> referralTiers();
/// Of tier `index`, from 0: a missing entry is not claimed.
bool isReferralClaimed(const proto::GameShareInfo& share, size_t index);
bool isReferralClaimable(const proto::GameShareInfo& share, size_t index, const ReferralTier& tier);

} // namespace brim::rules
