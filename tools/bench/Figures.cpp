/*
 * Measures what the client costs in time, allocations, draw calls and held memory, and prints each
 * figure against its target. Topics register themselves before `main` starts, and `run` calls the
 * one asked for, or all of them. The counts come from the replaced `operator new` and `operator
 * delete` at the end, which put a header before each block and feed the counters and the list of
 * traces declared first. `FrameMeter` joins these counts with clock readings taken around the
 * client's work and the draw. Under AddressSanitizer the operators are not replaced, so the
 * counters stay at zero.
 */
#include "tools/bench/Figures.h"

#include <atomic>
#include <execinfo.h>
#include <malloc.h>
#include <mutex>
#include <unistd.h>

#include "app/ui/stack/UIManager.h"
#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "platform/scene/Director.h"
#include "platform/text/TextBlock.h"

// The linker marks where this program's own code begins and ends.
extern "C" const char __executable_start, etext;

namespace brim::bench {
namespace {

// Goes up and is not reset, so a reader takes the difference of two readings. Being per thread, it
// leaves out what other threads allocate meanwhile.
thread_local size_t allocations = 0;
thread_local bool isCounting = false;
thread_local bool isStandIns = false;
/// What the client holds: each block carries a header that says whose it is and how large.
std::atomic<size_t> clientBytes = 0;
/// With BRIMWOLD_BENCH_STACKS set, each allocation that a figure counts prints where it comes from.
const bool printsStacks = std::getenv("BRIMWOLD_BENCH_STACKS") != nullptr;
const bool tracesHeld = std::getenv("BRIMWOLD_BENCH_HELD") != nullptr;
/// Blocks are traced on every thread while a `HeldBlocks` lives; a thread's own tracing is never traced.
std::atomic<bool> isTracing = false;
thread_local bool isInsideTracing = false;

/// Where a traced block was made. The blocks still held are a list, kept in malloc's memory so that tracing
/// allocates nothing of its own through `operator new`.
struct Trace {
    Trace* previous = nullptr;
    Trace* next = nullptr;
    size_t size = 0;
    int depth = 0;
    std::array<void*, 20> frames{};
};
std::mutex tracesLock;
Trace* traces = nullptr;

// Answers null when the block is not to be traced. The block's header keeps the answer, and
// `forget` hands it to `endTrace` unless it is null.
[[maybe_unused]] Trace* startTrace(size_t size) {
    if (!isTracing || isInsideTracing)
        return nullptr;
    auto* trace = new (std::malloc(sizeof(Trace))) Trace{.size = size};
    isInsideTracing = true; // backtrace may allocate the first time
    trace->depth = backtrace(trace->frames.data(), static_cast<int>(trace->frames.size()));
    isInsideTracing = false;
    const std::scoped_lock locked(tracesLock);
    trace->next = std::exchange(traces, trace);
    if (trace->next)
        trace->next->previous = trace;
    return trace;
}

// Does not look at `isTracing`: a block made while tracing was on may be freed long after it went
// off, on any thread, and must still leave the list.
[[maybe_unused]] void endTrace(Trace* trace) {
    {
        const std::scoped_lock locked(tracesLock);
        (trace->previous ? trace->previous->next : traces) = trace->next;
        if (trace->next)
            trace->next->previous = trace->previous;
    }
    std::free(trace);
}

/// The bytes that traced blocks hold, by where they were made.
struct Place {
    size_t bytes = 0;
    size_t blocks = 0;
    const Trace* example = nullptr;
};
using Places = std::map<std::vector<void*>, Place>;

Places heldPlaces() {
    Places places;
    // The map and its keys allocate through `operator new`. Without this flag, `startTrace` would
    // run for them and lock `tracesLock` a second time on this thread.
    const bool wasInside = std::exchange(isInsideTracing, true);
    const std::scoped_lock locked(tracesLock);
    for (const Trace* trace = traces; trace; trace = trace->next) {
        // The two innermost frames are the hook's own.
        Place& place = places[{trace->frames.begin() + 2, trace->frames.begin() + trace->depth}];
        place.bytes += trace->size;
        ++place.blocks;
        place.example = trace;
    }
    isInsideTracing = wasInside;
    return places;
}

void printGrowth(std::string_view what, const Places& before) {
    struct Growth {
        ptrdiff_t bytes;
        ptrdiff_t blocks;
        const Trace* example;
    };
    std::vector<Growth> grown;
    ptrdiff_t total = 0;
    const Places now = heldPlaces();
    for (const auto& [frames, place] : now) {
        const auto was = before.find(frames);
        // The unsigned difference may wrap, and the cast turns it into a negative number: 160
        // bytes before and 100 now give -60. Such a place lowers the total but is not listed as
        // grown.
        const auto bytes = static_cast<ptrdiff_t>(place.bytes - (was == before.end() ? 0 : was->second.bytes));
        const auto blocks = static_cast<ptrdiff_t>(place.blocks - (was == before.end() ? 0 : was->second.blocks));
        total += bytes;
        if (bytes > 0)
            grown.push_back({bytes, blocks, place.example});
    }
    // Places whose blocks have all been freed are missing from `now`, so the loop above did not
    // see them; what they held is taken off here.
    for (const auto& [frames, place] : before)
        if (!now.contains(frames))
            total -= static_cast<ptrdiff_t>(place.bytes);
    std::ranges::sort(grown, std::greater(), &Growth::bytes);
    fmt::print(stderr, "-- {}: {} bytes more held by traced blocks, grown in {} places\n", what, total, grown.size());
    for (const Growth& growth : grown | std::views::take(40)) {
        fmt::print(stderr, "-- {} bytes more in {} blocks more, made at:\n", growth.bytes, growth.blocks);
        backtrace_symbols_fd(growth.example->frames.data() + 2, growth.example->depth - 2, STDERR_FILENO);
    }
}

/// With the size asked for, which tells which of the block pool's sizes ran out when the pool is the caller.
[[maybe_unused]] void printStack(size_t size) {
    // `backtrace` may allocate on its first call, which would lead back here through `operator
    // new`. The inner call finds the flag set and returns, and the outer one clears it.
    static thread_local bool isPrinting = false;
    if (std::exchange(isPrinting, true))
        return;
    std::array<void*, 24> frames{};
    const int depth = backtrace(frames.data(), static_cast<int>(frames.size()));
    // Long enough for any size: the words take 28 characters and the largest 64-bit number 20, 48
    // in all. Formatting into an array keeps the printing from allocating.
    std::array<char, 48> rule{};
    const auto end = fmt::format_to_n(rule.data(), rule.size(), "-- an allocation of {} bytes:\n", size).out;
    (void)!write(STDERR_FILENO, rule.data(), static_cast<size_t>(end - rule.data()));
    backtrace_symbols_fd(frames.data() + 1, depth - 1, STDERR_FILENO);
    isPrinting = false;
}

// A static inside the function is built on first use, so `addTopic` can run from the static
// initializers of other source files in whatever order they come. The keys are views, so the names
// must last as long as the program; `FIGURES` passes literals.
std::map<std::string_view, void (*)()>& topics() {
    static std::map<std::string_view, void (*)()> registered;
    return registered;
}

// A node comes before its children, in a fixed order, so two lists taken from an unchanged stage
// compare equal.
void gatherTexts(const Node& node, std::vector<std::string>& texts) {
    if (const auto* text = dynamic_cast<const TextBlock*>(&node))
        texts.push_back(text->string());
    for (const Node* child : node.children())
        gatherTexts(*child, texts);
}

// Takes a copy, as `nth_element` reorders it. Of an even number of samples the upper middle one is
// taken: 1, 2, 3, 4 give 3.
double median(std::vector<double> samples) {
    if (samples.empty())
        return 0;
    std::ranges::nth_element(samples, samples.begin() + static_cast<ptrdiff_t>(samples.size() / 2));
    return samples[samples.size() / 2];
}

int run(std::span<char*> arguments) {
    if (arguments.empty() || arguments[0] != std::string_view("--targets")) {
        fmt::print("usage: brimwold-bench --targets [TOPIC]\ntopics: {}\n", fmt::join(std::views::keys(topics()), " "));
        return 2;
    }
    // The last argument, 0, keeps a value that is already in the environment, so a caller can
    // choose another driver.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setLogLevel(LogLevel::Warn);
    const auto folder = std::filesystem::temp_directory_path() / fmt::format("brimwold-bench-{}", getpid());
    const FileSystem fileSystem(files::defaultResourceFolder(), folder);
    // Each topic under its name, so that tools/bench/table.py can put runs together by topic.
    for (const auto& [name, measure] : topics())
        if (arguments.size() < 2 || name == arguments[1]) {
            fmt::print("# {}\n", name);
            measure();
        }
    std::filesystem::remove_all(folder);
    return 0;
}

} // namespace

// Needs at least one round, since the middle sample is read without a check. With 31 rounds that
// is index 15, with fifteen samples on either side. The medians come in the order of `rivals`.
std::vector<double> medianMs(const std::vector<Work>& rivals, int rounds) {
    using Clock = std::chrono::steady_clock;
    std::vector<std::vector<double>> times(rivals.size());
    for (int round = 0; round < rounds; ++round) {
        for (size_t i = 0; i < rivals.size(); ++i) {
            const auto start = Clock::now();
            rivals[i]();
            times[i].push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        }
    }
    std::vector<double> medians;
    for (auto& samples : times) {
        std::ranges::sort(samples);
        medians.push_back(samples[samples.size() / 2]);
    }
    return medians;
}

// Calls may nest: the outer one's count then includes the inner one's, and the flag goes back to
// what it was. `isCounting` does not affect the count, just whether stacks are printed.
size_t countAllocations(const Work& work) {
    const size_t before = allocations;
    const bool wasCounting = std::exchange(isCounting, true);
    work();
    isCounting = wasCounting;
    return allocations - before;
}

size_t clientHeapBytes() {
#ifdef __SANITIZE_ADDRESS__
    return heapBytes();
#else
    return clientBytes;
#endif
}

// Keeps the former state, so that a share inside another does not end the outer one early.
StandInsShare::StandInsShare() : _was(std::exchange(isStandIns, true)) {}

StandInsShare::~StandInsShare() {
    isStandIns = _was;
}

size_t heapBytes() {
    const auto heap = mallinfo2();
    // Blocks that malloc maps on their own are not part of `uordblks`, so they are added from
    // `hblkhd`.
    return heap.uordblks + heap.hblkhd;
}

HeldBlocks::HeldBlocks(std::string_view what) : _what(what), _was(isTracing.exchange(tracesHeld)) {}

// `_marked` is a `shared_ptr<void>`, which keeps `Places` out of the header yet still destroys it
// as its true type. A second mark replaces the first.
void HeldBlocks::mark() {
    if (tracesHeld)
        _marked = std::make_shared<Places>(heldPlaces());
}

HeldBlocks::~HeldBlocks() {
    // Put back before the report, so that the report's own containers are not traced unless an
    // outer `HeldBlocks` is tracing. Without a mark, the comparison is with an empty census, and
    // all that traced blocks hold counts as growth.
    isTracing = _was;
    if (tracesHeld)
        printGrowth(_what, _marked ? *std::static_pointer_cast<Places>(_marked) : Places());
}

// A figure equal to its target is met: 40 draw calls of at most 40 print "ok". A miss is just
// printed and does not change the exit status of `run`.
void atMost(std::string_view name, double figure, double target, std::string_view unit) {
    const auto line = fmt::format("{:<76} {:>9.4g} {:<5} at most {:<7g} {}\n", name, figure, unit, target,
                                  figure <= target ? "ok" : "missed");
    fmt::print("{}", line);
    if (printsStacks)
        fmt::print(stderr, "-- {}", line);
}

std::vector<std::string> textsOnStage() {
    std::vector<std::string> texts;
    if (const Scene* scene = director().runningScene())
        gatherTexts(*scene, texts);
    gatherTexts(director().overlay(), texts);
    return texts;
}

void FrameMeter::frame(const Work& clientWork, const std::function<bool()>& isTakingAnswer) {
    using Clock = std::chrono::steady_clock;
    if (printsStacks)
        fmt::print(stderr, "-- frame {}\n", _figures.frames);
    // Gathered before the clock starts and outside `countAllocations`, because building these
    // strings allocates and takes time of its own.
    const std::vector<std::string> textsBefore = textsOnStage();
    const auto start = Clock::now();
    const auto allocations = static_cast<double>(countAllocations(clientWork));
    const auto updated = Clock::now();
    director().draw();
    const auto drawn = Clock::now();
    _own.push_back(std::chrono::duration<double, std::milli>(updated - start).count());
    _whole.push_back(std::chrono::duration<double, std::milli>(drawn - start).count());
    _figures.drawCalls = std::max(_figures.drawCalls, static_cast<double>(director().stats().drawCalls));
    // The settling frames still count for the times and the draw calls. With 11 of them, frames 0
    // to 10 return here, and frame 11 is the first whose allocations count.
    if (_figures.frames++ < _settlingFrames)
        return;
    _figures.allocations = std::max(_figures.allocations, allocations);
    if (textsOnStage() == textsBefore && !(isTakingAnswer && isTakingAnswer())) {
        _figures.quietAllocations = std::max(_figures.quietAllocations, allocations);
        _figures.quietAllocationsInAll += allocations;
        ++_figures.quietFrames;
        if (printsStacks)
            fmt::print(stderr, "-- that frame was quiet\n");
    }
}

// Fills the medians into a copy, so it can be asked at any point and the measuring can go on.
// Before the first frame they are 0.
FrameFigures FrameMeter::figures() const {
    FrameFigures figures = _figures;
    figures.ownMs = median(_own);
    figures.wholeMs = median(_whole);
    return figures;
}

FrameFigures measureFrames(int frames, const Work& clientWork, const std::function<void(int)>& beforeFrame,
                           const std::function<bool()>& isTakingAnswer) {
    FrameMeter meter;
    for (int frame = 0; frame < frames; ++frame) {
        if (beforeFrame)
            beforeFrame(frame);
        meter.frame(clientWork, isTakingAnswer);
    }
    return meter.figures();
}

void reportFrames(std::string_view what, const FrameFigures& figures) {
    atMost(fmt::format("{}: draw calls", what), figures.drawCalls, 40);
    atMost(fmt::format("{}: allocations in a frame without new text", what), figures.quietAllocations, 0);
    atMost(fmt::format("{}: the client's own work, median", what), figures.ownMs, 2, "ms");
    atMost(fmt::format("{}: a whole frame on the software renderer, median", what), figures.wholeMs, 16, "ms");
}

double medianOpeningMs(const Work& open, const Work& frame) {
    constexpr int kOpenings = 15;
    std::vector<double> times;
    // Runs sixteen times, as the bound is included; dropping the first leaves fifteen samples, and
    // the median is the eighth of them in order.
    for (int opening = 0; opening <= kOpenings; ++opening) {
        const auto start = std::chrono::steady_clock::now();
        open();
        frame();
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        director().draw();
        // Popped and given a frame outside the timed part, so that the next opening neither finds
        // the screen still up nor pays for its removal.
        UIMgr().popView();
        frame();
        director().draw();
    }
    times.erase(times.begin());
    return median(times);
}

// Returns a value so that `FIGURES` can call it to initialize a static. A name already taken gives
// false and keeps the first function.
bool addTopic(std::string_view name, void (*measure)()) {
    return topics().emplace(name, measure).second;
}

} // namespace brim::bench

#ifndef __SANITIZE_ADDRESS__
namespace {

/// Before each block: its size, and whether the client holds it. Sixteen bytes keep the block aligned as malloc's.
struct alignas(16) BlockHeader {
    size_t size;
    brim::bench::Trace* trace;
    bool isClients;
};

// Reads the owner from the header and not from the thread's flag, because a block may be freed
// outside the share, or on another thread than the one that made it.
void forget(void* memory) noexcept {
    if (!memory)
        return;
    auto* header = static_cast<BlockHeader*>(memory) - 1;
    if (header->isClients)
        brim::bench::clientBytes -= header->size;
    if (header->trace)
        brim::bench::endTrace(header->trace);
    std::free(header);
}

void* allocate(size_t size, const void* callerAddress) {
    const auto* caller = static_cast<const char*>(callerAddress);
    // Code in shared libraries, such as a graphics driver, lies outside this range. Its calls are
    // not counted, but its blocks get a header all the same, since `forget` expects one before
    // each block.
    if (caller >= &__executable_start && caller < &etext) {
        ++brim::bench::allocations;
        if (brim::bench::printsStacks && brim::bench::isCounting)
            brim::bench::printStack(size);
    }
    auto* header = static_cast<BlockHeader*>(std::malloc(sizeof(BlockHeader) + size));
    if (!header)
        throw std::bad_alloc();
    header->size = size;
    header->isClients = !brim::bench::isStandIns;
    header->trace = header->isClients ? brim::bench::startTrace(size) : nullptr;
    if (header->isClients)
        brim::bench::clientBytes += size;
    // The caller gets the address just past the header. With 64-bit pointers its 17 bytes of
    // fields are padded to 32, so the block stays on a multiple of 16.
    return header + 1;
}

} // namespace

// Kept out of line so that the return address is that of the code that asked for memory; inlined,
// it would be that of the enclosing function's caller.
[[gnu::noinline]] void* operator new(size_t size) {
    return allocate(size, __builtin_return_address(0));
}

[[gnu::noinline]] void* operator new[](size_t size) {
    return allocate(size, __builtin_return_address(0));
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    forget(memory);
}

[[gnu::noinline]] void operator delete(void* memory, size_t) noexcept {
    forget(memory);
}

[[gnu::noinline]] void operator delete[](void* memory) noexcept {
    forget(memory);
}

[[gnu::noinline]] void operator delete[](void* memory, size_t) noexcept {
    forget(memory);
}
#endif

int main(int argc, char** argv) {
    return brim::bench::run({argv + 1, argv + argc});
}
