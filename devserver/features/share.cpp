// Sharing the invite link: the share reward, the cooldown after a share, and the rewards for the friends who came
// through the link. The record goes to the client whole, after the login and with every answer.

#include "app/rules/share.h"
#include "devserver/core/Arguments.h"
#include "devserver/core/Feature.h"
#include "devserver/features/items.h"
#include "protocol/benefit.h"
#include "protocol/json.h"

namespace brim::server {
namespace {

using namespace proto;

constexpr std::string_view kShareNote = "share";
constexpr const char* kCooldown = "share-cooldown";
// Eight hours, 28800 seconds.
constexpr int64_t kCooldownSeconds = 8 * 3600;
// The values of a claim's nType; claim refuses others.
constexpr int kShareReward = 0, kReferralReward = 1;

// Gives a copy read from the account's notes, or an empty record before the first share. Changes
// to it are lost unless they go back through keep.
GameShareInfo shareOf(const Player& player) {
    const Json& kept = player.account().notes[kShareNote];
    return kept.isNull() ? GameShareInfo{} : fromJson<GameShareInfo>(kept);
}

void keep(Player& player, const GameShareInfo& share) {
    player.account().notes.set(kShareNote, toJson(share));
}

/// A cooldown that has ended leaves the record for a fresh one.
GameShareInfo currentShare(Player& player) {
    GameShareInfo share = shareOf(player);
    // The id is cleared in the copy only; the note changes when a caller keeps the record.
    if (share.nCD != 0 && !player.findCountdown(share.nCD))
        share.nCD = 0;
    return share;
}

void greet(Player& player) {
    player.send(SCGameShareInfoResp{.stInfo = currentShare(player)});
}

void share(Player& player, const CSGameShareReq&) {
    GameShareInfo share = currentShare(player);
    require(share.nCD == 0, ErrorCode::NotPossibleNow);
    // The time of a share must be later than that of the last one rewarded, even within the same
    // second: with a reward got at 1000 and the clock at 1000, it becomes 1001.
    share.nSharedTime = std::max(player.now(), share.nRewardGotTime + 1);
    share.nCD = player.startCountdown(kCooldown, kCooldownSeconds);
    keep(player, share);
    player.send(SCGameShareResp{.nOK = 1, .stInfo = share});
}

// Changes the caller's record, which claim then stores. A missing reward group fails before
// anything is granted or marked.
void claimShareReward(Player& player, GameShareInfo& share) {
    require(rules::isShareRewardWaiting(share), ErrorCode::NotPossibleNow);
    Goods granted;
    const auto group = rules::shareRewardGroup(share);
    require(group.has_value(), ErrorCode::Failed);
    grantRewardGroup(granted, player, *group);
    // Takes the time of the share, not of the claim, so the mark belongs to exactly this share.
    share.nRewardGotTime = share.nSharedTime;
}

void claimReferral(Player& player, GameShareInfo& share, int level) {
    const auto tiers = rules::referralTiers();
    // The level counts from 0: with three tiers, 0 to 2 pass. The check must precede the cast,
    // which would turn a negative level into a huge index.
    require(level >= 0 && level < std::ssize(tiers), ErrorCode::InvalidRequest);
    const auto index = static_cast<size_t>(level);
    require(rules::isReferralClaimable(share, index, tiers[index]), ErrorCode::NotPossibleNow);
    Goods granted;
    grantRewardGroup(granted, player, tiers[index].rewardGroup);
    // The list only grows: one entry with four tiers becomes four, the new ones 0, while a longer
    // list keeps its length.
    share.nDownloadRwdGot.resize(std::max(share.nDownloadRwdGot.size(), tiers.size()));
    share.nDownloadRwdGot[index] = 1;
}

void claim(Player& player, const CSGetGameShareRewardReq& request) {
    GameShareInfo share = currentShare(player);
    require(request.nType == kShareReward || request.nType == kReferralReward, ErrorCode::InvalidRequest);
    if (request.nType == kShareReward)
        claimShareReward(player, share);
    else
        claimReferral(player, share, request.nLevel);
    // Reached only when the claim went through, so a refused one leaves the note as it was.
    keep(player, share);
    player.send(SCGetGameShareRewardResp{.nOK = 1, .stInfo = share});
}

void endCooldown(Player& player, const Countdown&) {
    GameShareInfo share = shareOf(player);
    player.removeCountdown(share.nCD);
    keep(player, share);
    player.send(SCGameShareInfoResp{.stInfo = share});
}

// Sets the number of friends who came through the link, so that referral tiers can be tried
// without them, and sends the record unasked.
void setDownloads(Player& player, Arguments& args) {
    GameShareInfo share = currentShare(player);
    share.nDownloadCnt = args.integer();
    keep(player, share);
    player.send(SCGameShareInfoResp{.stInfo = share});
}

void sharing(Features& features) {
    features.onLogin(greet);
    features.onRequest(share);
    features.onRequest(claim);
    features.onCountdownEnd(kCooldown, endCooldown);
    features.command("downloads N", setDownloads);
}
REGISTER_FEATURE(sharing);

} // namespace
} // namespace brim::server
