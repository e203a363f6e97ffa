/*
 * Advances a spin by one highlighted slot per call, carrying its phase in the `WheelSpin` between
 * calls.
 */
#include "app/rules/benefits.h"

#include <algorithm>

namespace brim::rules {

bool stepWheel(WheelSpin& spin, bool isOnPrize) {
    // Short-circuiting counts steps only at 15 ms; the 120th ends acceleration and slows to 35 ms
    // in the same call.
    if (spin.intervalMs == WheelSpin::kFastestMs && ++spin.fastSteps / WheelSpin::kSlots >= WheelSpin::kFastTurns)
        spin.isSpeedingUp = false;
    if (spin.isSpeedingUp) {
        spin.intervalMs = std::max(spin.intervalMs - WheelSpin::kSpeedUpMs, WheelSpin::kFastestMs);
        return false;
    }
    if (spin.intervalMs < WheelSpin::kSlowestMs) {
        spin.intervalMs = std::min(spin.intervalMs + WheelSpin::kSlowDownMs, WheelSpin::kSlowestMs);
        return false;
    }
    return isOnPrize;
}

} // namespace brim::rules
