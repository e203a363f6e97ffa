/*
 * Counts the allocations of a piece of work through the address sanitizer's hooks, which stay
 * installed once set. A flag for each thread turns the counting on only while the work runs.
 */
#include "tests/support/Allocations.h"

#include <utility>

#if defined(__SANITIZE_ADDRESS__)
#define BRIM_COUNTS_ALLOCATIONS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
// This test is nested because a compiler without __has_feature could not parse it in the #elif.
#define BRIM_COUNTS_ALLOCATIONS 1
#endif
#endif

#ifdef BRIM_COUNTS_ALLOCATIONS
// The sanitizer's runtime calls these on every allocation and release, on every thread.
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*onAllocate)(const volatile void*, size_t),
                                                         void (*onRelease)(const volatile void*));
#endif

namespace brim::test {
namespace {

thread_local bool isCounting = false;
// Never reset, so calls can nest: if the outer work allocates twice and the inner three times,
// they answer 5 and 3.
thread_local size_t counted = 0;

[[maybe_unused]] void onAllocate(const volatile void*, size_t) {
    if (isCounting)
        ++counted;
}

[[maybe_unused]] void onRelease(const volatile void*) {}

} // namespace

std::optional<size_t> allocationsOf(const std::function<void()>& work) {
#ifdef BRIM_COUNTS_ALLOCATIONS
    [[maybe_unused]] static const int installed = __sanitizer_install_malloc_and_free_hooks(onAllocate, onRelease);
    const size_t before = counted;
    const bool wasCounting = std::exchange(isCounting, true);
    work();
    isCounting = wasCounting;
    return counted - before;
#else
    work();
    return std::nullopt;
#endif
}

} // namespace brim::test
