#include "platform/base/Scheduler.h"

#include <gtest/gtest.h>

#include "tests/support/Allocations.h"

namespace brim {
namespace {

// A show that starts mid-play counts its time on a node made for it, whose first timers must not ask for memory.
TEST(SchedulerTest, TimersOfANewSetTakeTheRoomThatAnEarlierOneGaveBack) {
    int fired = 0;
    const auto play = [&] {
        Timers timers;
        for (int timer = 0; timer < 12; ++timer)
            timers.after(Seconds(timer % 3), unowned([&](Seconds) { ++fired; }));
        for (int frame = 0; frame < 3; ++frame)
            timers.update(1s);
        EXPECT_TRUE(timers.isEmpty());
    };
    play();
    const auto allocations = test::allocationsOf(play);
    EXPECT_EQ(fired, 24);
    if (!allocations)
        GTEST_SKIP() << "allocations are counted only under the address sanitizer";
    EXPECT_EQ(*allocations, 0u);
}

} // namespace
} // namespace brim
