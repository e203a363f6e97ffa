#include <gtest/gtest.h>

#include "app/rules/throne.h"

namespace brim::rules {
namespace {

// Officer seat i is post 10 + i whatever post it names, warrior seat i post 20 + i; posts beyond the seats have none.
TEST(CourtSeat, FollowsThePlaceNotTheSeatsOwnPost) {
    proto::SOfficerInfo court{.stKing = {.nExlID = 1, .nPid = 7}};
    for (int i = 0; i < 8; ++i)
        court.vOfficer.push_back({.nExlID = 99, .nPid = 100 + i});
    court.vBrave.push_back({.nExlID = 21, .nPid = 200});
    EXPECT_EQ(courtSeat(court, 1)->nPid, 7);
    EXPECT_EQ(courtSeat(court, 11)->nPid, 100);
    EXPECT_EQ(courtSeat(court, 18)->nPid, 107);
    EXPECT_EQ(courtSeat(court, 21)->nPid, 200);
    for (const int post : {0, 2, 10, 19, 22, 28, 29, -1})
        EXPECT_EQ(courtSeat(court, post), nullptr) << post;
}

TEST(CourtName, BareWithoutATag) {
    EXPECT_EQ(courtName("NOVA", "Kestrel"), "[NOVA]Kestrel");
    EXPECT_EQ(courtName("", "Kestrel"), "Kestrel");
}

} // namespace
} // namespace brim::rules
