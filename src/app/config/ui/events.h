#pragma once

#include "app/config/ui/tunables.h"

namespace brim::uiConfig {

// The wheel's light steps from slot to slot: faster and faster, some full turns, then slower until it stops.
inline constexpr Seconds lotterySlowlyIntervel = 0.3s;
inline constexpr Seconds lotteryFastIntervel = 0.015s;
inline constexpr Seconds lotteryAddOffsetSpeed = 0.015s;
inline constexpr Seconds lotteryReduceOffsetSpeed = 0.02s;
inline constexpr int lotteryFastRotationNums = 10;

// It then blinks on the prize.
inline constexpr Seconds lotteryEndstoptime = 2s;
inline constexpr Seconds lotteryEndblinkperiod = 0.2s;

} // namespace brim::uiConfig
