#pragma once

#include "devserver/core/Player.h"

namespace brim::server {

/// The kinds of daily mission (`DailyTaskType`) that other features count.
namespace dailyKind {
inline constexpr int kOnlineReward = 2;
} // namespace dailyKind

/// Counts that many completions towards every open mission of the kind.
void countDaily(Player& player, int kind, int times = 1);

} // namespace brim::server
