/*
 * Checks that flipping one switch yields the full list to send, and yields nothing while any
 * switch is unknown.
 */
#include "app/rules/notifications.h"

#include <gtest/gtest.h>

namespace brim::rules {
namespace {

TEST(Notifications, FlipOneSwitchAndSendThemAllInTypeOrder) {
    std::map<int, unsigned> known{{1, 1}, {2, 0}, {3, 1}};
    EXPECT_EQ(flipNotification(known, 2, 3), (std::vector<unsigned>{1, 1, 1}));
    EXPECT_EQ(flipNotification(known, 3, 3), (std::vector<unsigned>{1, 1, 0}));
    // A value that is neither 0 nor 1 counts as off, and so turns on.
    known[1] = 7;
    EXPECT_EQ(flipNotification(known, 1, 3), (std::vector<unsigned>{1, 1, 0}));
}

TEST(Notifications, FlipNothingBeforeTheServerHasToldEverySwitch) {
    std::map<int, unsigned> none;
    EXPECT_EQ(flipNotification(none, 2, 3), std::nullopt);
    // The lookup must not insert the missing type: an added entry would later pass for a value the
    // server had sent.
    EXPECT_TRUE(none.empty());

    std::map<int, unsigned> some{{1, 1}, {2, 1}};
    EXPECT_EQ(flipNotification(some, 1, 3), std::nullopt);
    EXPECT_EQ(some, (std::map<int, unsigned>{{1, 1}, {2, 1}}));

    std::map<int, unsigned> all{{1, 1}, {2, 1}};
    // Type 9 lies outside the two switches, though both are known.
    EXPECT_EQ(flipNotification(all, 9, 2), std::nullopt);
}

} // namespace
} // namespace brim::rules
