/*
 * Reads time from the current ManualClock if there is one, otherwise from the standard steady and
 * system clocks.
 */
#include "platform/base/Clock.h"

namespace brim {

Seconds monotonicTime() {
    const auto* manual = ManualClock::findCurrent();
    return manual ? manual->elapsed() : std::chrono::steady_clock::now().time_since_epoch();
}

Seconds wallTime() {
    const auto* manual = ManualClock::findCurrent();
    return manual ? manual->wall() : std::chrono::system_clock::now().time_since_epoch();
}

} // namespace brim
