/*
 * Keeps freed blocks in one linked list per block size and hands them out again, last in, first
 * out. shelfOf() maps a byte count to a list and sizeOf() maps that list back to the bytes its
 * blocks hold. take() and give() both go through this pair, so a block returns to the list it came
 * from as long as the caller passes the same size. Each list has its own lock, so threads that
 * work on different sizes don't wait for each other.
 */
#include "platform/base/BlockPool.h"

#include <array>
#include <bit>
#include <mutex>

#if defined(__SANITIZE_ADDRESS__)
#define BRIM_POISONS_SPARE_BLOCKS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define BRIM_POISONS_SPARE_BLOCKS 1
#endif
#endif

#ifdef BRIM_POISONS_SPARE_BLOCKS
#include <sanitizer/asan_interface.h>
#endif

namespace brim::blocks {
namespace {

// Sizes go up by 16 bytes to 256, then in four steps to each next power of two, so that no block wastes more than a
// fifth of itself beyond the first sixteen.
constexpr size_t kFinestStep = 16;
constexpr size_t kFinestUpTo = 256;
constexpr size_t kFineSizes = kFinestUpTo / kFinestStep;
constexpr size_t kStepsPerDoubling = 4;
constexpr int kFinestUpToBits = std::bit_width(kFinestUpTo) - 1;
constexpr size_t kSizes =
    kFineSizes + kStepsPerDoubling * (std::bit_width(kLargestPooled) - 1 - static_cast<size_t>(kFinestUpToBits));

// Zero shares the first shelf, as size - 1 would wrap around. Above 256, size - 1 keeps an exact
// power of two in the group below it. For 700, bits is 9, base 512 and step 128, so the shelf is
// 16 + 4 + 187 / 128 = 21, and sizeOf(21) gives 768.
constexpr size_t shelfOf(size_t size) {
    if (size <= kFinestUpTo)
        return size == 0 ? 0 : (size - 1) / kFinestStep;
    const int bits = std::bit_width(size - 1) - 1;
    const size_t base = size_t{1} << bits, step = base / kStepsPerDoubling;
    return kFineSizes + kStepsPerDoubling * static_cast<size_t>(bits - kFinestUpToBits) + (size - base - 1) / step;
}

constexpr size_t sizeOf(size_t shelf) {
    if (shelf < kFineSizes)
        return (shelf + 1) * kFinestStep;
    const size_t doubling = (shelf - kFineSizes) / kStepsPerDoubling, step = (shelf - kFineSizes) % kStepsPerDoubling;
    const size_t base = kFinestUpTo << doubling;
    return base + (step + 1) * (base / kStepsPerDoubling);
}

static_assert(sizeOf(kSizes - 1) == kLargestPooled);
static_assert(shelfOf(1) == 0 && shelfOf(16) == 0 && shelfOf(17) == 1 && shelfOf(256) == kFineSizes - 1);
static_assert(sizeOf(shelfOf(257)) == 320 && sizeOf(shelfOf(513)) == 640 && shelfOf(kLargestPooled) == kSizes - 1);

// Written into the free block itself, so the lists need no memory of their own; the smallest
// block, 16 bytes, has room for it.
struct Spare {
    Spare* next;
};

void hide(void* block, size_t size) {
#ifdef BRIM_POISONS_SPARE_BLOCKS
    ASAN_POISON_MEMORY_REGION(block, size);
#else
    (void)block, (void)size;
#endif
}

void reveal(void* block, size_t size) {
#ifdef BRIM_POISONS_SPARE_BLOCKS
    ASAN_UNPOISON_MEMORY_REGION(block, size);
#else
    (void)block, (void)size;
#endif
}

struct Shelf {
    std::mutex lock;
    Spare* first = nullptr;
    size_t made = 0;
    size_t spare = 0;
};

/// Never destroyed, since callbacks may die in other objects' destructors at exit.
std::array<Shelf, kSizes>& shelves() {
    static auto* shelves = new std::array<Shelf, kSizes>;
    return *shelves;
}

} // namespace

void* take(size_t size) {
    if (size > kLargestPooled)
        return ::operator new(size);
    const size_t shelfIndex = shelfOf(size), blockSize = sizeOf(shelfIndex);
    Shelf& shelf = shelves()[shelfIndex];
    {
        const std::scoped_lock locked(shelf.lock);
        if (Spare* spare = shelf.first) {
            reveal(spare, blockSize);
            shelf.first = spare->next;
            --shelf.spare;
            // What lies beyond the size asked for stays out of bounds.
            hide(reinterpret_cast<char*>(spare) + size, blockSize - size);
            return spare;
        }
        ++shelf.made;
    }
    // Allocated after the lock is released, so a slow system call holds up nobody else on this
    // shelf.
    void* block = ::operator new(blockSize);
    hide(static_cast<char*>(block) + size, blockSize - size);
    return block;
}

void give(void* block, size_t size) noexcept {
    if (!block)
        return;
    if (size > kLargestPooled)
        return ::operator delete(block);
    const size_t shelfIndex = shelfOf(size), blockSize = sizeOf(shelfIndex);
    Shelf& shelf = shelves()[shelfIndex];
    const std::scoped_lock locked(shelf.lock);
    // take() may have hidden bytes that the link needs: for a 4-byte object everything from byte 4
    // on is hidden.
    reveal(block, blockSize);
    shelf.first = new (block) Spare{shelf.first};
    ++shelf.spare;
    // The link stays readable, for the leak checker follows it.
    hide(static_cast<char*>(block) + sizeof(Spare), blockSize - sizeof(Spare));
}

Census census() {
    Census census;
    for (Shelf& shelf : shelves()) {
        // One shelf at a time, so while other threads work the sums are no snapshot of a single
        // moment.
        const std::scoped_lock locked(shelf.lock);
        census.made += shelf.made;
        census.spare += shelf.spare;
    }
    return census;
}

} // namespace brim::blocks
