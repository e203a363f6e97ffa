#pragma once

#include <string>
#include <unordered_map>

#include "platform/base/Clock.h"
#include "platform/base/strings.h"

namespace brim {

/// While one lives it times every call of the game's code, which only the `profile` preset reports.
class Profiler : public Current<Profiler> {
public:
    /// A trace prints each call as it happens, and has no report.
    enum class Mode { Profile, Trace };

    static bool isAvailable();

    explicit Profiler(Mode mode = Mode::Profile);

    void onCall(const void* function);
    void onReturn(const void* function);
    /// The functions that took at least a hundredth of the time so far, longest first.
    std::string report() const;

private:
    struct Report {
        int callcount = 0;
        Seconds totaltime{};
        /// When the innermost call that has not returned began.
        std::optional<Seconds> calltime;
    };

    Mode _mode;
    Seconds _startTime;
    std::unordered_map<const void*, Report> _reports;
};

/// Times named stretches of code by hand, in any build.
class SegmentTimer {
public:
    void segmentS(std::string_view name);
    void segmentE(std::string_view name);
    std::string report() const;

private:
    struct Segment {
        int cnt = 0;
        Seconds time{};
        Seconds lastStart{};
    };

    Seconds _startTime = monotonicTime();
    StringMap<Segment> _segments;
};

} // namespace brim
