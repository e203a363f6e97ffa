#include "tools/bench/Figures.h"

#include <malloc.h>
#include <unistd.h>

#include "platform/base/Files.h"
#include "platform/base/Log.h"

// The linker marks where this program's own code begins and ends.
extern "C" const char __executable_start, etext;

namespace brim::bench {
namespace {

thread_local size_t allocations = 0;

std::map<std::string_view, void (*)()>& topics() {
    static std::map<std::string_view, void (*)()> registered;
    return registered;
}

int run(std::span<char*> arguments) {
    if (arguments.empty() || arguments[0] != std::string_view("--targets")) {
        fmt::print("usage: brimwold-bench --targets [TOPIC]\ntopics: {}\n", fmt::join(std::views::keys(topics()), " "));
        return 2;
    }
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setLogLevel(LogLevel::Warn);
    const auto folder = std::filesystem::temp_directory_path() / fmt::format("brimwold-bench-{}", getpid());
    const FileSystem fileSystem(files::defaultResourceFolder(), folder);
    for (const auto& [name, measure] : topics())
        if (arguments.size() < 2 || name == arguments[1])
            measure();
    std::filesystem::remove_all(folder);
    return 0;
}

} // namespace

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

size_t countAllocations(const Work& work) {
    const size_t before = allocations;
    work();
    return allocations - before;
}

size_t heapBytes() {
    const auto heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
}

void atMost(std::string_view name, double figure, double target, std::string_view unit) {
    fmt::print("{:<76} {:>9.4g} {:<5} at most {:<7g} {}\n", name, figure, unit, target,
               figure <= target ? "ok" : "missed");
}

bool addTopic(std::string_view name, void (*measure)()) {
    return topics().emplace(name, measure).second;
}

} // namespace brim::bench

#ifndef __SANITIZE_ADDRESS__
[[gnu::noinline]] void* operator new(size_t size) {
    const auto* caller = static_cast<const char*>(__builtin_return_address(0));
    if (caller >= &__executable_start && caller < &etext)
        ++brim::bench::allocations;
    if (void* memory = std::malloc(size))
        return memory;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, size_t) noexcept {
    std::free(memory);
}
#endif

int main(int argc, char** argv) {
    return brim::bench::run({argv + 1, argv + argc});
}
