/*
 * Checks the alliance member list, the rights between ranks and the text of log entries. Rights
 * are tested twice over: memberActions gives what a member's card offers, while mayChangeRank,
 * mayKick and mayAppoint give what holds when the action is carried out, and the two differ on
 * purpose for an R4 facing an R5. Ranks run from 1 to the leader's 5.
 */
#include <gtest/gtest.h>

#include "app/config/GlobalVar.h"
#include "app/config/tables/TableStore.h"
#include "app/rules/allianceMembers.h"
#include "protocol/records/GangMember.h"
#include "protocol/records/GangOptItem.h"

namespace brim::rules {
namespace {

// Online first on the own alliance's list however weak, then by power; another alliance's by power alone.
TEST(Members, GroupsByRankOnlineFirstThenByPower) {
    // Member 1 is by far the strongest but was last seen at 50; an nOnlineTime of 0 means online.
    // Members 4 and 5 land in other groups.
    const std::vector<proto::GangMember> members = {
        {.pid = 1, .nFP = 1'000'000, .nR = 2, .nOnlineTime = 50},
        {.pid = 2, .nFP = 100, .nR = 2, .nOnlineTime = 0},
        {.pid = 3, .nFP = 5'000, .nR = 2, .nOnlineTime = 0},
        {.pid = 4, .nFP = 9, .nR = 5},
        {.pid = 5, .nFP = 7, .nR = 9},
    };
    const auto pids = [](const std::vector<proto::GangMember>& group) {
        std::vector<int> found;
        for (const auto& member : group)
            found.push_back(member.pid);
        return found;
    };
    // The groups run from R5 down to R1, so rank r is at index 5 - r and the R2 members are at 3.
    // All five groups are present even when empty.
    const auto own = membersByRank(members, true);
    ASSERT_EQ(own.size(), 5u);
    EXPECT_EQ(pids(own[0]), std::vector{4});
    // The two online members come first, 5,000 before 100, and the offline million last. For
    // another alliance the same group reads 1, 3, 2.
    EXPECT_EQ(pids(own[3]), (std::vector{3, 2, 1}));
    EXPECT_EQ(pids(own[4]), std::vector{5}) << "an unknown rank counts as R1";
    EXPECT_EQ(pids(membersByRank(members, false)[3]), (std::vector{1, 3, 2}));
}

TEST(Members, TheCardOffersWhatTheRankAllows) {
    TableStore tables;
    // Flags that a row leaves out keep their defaults, so each row also states what must not be
    // offered.
    struct Case {
        MemberCard card;
        MemberActions offered;
    };
    const std::vector<Case> cases = {
        // The leader on an R4: demote, hand over, expel, appoint, write, send.
        {{.myRank = 5, .memberRank = 4, .hasTradeCenter = true},
         {.transfer = true,
          .demote = true,
          .kick = true,
          .appoint = true,
          .mail = true,
          .trade = true,
          .teleport = true}},
        // An R4 on an R3: no promotion to his own rank.
        {{.myRank = 4, .memberRank = 3}, {.demote = true, .kick = true, .mail = true, .teleport = true}},
        // An R4 is offered the removal of an R5 too, for the server to refuse.
        {{.myRank = 4, .memberRank = 5}, {.kick = true, .mail = true, .teleport = true}},
        {{.myRank = 3, .memberRank = 1}, {.promote = true, .mail = true, .teleport = true}},
        {{.myRank = 2, .memberRank = 1}, {.mail = true, .teleport = true}},
        // His own card: only the greyed invitation.
        {{.myRank = 5, .memberRank = 5, .isSelf = true, .hasTradeCenter = true}, {.teleport = true}},
        {{.myRank = 5, .memberRank = 1, .isOtherAlliance = true, .hasTradeCenter = true}, {.mail = true}},
    };
    for (const auto& [card, offered] : cases) {
        const MemberActions actions = memberActions(card);
        // Turns the flags into a list, so that a failure prints them all in this order.
        const auto as = [](const MemberActions& a) {
            return std::vector{a.transfer, a.promote, a.demote, a.kick, a.appoint, a.mail, a.trade, a.teleport};
        };
        EXPECT_EQ(as(actions), as(offered)) << card.myRank << " on " << card.memberRank;
    }
}

TEST(Members, TheServerAllowsOneStepBelowTheActorAndExpelsOnlyLowerRanks) {
    TableStore tables;
    // The arguments are the actor's rank, the member's rank and the new rank. An R5 may move an R3
    // to 4, but not an R4 to 5, which would equal his own rank. An R3 may still demote an R2, and
    // 0 is below the lowest rank.
    EXPECT_TRUE(mayChangeRank(5, 3, 4));
    EXPECT_FALSE(mayChangeRank(5, 4, 5));
    EXPECT_FALSE(mayChangeRank(5, 2, 4)) << "two steps";
    EXPECT_FALSE(mayChangeRank(4, 4, 3)) << "an equal";
    EXPECT_TRUE(mayChangeRank(3, 2, 1));
    EXPECT_FALSE(mayChangeRank(2, 1, 1));
    EXPECT_FALSE(mayChangeRank(5, 1, 0));
    // Expelling needs both the right and a higher rank: an R3 outranks an R1 and still may not.
    EXPECT_TRUE(mayKick(4, 3));
    EXPECT_FALSE(mayKick(4, 4));
    EXPECT_FALSE(mayKick(4, 5));
    EXPECT_FALSE(mayKick(3, 1)) << "no right";
    EXPECT_TRUE(mayAppoint(5));
    EXPECT_FALSE(mayAppoint(4));
}

TEST(Log, EntriesReadFromTheirKeysOrAsTheyCame) {
    GlobalVar language;
    TableStore tables;
    const auto text = [](std::string raw, int json) {
        // bJson decides whether the text is read as a key with values or shown as it is.
        return allianceLogText({.text = std::move(raw), .bJson = json});
    };
    EXPECT_EQ(text(R"({"key": "alliance_log_promote", "values": ["Ann", "Bo", 3]})", 1), "Ann promoted Bo to R3");
    EXPECT_EQ(text(R"({"key": "alliance_log_promote", "values": ["Ann", "Bo", "x"]})", 1), "Ann promoted Bo to Rx")
        << "a %d hole takes a text";
    EXPECT_EQ(text(R"({"key": "alliance_log_join"})", 1), " joined the alliance")
        << "a hole without a value stays empty";
    // A plain entry is never used as a format, so its percent signs survive. Broken JSON and an
    // unknown key fall back to the raw text.
    EXPECT_EQ(text("Up by 15% today, %s", 0), "Up by 15% today, %s");
    EXPECT_EQ(text("{not json", 1), "{not json");
    EXPECT_EQ(text(R"({"key": "no_such_key", "values": []})", 1), R"({"key": "no_such_key", "values": []})");
}

} // namespace
} // namespace brim::rules
