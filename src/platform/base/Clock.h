#pragma once

#include <chrono>

#include "platform/base/Current.h"

namespace brim {

using Seconds = std::chrono::duration<double>;
using namespace std::chrono_literals;

/// Time since some fixed moment. It never goes back.
Seconds monotonicTime();
/// Time since the start of 1970, UTC.
Seconds wallTime();

/// While one lives it is the clock, and time stands still between calls of `advance`.
class ManualClock : public Current<ManualClock> {
public:
    explicit ManualClock(Seconds wallStart = {}) : _wallStart(wallStart) {}

    void advance(Seconds by) { _elapsed += by; }
    Seconds elapsed() const { return _elapsed; }
    Seconds wall() const { return _wallStart + _elapsed; }

private:
    Seconds _wallStart;
    Seconds _elapsed{};
};

} // namespace brim
