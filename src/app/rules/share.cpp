/*
 * Decides from a player's share record which share and referral rewards are due, with the groups
 * and tiers read from the client parameter table. A tier's position in referralTiers is the index
 * that the two claim checks take, so the list must not be filtered or reordered before they are
 * called. The record is only read here.
 */
#include "app/rules/share.h"

#include <string_view>

#include "platform/base/Log.h"
#include "tables/para_client_client.h"

namespace brim::rules {

namespace {

constexpr std::string_view kFirstShareReward = "game_share_first_reward";
constexpr std::string_view kLaterShareReward = "game_share_period_reward";
constexpr int kTierDownloads = 112, kTierRewards = 113;

std::optional<int> namedParameter(std::string_view name) {
    const auto* row = table::para_client_client::findBy(&table::para_client_client::Name, name);
    return row ? std::optional(row->Value()) : std::nullopt;
}

} // namespace

// The times are compared strictly, so a claim stamped with the same time as the share settles it.
bool isShareRewardWaiting(const proto::GameShareInfo& share) {
    return share.nSharedTime > share.nRewardGotTime;
}

std::optional<int> shareRewardGroup(const proto::GameShareInfo& share) {
    // A claim time of 0 stands for no claim so far.
    return namedParameter(share.nRewardGotTime == 0 ? kFirstShareReward : kLaterShareReward);
}

std::vector<ReferralTier> referralTiers() {
    const auto* downloads = table::para_client_client::find(kTierDownloads);
    const auto* rewards = table::para_client_client::find(kTierRewards);
    if (!downloads || !rewards)
        return {};
    // Downloads and rewards are paired by position, so lists of unequal length would leave a tier
    // without its other half.
    if (downloads->Vector().size() != rewards->Vector().size()) {
        logError("param_client configuration error, 112 cnt should equals to 113 cnt. Id:{}", kTierDownloads);
        return {};
    }
    std::vector<ReferralTier> tiers;
    for (size_t tier = 0; tier < downloads->Vector().size(); ++tier)
        tiers.push_back({.downloads = static_cast<int>(downloads->Vector()[tier]),
                         .rewardGroup = static_cast<int>(rewards->Vector()[tier])});
    return tiers;
}

bool isReferralClaimed(const proto::GameShareInfo& share, size_t index) {
    return index < share.nDownloadRwdGot.size() && share.nDownloadRwdGot[index] == 1;
}

bool isReferralClaimable(const proto::GameShareInfo& share, size_t index, const ReferralTier& tier) {
    // Reaching the threshold exactly is enough: 5 downloads open a tier that needs 5.
    return !isReferralClaimed(share, index) && share.nDownloadCnt >= tier.downloads;
}

} // namespace brim::rules
