#pragma once

namespace brim::rules {

/// The lucky wheel's highlight, which speeds up, circles at top speed, slows down and stops on the prize. Its times
/// are whole milliseconds, so that speeding up lands on the fastest step exactly.
struct WheelSpin {
    static constexpr int kSlowestMs = 300;
    static constexpr int kFastestMs = 15;
    static constexpr int kSpeedUpMs = 15;
    static constexpr int kSlowDownMs = 20;
    /// Full turns of the ring at top speed.
    static constexpr int kFastTurns = 10;
    static constexpr int kSlots = 12;

    int intervalMs = kSlowestMs;
    bool isSpeedingUp = true;
    int fastSteps = 0;
};

/// Call after the highlight has moved one slot: sets the next interval, and answers whether the spin stops on this
/// slot.
bool stepWheel(WheelSpin& spin, bool isOnPrize);

} // namespace brim::rules
