/*
 * Checks a pool that keeps returned memory blocks on shelves by size, first on one thread, then on
 * four at once. The census is shared by the whole process, so the tests compare counts from before
 * and after instead of expecting fixed numbers.
 */
#include "platform/base/BlockPool.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <thread>

namespace brim {
namespace {

TEST(BlockPool, KeepsABlockGivenBackForTheNextOfItsSize) {
    void* first = blocks::take(24);
    blocks::give(first, 24);
    // Read after the first block exists, so that the count below covers just what the later sizes
    // add.
    const size_t made = blocks::census().made;

    void* again = blocks::take(20);
    EXPECT_EQ(again, first) << "20 and 24 bytes share a size";
    void* larger = blocks::take(40);
    EXPECT_NE(larger, first);
    void* huge = blocks::take(blocks::kLargestPooled + 1);
    blocks::give(huge, blocks::kLargestPooled + 1);
    blocks::give(larger, 40);
    blocks::give(again, 20);

    for (int round = 0; round < 3; ++round) {
        blocks::give(blocks::take(30), 30);
        blocks::give(blocks::take(40), 40);
    }
    // An upper bound, because a block of the 40-byte size may already lie spare from earlier use
    // in the same process.
    EXPECT_LE(blocks::census().made, made + 1) << "only the 40-byte block was new, and the largest is not pooled";
}

TEST(BlockPool, ThreadsTakeAndGiveWithoutLosingOrSharingABlock) {
    const blocks::Census before = blocks::census();
    constexpr int kThreads = 4, kRounds = 200, kHeld = 32;
    std::vector<std::thread> threads;
    std::atomic<int> overwritten = 0;
    for (int thread = 0; thread < kThreads; ++thread)
        threads.emplace_back([thread, &overwritten] {
            std::array<unsigned char*, kHeld> held{};
            for (int round = 0; round < kRounds; ++round) {
                for (int i = 0; i < kHeld; ++i) {
                    // Sizes run from 8 to 607 and shift by one byte each round, so the blocks held
                    // come from many shelves: i = 17 in round 0 gives 8 + 629 % 600 = 37. The loop
                    // below must compute the same size to check and return the block.
                    const size_t size = 8 + static_cast<size_t>((i * 37 + round) % 600);
                    held[i] = static_cast<unsigned char*>(blocks::take(size));
                    std::fill_n(held[i], size, static_cast<unsigned char>(thread));
                }
                for (int i = 0; i < kHeld; ++i) {
                    const size_t size = 8 + static_cast<size_t>((i * 37 + round) % 600);
                    // Each thread fills its blocks with its own number, so a block handed to two
                    // threads at once shows foreign bytes here.
                    if (std::count(held[i], held[i] + size, static_cast<unsigned char>(thread)) !=
                        static_cast<ptrdiff_t>(size))
                        ++overwritten;
                    blocks::give(held[i], size);
                }
            }
        });
    for (auto& thread : threads)
        thread.join();
    const blocks::Census after = blocks::census();
    EXPECT_EQ(overwritten, 0);
    EXPECT_EQ(after.made - before.made, after.spare - before.spare) << "every block made is back on its shelf";
}

} // namespace
} // namespace brim
