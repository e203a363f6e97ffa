#pragma once

#include <cstddef>
#include <new>
#include <vector>

// Memory for the small objects that come and go every frame: the functions that callbacks keep, actions and their
// lists. A block given back is kept, by size, for the next one of its size, so that play that has warmed up asks the
// system for nothing. Any thread may take and give back.
namespace brim::blocks {

/// Larger blocks come from the system and go back to it, as they are rare.
inline constexpr size_t kLargestPooled = 4096;

/// Aligned as `operator new` aligns. It throws `std::bad_alloc` as `operator new` does.
void* take(size_t size);
/// With the size it was taken with.
void give(void* block, size_t size) noexcept;

struct Census {
    /// Blocks asked of the system so far, pooled sizes only.
    size_t made = 0;
    /// Of those, the ones waiting to be taken again.
    size_t spare = 0;
};
Census census();

/// For a standard container whose elements come and go in a frame.
template <class T>
struct Allocator {
    using value_type = T;

    Allocator() = default;
    template <class U>
    Allocator(const Allocator<U>&) {}

    T* allocate(size_t count) {
        if (count > static_cast<size_t>(-1) / sizeof(T))
            throw std::bad_array_new_length();
        return static_cast<T*>(take(count * sizeof(T)));
    }
    void deallocate(T* elements, size_t count) noexcept { give(elements, count * sizeof(T)); }

    template <class U>
    bool operator==(const Allocator<U>&) const {
        return true;
    }
};

/// A list whose room comes from the pool.
template <class T>
using PooledList = std::vector<T, Allocator<T>>;

/// Derive from it to keep a class's objects in the pool: `class Action : public blocks::Pooled`.
struct Pooled {
    static void* operator new(size_t size) { return take(size); }
    static void operator delete(void* object, size_t size) noexcept { give(object, size); }
};

} // namespace brim::blocks
