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

TEST(SortCandidates, ByRankThenPower) {
    std::vector<proto::PlayerSearchInfo> rows{{.pid = 1, .nFP = 900, .nR = 1},
                                              {.pid = 2, .nFP = 100, .nR = 5},
                                              {.pid = 3, .nFP = 500, .nR = 3},
                                              {.pid = 4, .nFP = 800, .nR = 3},
                                              {.pid = 5, .nFP = 50, .nR = 0}};
    sortCandidates(rows);
    std::vector<int> order;
    for (const auto& row : rows)
        order.push_back(row.pid);
    EXPECT_EQ(order, (std::vector{2, 4, 3, 1, 5}));
}

// The king and the officers hold a post; a warrior and an empty seat's 0 do not.
TEST(HoldsCourtPost, KingAndOfficersOnly) {
    proto::SOfficerInfo court{.stKing = {.nPid = 7}};
    court.vOfficer = {{.nPid = 0}, {.nPid = 12}};
    court.vBrave = {{.nPid = 21}};
    for (const auto& [pid, holds] : {std::pair{7, true}, {12, true}, {21, false}, {0, false}, {99, false}})
        EXPECT_EQ(holdsCourtPost(court, pid), holds) << pid;
}

} // namespace
} // namespace brim::rules
