/*
 * Feeds the profiler and the segment timer known stretches of time and compares their text
 * reports. The profiler gets its calls and returns by hand, around loops that burn processor time;
 * the segment timer runs on a manual clock, so its figures are exact.
 */
#include "app/ui/developer/Profiler.h"

#include <ctime>

#include <gmock/gmock.h>

#include "platform/base/strings.h"

namespace brim {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

// Spins until this thread has used the given processor time. Time in which the thread is not
// running doesn't count, so a busy machine makes the wait longer but not the measured work.
void spendProcessorTime(std::chrono::milliseconds duration) {
    const auto now = [] {
        timespec time{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
        return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
    };
    for (const auto until = now() + duration; now() < until;) {
    }
}

// Only the addresses of these functions matter, as keys for the profiler; none of them is called.
void slow() {}
void recursive() {}
void quick() {}

TEST(ProfilerTest, ReportsWhatTookAHundredthLongestFirstAndARecursionByItsInnermostCall) {
    Profiler profiler;
    profiler.onCall(reinterpret_cast<const void*>(&recursive));
    spendProcessorTime(10ms);
    profiler.onCall(reinterpret_cast<const void*>(&recursive));
    spendProcessorTime(10ms);
    profiler.onReturn(reinterpret_cast<const void*>(&recursive));
    spendProcessorTime(10ms);
    profiler.onReturn(reinterpret_cast<const void*>(&recursive));
    profiler.onCall(reinterpret_cast<const void*>(&slow));
    spendProcessorTime(40ms);
    profiler.onReturn(reinterpret_cast<const void*>(&slow));
    profiler.onCall(reinterpret_cast<const void*>(&quick));
    profiler.onReturn(reinterpret_cast<const void*>(&quick));

    const std::string report = profiler.report();
    const auto lines = split(report, '\n');
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0], "----- profile results -----");
    // Three functions were seen, but only two get a line below: quick took next to nothing of the
    // 70 ms.
    EXPECT_THAT(std::string(lines[1]), HasSubstr(" reportCnt:3"));
    EXPECT_EQ(lines[2], "[time]\t[percent]\t[times]\t\t[function]");
    // About 40 of 70 ms for the slow one, and 10 ms for the two calls of the recursive one.
    EXPECT_THAT(std::string(lines[3]), HasSubstr("\t         1\t\t"));
    EXPECT_THAT(std::string(lines[4]), HasSubstr("\t         2\t\t"));
    // The inner call took 10 ms. The outer one lasted 30 ms, which would read 0.03.
    EXPECT_THAT(std::string(lines[4]), StartsWith("0.01"));
    EXPECT_EQ(lines[5], "----------------------------");
}

TEST(ProfilerTest, SegmentsAddUpTheirOwnStretchesOnly) {
    ManualClock clock;
    SegmentTimer timer;
    timer.segmentS("draw");
    clock.advance(3s);
    timer.segmentE("draw");
    // An end without a start leaves no line in the report and doesn't disturb the others.
    timer.segmentE("never opened");
    timer.segmentS("load");
    clock.advance(1s);
    timer.segmentE("load");
    timer.segmentS("draw");
    clock.advance(1s);
    timer.segmentE("draw");
    // "draw" has 3 + 1 = 4 of the 5 seconds in two stretches, hence 0.80, and "load" has 1, hence
    // 0.20.
    const std::string report = timer.report();
    EXPECT_THAT(split(report, '\n'),
                ElementsAre("totalTime 5.000", "4.000\t  0.80\t       2\tdraw", "1.000\t  0.20\t       1\tload"));
}

} // namespace
} // namespace brim
