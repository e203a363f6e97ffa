/*
 * Measures where time goes, in two ways. In a profile build the hooks at the end pass each
 * function's entry and exit to the current Profiler, which sums processor time by function address
 * and looks up names when it reports. SegmentTimer instead relies on pairs of segmentS() and
 * segmentE() with the same name, and on the monotonic clock, so time spent waiting counts there
 * but not in the Profiler.
 */
#include "app/ui/developer/Profiler.h"

#include <ctime>
#include <cxxabi.h>
#include <dlfcn.h>
#include <utility>

#include "platform/base/Log.h"

namespace brim {
namespace {

constexpr double kLeastPercent = 1;

// The clock of the calling thread, which stands still while that thread sleeps or waits. Readings
// from two threads can't be subtracted from each other.
Seconds processorTime() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

/// A function that its file keeps to itself has no name here, only an offset that `addr2line` can look up.
std::string titleOf(const void* function) {
    // Starts out empty, so that if dladdr finds nothing the address doesn't match and the title is
    // "anonymous".
    Dl_info symbol{};
    dladdr(function, &symbol);
    // dladdr gives the nearest symbol it knows, which may be a neighbour, so the name counts only
    // if the address is exactly the same. The demangled text comes from malloc and needs free. It
    // is null for a name that isn't mangled, such as "main", which then reads as anonymous too.
    const std::unique_ptr<char, void (*)(void*)> name(
        symbol.dli_saddr == function ? abi::__cxa_demangle(symbol.dli_sname, nullptr, nullptr, nullptr) : nullptr,
        std::free);
    // Counted from where the file was loaded, so it stays the same between runs that load it at
    // different addresses.
    const auto offset = static_cast<const char*>(function) - static_cast<const char*>(symbol.dli_fbase);
    return fmt::format("{:<30}: {:#x}", name ? name.get() : "anonymous", offset);
}

// Copies the entries, since a map can't be sorted in place. The member pointer says which field to
// sort by, so both reports can share this.
template <class Map>
auto longestFirst(const Map& map, Seconds Map::mapped_type::*time) {
    std::vector<std::pair<typename Map::key_type, typename Map::mapped_type>> entries(map.begin(), map.end());
    std::ranges::sort(entries, std::greater(), [time](const auto& entry) { return entry.second.*time; });
    return entries;
}

} // namespace

bool Profiler::isAvailable() {
#ifdef BRIMWOLD_PROFILE
    return true;
#else
    return false;
#endif
}

Profiler::Profiler(Mode mode) : _mode(mode), _startTime(processorTime()) {}

void Profiler::onCall(const void* function) {
    if (_mode == Mode::Trace)
        return logInfo("{}", titleOf(function));
    Report& report = _reports[function];
    ++report.callcount;
    report.calltime = processorTime();
}

// The sum includes the functions called in between, so shares overlap and can add up to more than
// 100 percent. A function that was already running when the profiler was made has no start time
// here, and its return adds nothing.
void Profiler::onReturn(const void* function) {
    if (Report& report = _reports[function]; report.calltime)
        report.totaltime += processorTime() - *std::exchange(report.calltime, std::nullopt);
}

std::string Profiler::report() const {
    const Seconds total = processorTime() - _startTime;
    std::string text = fmt::format("----- profile results -----\n-- total time:{:.3f} reportCnt:{}\n"
                                   "[time]\t[percent]\t[times]\t\t[function]\n",
                                   total.count(), _reports.size());
    for (const auto& [function, report] : longestFirst(_reports, &Report::totaltime))
        if (const double percent = report.totaltime / total * 100; percent >= kLeastPercent)
            text += fmt::format("{:.3f}\t{:6.2f}\t  {:8}\t\t{}\n", report.totaltime.count(), percent, report.callcount,
                                titleOf(function));
    return text + "----------------------------";
}

void SegmentTimer::segmentS(std::string_view name) {
    Segment& segment = _segments[std::string(name)];
    ++segment.cnt;
    segment.lastStart = monotonicTime();
}

// Adds to what earlier rounds took: from 2 to 5 and from 7 to 8 makes 4 seconds with a cnt of 2. A
// name that was never started is ignored.
void SegmentTimer::segmentE(std::string_view name) {
    if (const auto found = _segments.find(name); found != _segments.end())
        found->second.time += monotonicTime() - found->second.lastStart;
}

std::string SegmentTimer::report() const {
    const Seconds total = monotonicTime() - _startTime;
    std::string text = fmt::format("totalTime {:.3f}", total.count());
    // The second column is a fraction, not a percentage as in Profiler::report(): 2 seconds of 8
    // print as 0.25.
    for (const auto& [name, segment] : longestFirst(_segments, &Segment::time))
        text +=
            fmt::format("\n{:.3f}\t{:6.2f}\t{:8}\t{}", segment.time.count(), segment.time / total, segment.cnt, name);
    return text;
}

} // namespace brim

#ifdef BRIMWOLD_PROFILE
// The compiler calls these around every function of the game. What they call themselves must not be timed.
static thread_local bool isInHook = false;

// Without the attribute, entering this function would call the hook before the flag is even read,
// and so on without end. The flag covers what the profiler calls, and each thread has its own.
[[gnu::no_instrument_function]] static void tell(void (brim::Profiler::*hook)(const void*), void* function) {
    if (isInHook)
        return;
    isInHook = true;
    if (auto* profiler = brim::Profiler::findCurrent())
        (profiler->*hook)(function);
    isInHook = false;
}

extern "C" [[gnu::no_instrument_function]] void __cyg_profile_func_enter(void* function, void*) {
    tell(&brim::Profiler::onCall, function);
}

extern "C" [[gnu::no_instrument_function]] void __cyg_profile_func_exit(void* function, void*) {
    tell(&brim::Profiler::onReturn, function);
}
#endif
