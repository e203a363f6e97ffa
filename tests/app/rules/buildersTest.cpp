/*
 * Runs a table of builder states through three queries, so each row fixes together which work is
 * awaited, whether both builders are busy and whether a build needs a rental.
 */
#include "app/rules/builders.h"

#include <gtest/gtest.h>

namespace brim::rules {
namespace {

constexpr int kFirstWork = 11, kSecondWork = 12;
constexpr double kBuild = 600;

struct Case {
    const char* what;
    Builders builders;
    // The id of the work that ends first among the busy builders, or 0 when one is free to start
    // now.
    int awaited;
    bool areBothBusy;
    // True only when the first builder is busy and the second is not hired, or is free with a
    // rental no longer than the build: 600 s left for 600 s still needs one, 601 s does not.
    bool needsRental;
};

TEST(Builders, FollowTheRules) {
    const Builders::Work idle, firstBusy{kFirstWork, 300}, secondBusy{kSecondWork, 300};
    const Case cases[] = {
        {"the first is free", {.first = idle}, 0, false, false},
        {"the first is busy and none is hired", {.first = firstBusy}, kFirstWork, false, true},
        {"the hired one is free with exactly the build time left",
         {.first = firstBusy, .isSecondRented = true, .rentalLeft = kBuild},
         0,
         false,
         true},
        {"the hired one is free with a second more",
         {.first = firstBusy, .isSecondRented = true, .rentalLeft = kBuild + 1},
         0,
         false,
         false},
        {"the hired one's rental is not known yet", {.first = firstBusy, .isSecondRented = true}, 0, false, false},
        {"both are busy for as long: the second is awaited",
         {.first = firstBusy, .second = secondBusy, .isSecondRented = true, .rentalLeft = kBuild * 2},
         kSecondWork,
         true,
         false},
        {"both are busy and the first ends sooner",
         {.first = {kFirstWork, 100}, .second = secondBusy, .isSecondRented = true, .rentalLeft = kBuild * 2},
         kFirstWork,
         true,
         false},
    };
    for (const auto& [what, builders, awaited, areBothBusy, needsRental] : cases) {
        // Names the row in a failure, since the checks below are the same lines for every row.
        SCOPED_TRACE(what);
        EXPECT_EQ(builders.awaited(), awaited);
        EXPECT_EQ(builders.areBothBusy(), areBothBusy);
        EXPECT_EQ(builders.needRentalFor(kBuild), needsRental);
    }
}

} // namespace
} // namespace brim::rules
