#pragma once

#include <optional>

#include "devserver/core/Player.h"

namespace brim::server {

/// The kinds of daily mission (`DailyTaskType`) that other features count.
namespace dailyKind {
inline constexpr int kAllianceHelp = 1;
inline constexpr int kOnlineReward = 2;
inline constexpr int kAirdrop = 3;
inline constexpr int kDonation = 7;
inline constexpr int kGathering = 8;
inline constexpr int kResearch = 9;
inline constexpr int kAlienHunt = 10;
inline constexpr int kAid = 13;
inline constexpr int kReinforcement = 14;
inline constexpr int kMerchant = 15;
inline constexpr int kResourceCrate = 16;
inline constexpr int kMineBoost = 17;
inline constexpr int kSignIn = 18;
inline constexpr int kTraps = 19;
inline constexpr int kSalute = 20;
} // namespace dailyKind

/// Counts that many completions towards every open mission of the kind; with a subject (a resource), only towards
/// the kind's mission of that subject.
void countDaily(Player& player, int kind, int times = 1, std::optional<int> subject = {});
/// One completion towards each mission of the kind whose least (`Param3`) a batch of that size reaches: traps.
void countDailyBatch(Player& player, int kind, int subject, int64_t amount);
/// One completion towards the kind's mission of the subject for each whole least that the day's amounts add up to:
/// the resources that fleets bring home.
void countDailyAmount(Player& player, int kind, int subject, int64_t amount);

} // namespace brim::server
