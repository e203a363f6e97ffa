#include "platform/base/Owner.h"

#include <gmock/gmock.h>

#include "platform/base/Scheduler.h"
#include "platform/base/Signal.h"
#include "tests/support/ExpectedErrors.h"

namespace brim {
namespace {

using testing::ElementsAre;

TEST(Callback, EndsWithItsOwnerOrItsCancellationButHandlesOnlyWithTheOwner) {
    auto owner = std::make_unique<Owner>();
    const Handle<Owner> handle = *owner;
    const Callback<int()> early = owner->bind([] { return 1; });
    EXPECT_EQ(early(), 1);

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
    callback = owner->bind([&, captured = std::string(64, 'x')] {
        owner.reset();
        callback = nullptr;
        EXPECT_TRUE(handle);
        EXPECT_EQ(captured.back(), 'x');
    });
    callback();
    EXPECT_FALSE(handle);
}

TEST(Signal, SurvivesErrorsAndChangesInTheMiddleOfADispatch) {
    const test::ExpectedErrors errors;
    Owner first, second;
    std::vector<int> heard;
    auto signal = std::make_unique<Signal<int>>();
    signal->connect([] { fail("broken"); });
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
        timers.after(0s, owner.bind([&] { fired.push_back(-frame); }));
    }));
    for (frame = 1; frame <= 121; ++frame)
        timers.update(1s / 60.0);
    EXPECT_THAT(fired, ElementsAre(60, -61, 120, -121));
    EXPECT_EQ(timers.count(), 1u);
}

} // namespace
} // namespace brim
