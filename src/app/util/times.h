#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "platform/base/Clock.h"

// Time stamps are seconds since the start of 1970, and are shown in the device's time zone.
namespace brim::utils {

/// "00:04:09", "2d 03:00:00" (the days as the language writes them). A fraction is dropped, and what is negative shows
/// as 0.
std::string durationText(double seconds);

inline std::string durationText(Seconds duration) {
    return durationText(duration.count());
}

/// As `durationText` below a day, and "2d 23h" from a day on: for a caption too small for a day's clock.
std::string shortDurationText(double seconds);

/// "2hour 30minutes", "1.5m"
std::string toConvertoTimeStr(double seconds);

struct CalendarTime {
    int year;
    int month;
    int day;
    int hour;
    int minute;
    int second;

    /// "2016-3-7"
    std::string dateText() const;
    /// "09:05:00"
    std::string timeText() const;
};

/// Nothing for a stamp that no calendar holds.
std::optional<CalendarTime> localTime(double stamp);
/// "Mon Mar  2 10:00:00 2026"; empty for such a stamp.
std::string dateAndTimeText(double stamp);
/// From 1; 0 for such a stamp.
int dayOfMonth(double stamp);

/// The age of a mail: "3h ago" in the player's language, and its date after a day.
std::string getTimeStr(double stamp, double now);
/// An age in whole days, hours or minutes, "2d ago" in the player's language; "1 m ago" for anything under a minute.
std::string computeOffsetStrTime(double stamp, double now);

/// The time between calls, by the clock and not by the frames' times, which are capped: what counts down by it still
/// reads true after a stall or a spell in the background. The first call measures from its making.
class ClockStep {
public:
    Seconds operator()() {
        const Seconds now = monotonicTime();
        return now - std::exchange(_last, now);
    }

private:
    Seconds _last = monotonicTime();
};

/// The two halves of the opening story's countdown: ":05:" and "75". Once it has run out, both are "00".
std::string countdownSeconds(double secondsLeft);
std::string countdownHundredths(double secondsLeft);

} // namespace brim::utils
