#pragma once

#include <algorithm>

namespace brim {

/// One of the server's timers, as the client runs it on. It stops at its total; only the server ends it.
struct Countdown {
    static constexpr int kKindFactor = 10000;

    int _id = 0;
    int nFunPos = 0;
    /// Seconds already run, of `nAllTime`.
    double nCurFinTime = 0;
    int nAllTime = 0;
    /// 1 while the alliance may still be asked for help.
    int nAskedHelp = 0;
    /// Follows the two times at every frame.
    double nLeftTime = 0;

    /// One of the CDFUN_TYPE constants, or a further kind.
    int kind() const { return nFunPos / kKindFactor; }
    /// A building slot, a research unit or a ship type, by kind.
    int position() const { return nFunPos % kKindFactor; }
    /// From 0 to 1.
    double fraction() const { return nAllTime > 0 ? std::clamp(nCurFinTime / nAllTime, 0.0, 1.0) : 1.0; }
};

} // namespace brim
