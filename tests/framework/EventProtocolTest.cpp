/*
 * Checks how listeners are tied to their Owner, first in an event dispatcher and then in a keyed
 * value store. Each listener appends to a shared list, with an offset or a sign that shows which
 * one ran.
 */
#include "framework/EventProtocol.h"

#include <gmock/gmock.h>

#include "framework/DataBindingManager.h"

namespace brim {
namespace {

using testing::ElementsAre;

BRIM_EVENT(RANG);
BRIM_EVENT(COUNTED, int);
BRIM_STORE_KEY(Progress, int);

TEST(EventProtocol, TakesOneListenerPerOwnerAndEvent) {
    EventProtocol target;
    Owner screen;
    std::vector<int> heard;
    const auto note = [&](int offset) { return screen.bind([&, offset](int n) { heard.push_back(n + offset); }); };

    EXPECT_TRUE(target.addEventListener(COUNTED, note(0)));
    // The owner already listens to this event, so the second listener is refused and no 101
    // appears in the list.
    EXPECT_FALSE(target.addEventListener(COUNTED, note(100)));
    EXPECT_FALSE(target.addEventListener(RANG, nullptr));
    EXPECT_TRUE(target.addEventListener(RANG, screen.bind([&] { heard.push_back(0); })));
    target.dispatchEvent(COUNTED, 1);
    target.dispatchEvent(RANG);

    screen.cancelCallbacks();
    // Cancelling the owner's callbacks frees its place, so this one is accepted and turns 2 into
    // 202.
    EXPECT_TRUE(target.addEventListener(COUNTED, note(200)));
    target.dispatchEvent(COUNTED, 2);
    target.removeEventListenersByTag(screen);
    target.dispatchEvent(COUNTED, 3);
    EXPECT_THAT(heard, ElementsAre(1, 0, 202));
}

TEST(DataBindingManager, GivesALateListenerTheValueAndForgetsItWithItsOwner) {
    DataBindingManager store;
    std::vector<int> heard;
    {
        Owner screen;
        store.addListener(Progress, screen.bind([&](int value) { heard.push_back(-value); }));
        store.set(Progress, 5);
        // It takes the place of the owner's first listener and hears the stored 5 at once. Setting
        // 5 again still notifies, hence -5, 5, 5.
        store.addListener(Progress, screen.bind([&](int value) { heard.push_back(value); }));
        store.set(Progress, 5);
    }
    // The owner is gone, so nobody hears 6, yet the store keeps it.
    store.set(Progress, 6);
    EXPECT_THAT(heard, ElementsAre(-5, 5, 5));
    EXPECT_EQ(*store.find(Progress), 6);
}

} // namespace
} // namespace brim
