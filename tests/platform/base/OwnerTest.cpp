/*
 * Checks callbacks bound to an owner, and the signals and timers that run them. A callback does
 * nothing once its owner is gone or has cancelled it, and returns a default value instead. Many
 * tests change or destroy things from inside a running callback, where a mistake would touch freed
 * memory. The block census and the allocation counter show whether memory is reused.
 */
#include "platform/base/Owner.h"

#include <gmock/gmock.h>

#include <array>
#include <mutex>
#include <thread>

#include "platform/base/Scheduler.h"
#include "platform/base/Signal.h"
#include "tests/support/Allocations.h"
#include "tests/support/ExpectedErrors.h"

namespace brim {
namespace {

using testing::ElementsAre;

TEST(Callback, EndsWithItsOwnerOrItsCancellationButHandlesOnlyWithTheOwner) {
    auto owner = std::make_unique<Owner>();
    const Handle<Owner> handle = *owner;
    const Callback<int()> early = owner->bind([] { return 1; });
    EXPECT_EQ(early(), 1);

    // Cancelling ends the callbacks bound so far and leaves the owner usable: one bound afterwards
    // works, and the handle still holds.
    owner->cancelCallbacks();
    const Callback<int()> late = owner->bind([] { return 2; });
    EXPECT_EQ(early(), 0);
    EXPECT_EQ(late(), 2);
    EXPECT_TRUE(handle);

    owner.reset();
    EXPECT_EQ(late(), 0);
    EXPECT_THROW(*handle, std::runtime_error);
}

TEST(Callback, KeepsItsOwnerAndItselfAliveWhileItRuns) {
    auto owner = std::make_shared<Owner>();
    const Handle<Owner> handle = *owner;
    Callback<void()> callback;
    // The body drops the last outside reference to its owner and then the callback itself, so the
    // call must hold both until it returns. A string of 64 characters lives on the heap, where
    // reading it too late would be noticed.
    callback = owner->bind([&, captured = std::string(64, 'x')] {
        owner.reset();
        callback = nullptr;
        EXPECT_TRUE(handle);
        EXPECT_EQ(captured.back(), 'x');
    });
    callback();
    EXPECT_FALSE(handle);
}

TEST(Callback, TakesFunctionsThatIgnoreItsArgumentsOrAnswerAnotherType) {
    Owner owner;
    const Callback<double(int)> ignores = owner.bind([] { return 2; });
    const Callback<double(int)> converts = owner.bind([](int value) { return value / 2; });
    int heard = 0;
    const Callback<void(int)> dropsTheAnswer = owner.bind([&](int value) { return heard = value; });
    EXPECT_EQ(ignores(7), 2.0);
    // The function divides as int, 7 / 2 = 3, and the result is converted afterwards.
    EXPECT_EQ(converts(7), 3.0);
    dropsTheAnswer(5);
    EXPECT_EQ(heard, 5);
}

// Small and large captures alike: once a round has given its blocks back, the next one asks the system for nothing.
TEST(Callback, MakingCopyingAndDroppingOnesAllocateNothingOnceWarm) {
    Owner owner;
    int sum = 0;
    const auto round = [&] {
        std::array<char, 8> small{1};
        std::array<char, 200> medium{2};
        std::array<char, 2000> large{3};
        Callback<void(int)> callbacks[] = {owner.bind([&, small](int) { sum += small[0]; }),
                                           owner.bind([&, medium](int) { sum += medium[0]; }),
                                           owner.bind([&, large](int) { sum += large[0]; })};
        for (const auto& callback : callbacks) {
            const Callback<void(int)> copy = callback;
            Callback<void(int)> moved = copy;
            moved(0);
        }
    };
    // The warm-up round fills the pool. Each round adds 1 + 2 + 3 = 6, so two make the 12 expected
    // below. The census is compared as well, since the allocation count may be missing and then
    // passes as 0.
    round();
    const size_t made = blocks::census().made;
    const auto allocations = test::allocationsOf(round);
    EXPECT_EQ(blocks::census().made, made);
    EXPECT_EQ(sum, 12);
    EXPECT_EQ(allocations.value_or(0), 0u);
}

TEST(Callback, CanBeMadeOnOtherThreadsAndRunAndDroppedOnTheMainOne) {
    const auto owner = std::make_shared<Owner>();
    (void)owner->lifetime();
    std::mutex lock;
    std::vector<Callback<int()>> made;
    std::vector<std::thread> threads;
    for (int thread = 0; thread < 4; ++thread)
        threads.emplace_back([&, thread] {
            for (int i = 0; i < 250; ++i) {
                Callback<int()> callback =
                    owner->bind([thread, padding = std::array<int, 16>{}] { return thread + padding[0]; });
                const Callback<int()> copy = callback;
                // The lock guards the vector alone; making and copying the callback above it runs
                // on the four threads at once.
                const std::scoped_lock locked(lock);
                made.push_back(copy);
            }
        });
    for (auto& thread : threads)
        thread.join();
    int sum = 0;
    for (const auto& callback : made)
        sum += callback();
    EXPECT_EQ(sum, 250 * (0 + 1 + 2 + 3));
    const blocks::Census before = blocks::census();
    made.clear();
    // There are 4 * 250 = 1000 functions. The copies on the threads share a block with the one in
    // the vector, so a block returned too often or not at all would change this number.
    EXPECT_EQ(blocks::census().spare - before.spare, 1000u) << "each function is given back once, by its last copy";
}

TEST(Signal, SurvivesErrorsAndChangesInTheMiddleOfADispatch) {
    const test::ExpectedErrors errors;
    Owner first, second;
    std::vector<int> heard;
    auto signal = std::make_unique<Signal<int>>();
    signal->connect([] { fail("broken"); });
    // In the first emit this handler disconnects its owner, which also silences the -2 handler
    // still waiting in the same dispatch, and the two it connects are not called yet. In the
    // second emit the first of those destroys the signal, so the -1 handler is not reached. The
    // failing handler runs both times without stopping the others.
    signal->connect(first.bind([&](int value) {
        heard.push_back(value);
        signal->disconnect(first);
        signal->connect(second.bind([&] { signal.reset(); }));
        signal->connect(second.bind([&] { heard.push_back(-1); }));
    }));
    signal->connect(first.bind([&] { heard.push_back(-2); }));

    signal->emit(1);
    signal->emit(2);
    EXPECT_THAT(heard, ElementsAre(1));
    EXPECT_THAT(errors.messages(), ElementsAre("broken", "broken"));
}

TEST(Timers, KeepTheirBeatAndStartInTheFrameAfterTheyWereMade) {
    Owner owner;
    Timers timers;
    int frame = 0;
    std::vector<int> fired;
    timers.every(1s, owner.bind([&] {
        fired.push_back(frame);
        // A timer made during an update waits for the next one even with a delay of 0, hence -61
        // right after 60.
        timers.after(0s, owner.bind([&] { fired.push_back(-frame); }));
    }));
    for (frame = 1; frame <= 121; ++frame)
        timers.update(1s / 60.0);
    EXPECT_THAT(fired, ElementsAre(60, -61, 120, -121));
    EXPECT_EQ(timers.count(), 1u);
}

// Timers that are not updated, as a paused node's, keep no entry for those cancelled; inside an update a cancelled
// timer does not fire, and is gone after it.
TEST(Timers, ACancelledTimerLeavesNothingBehindUpdatedOrNot) {
    Owner owner;
    Timers timers;
    for (int round = 0; round < 100; ++round)
        timers.cancel(timers.after(1s, owner.bind([] {})));
    EXPECT_TRUE(timers.isEmpty());

    std::vector<int> fired;
    // The first callback needs the id of a timer made after it, so it captures this variable by
    // reference and reads it when it fires.
    TimerId second{};
    timers.after(0s, owner.bind([&] {
        fired.push_back(1);
        timers.cancel(second);
    }));
    second = timers.after(0s, owner.bind([&] { fired.push_back(2); }));
    timers.update(1s / 60.0);
    EXPECT_THAT(fired, ElementsAre(1));
    EXPECT_TRUE(timers.isEmpty());

    timers.every(1s, owner.bind([] {}));
    timers.cancelAll();
    EXPECT_TRUE(timers.isEmpty());
}

} // namespace
} // namespace brim
