/*
 * Turns durations, time stamps and ages into text. Stamps pass through one guarded conversion to
 * local calendar fields, and a stamp that fails it ends as an empty text or a 0. Ages are measured
 * against a "now" that the caller passes in, and the largest unit that fits decides the wording.
 */
#include "app/util/times.h"

#include <algorithm>
#include <cmath>
#include <ctime>

#include "app/config/language.h"
#include "app/config/text.h"

namespace brim::utils {
namespace {

constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;
constexpr int kDay = 24 * kHour;
/// Beyond any real time, and well within 64 bits.
constexpr double kMostSeconds = 1e15;

std::optional<std::tm> localFields(double stamp) {
    // Written as a negated "less than" so that NaN is refused as well. Converting NaN or a number
    // too large for the integer type would be undefined.
    if (!(std::abs(stamp) < kMostSeconds))
        return std::nullopt;
    const auto time = static_cast<std::time_t>(stamp);
    std::tm fields{};
    // Fills the caller's own fields instead of a shared buffer, and answers null if the year does
    // not fit.
    return localtime_r(&time, &fields) ? std::optional(fields) : std::nullopt;
}

} // namespace

std::string durationText(double seconds) {
    // NaN fails the comparison and counts as 0. The cap has to come before the cast, which is
    // undefined for a value out of range.
    const int64_t whole = seconds > 0 ? static_cast<int64_t>(std::min(seconds, kMostSeconds)) : 0;
    // 93,784 seconds are one day and 7,384 seconds, which gives 02:03:04 here; the day is added
    // below.
    const std::string clock =
        formatText("%02d:%02d:%02d", whole % kDay / kHour, whole % kHour / kMinute, whole % kMinute);
    return whole < kDay ? clock : getText("time_days_and_clock", whole / kDay, clock);
}

std::string shortDurationText(double seconds) {
    const int64_t whole = seconds > 0 ? static_cast<int64_t>(std::min(seconds, kMostSeconds)) : 0;
    return whole < kDay ? durationText(seconds) : getText("time_days_and_hours", whole / kDay, whole % kDay / kHour);
}

std::string toConvertoTimeStr(double seconds) {
    // Exactly an hour still counts in minutes. Beyond it, 9,000 seconds give 2 hours and the
    // remaining 1,800 seconds 30 minutes.
    if (seconds <= kHour)
        return formatText("%sm", seconds / kMinute);
    const double hours = std::floor(seconds / kHour);
    return formatText("%shour %sminutes", hours, (seconds - kHour * hours) / kMinute);
}

std::string CalendarTime::dateText() const {
    return formatText("%d-%d-%d", year, month, day);
}

std::string CalendarTime::timeText() const {
    return formatText("%02d:%02d:%02d", hour, minute, second);
}

std::optional<CalendarTime> localTime(double stamp) {
    const auto fields = localFields(stamp);
    if (!fields)
        return std::nullopt;
    // The C library counts years from 1900 and months from 0.
    return CalendarTime{fields->tm_year + 1900, fields->tm_mon + 1, fields->tm_mday,
                        fields->tm_hour,        fields->tm_min,     fields->tm_sec};
}

std::string dateAndTimeText(double stamp) {
    // The standard form names the day and the month in English, so other languages write the date in figures.
    if (currentLanguage() != "en") {
        const auto time = localTime(stamp);
        return time ? time->dateText() + ' ' + time->timeText() : std::string();
    }
    const auto fields = localFields(stamp);
    char text[64];
    // A failed conversion gives a length of 0, so the unset buffer is not read. strftime also
    // answers 0 if the text does not fit.
    std::string date(text, fields ? std::strftime(text, sizeof text, "%c", &*fields) : 0);
    // The day of the month is padded to two places with a space, which reads as a gap in a sentence.
    date.erase(std::ranges::unique(date, [](char a, char b) { return a == ' ' && b == ' '; }).begin(), date.end());
    return date;
}

int dayOfMonth(double stamp) {
    // The empty CalendarTime has all its fields at 0, which is where the 0 for a failed stamp
    // comes from.
    return localTime(stamp).value_or(CalendarTime{}).day;
}

std::string getTimeStr(double stamp, double now) {
    // The distance counts, not the direction, so a stamp slightly ahead of the caller's clock
    // still reads as recent.
    const double age = std::abs(now - stamp);
    if (age >= kDay) {
        const auto time = localTime(stamp);
        return time ? formatText("%d-%d", time->month, time->day) : std::string();
    }
    // Rounded down: 7,199 seconds are still 1 hour.
    if (age >= kHour)
        return getText("mail_timelable_hour", std::floor(age / kHour));
    return age >= kMinute ? getText("mail_timelable_minute", std::floor(age / kMinute)) : getText("mail_timelable_now");
}

std::string computeOffsetStrTime(double stamp, double now) {
    const double age = std::abs(now - stamp);
    // Units are tried from the largest down, so each test may rely on the age being below the one
    // before it.
    if (age >= kDay)
        return getText("battlehistory_days_ago", std::floor(age / kDay));
    if (age >= kHour)
        return getText("battlehistory_hours_ago", std::floor(age / kHour));
    return age >= kMinute ? getText("battlehistory_minutes_ago", std::floor(age / kMinute))
                          : getText("battlehistory_under_a_minute");
}

std::string countdownSeconds(double secondsLeft) {
    // Only a negative time has run out; at exactly 0 the colons are still there. The seconds are
    // not split into minutes.
    return secondsLeft < 0 ? "00" : formatText(":%02d:", secondsLeft);
}

std::string countdownHundredths(double secondsLeft) {
    // Keeps only the part after the whole second: 12.75 gives 75.
    return secondsLeft < 0 ? "00" : formatText("%02d", 100 * (secondsLeft - std::floor(secondsLeft)));
}

} // namespace brim::utils
