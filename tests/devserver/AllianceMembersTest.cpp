/*
 * Checks the alliance requests of the development server: member lists and profiles, ranks and
 * posts, expulsion, transfer of the lead, the log and the ranking. A test changes something by
 * request or console command, then asks for the member list again and compares, so it sees what a
 * client would see. Ranks run from 1 to 5, where 5 is the leader, and posts are held apart from
 * ranks. Most tests use an account that leads alliance 1107; a derived fixture joins another
 * alliance as an officer.
 */
#include <gmock/gmock.h>

#include <set>

#include "devserver/features/alliance.h"
#include "protocol/alliance.h"
#include "protocol/change.h"
#include "protocol/commander.h"
#include "protocol/connection.h"
#include "tests/devserver/ServerFixture.h"

namespace brim::server {
namespace {

using namespace proto;
using namespace ProtocolConst;

/// The members of the stand-in's alliances, what a member of some rank may do to them, the log and the ranking.
class AllianceMembersTest : public ServerFixture {
protected:
    // The preset goes into the fixture's name as well, so the leader's tests and the officer's run
    // under different names.
    explicit AllianceMembersTest(const std::string& preset = "max")
        : ServerFixture("alliance-members-" + preset, preset) {}

    std::vector<GangMember> members(int gangID) {
        ask(CSGetGangMemReq{.nGangID = gangID});
        const auto answers = received<SCGetGangMemResp>();
        // A refused request gives an empty list without failing, so callers that need members must
        // check for them.
        return answers.empty() ? std::vector<GangMember>{} : answers[0].list.vMem;
    }

    GangMember named(const std::string& name) {
        // Asks the server each time: a copy taken before a change keeps the old rank and post.
        const auto all = members(basic().nGangID);
        const auto found = std::ranges::find(all, name, &GangMember::strName);
        EXPECT_NE(found, all.end()) << name;
        return found == all.end() ? GangMember{} : *found;
    }
};

// As many as the summary counts, one leader, every post held by a member of that name, and the player among them.
TEST_F(AllianceMembersTest, AnyAllianceHasItsCountWithItsLeaderAndOfficers) {
    for (const int gangID : {1107, 1101, 2003}) {
        ask(CSGetGangMemReq{.nGangID = gangID});
        const auto all = received<SCGetGangMemResp>().at(0).list.vMem;
        // Fewer pids than members would mean that somebody is listed twice.
        std::set<int> pids;
        for (const auto& member : all)
            pids.insert(member.pid);
        EXPECT_EQ(pids.size(), all.size()) << gangID;
        EXPECT_EQ(std::ranges::count(all, 5, &GangMember::nR), 1) << gangID;
        EXPECT_EQ(std::ranges::count(all, basic().pid, &GangMember::pid), gangID == 1107 ? 1 : 0) << gangID;
        // 1107 is the player's own alliance and shows its four posts; for the others every post
        // must read as none.
        EXPECT_EQ(std::ranges::count_if(all, [](const auto& member) { return member.nCareer != GANG_CAREER_NULL; }),
                  gangID == 1107 ? 4 : 0)
            << "posts are told only of the own alliance";
    }
    EXPECT_EQ(members(1107).size(), 38u);
    ask(CSGetGangMemReq{.nGangID = 999'999});
    EXPECT_TRUE(isRefused());
}

// Every member that a list shows opens his profile: the leader, the officers, the bases on the map and those drawn, of
// the player's own alliance and of another.
TEST_F(AllianceMembersTest, EveryListedMemberHasAProfile) {
    for (const int gangID : {1107, 2003}) {
        for (const GangMember& member : members(gangID)) {
            // The request is for other commanders, so the player's own entry is passed over.
            if (member.pid == basic().pid)
                continue;
            ask(CSCheckCommanderInfoReq{.pid = member.pid, .nResPos = 0});
            const auto profiles = received<SCOtherCommanderInfoResp>();
            ASSERT_EQ(profiles.size(), 1u) << member.strName << " of " << gangID;
            EXPECT_EQ(profiles[0].strName, member.strName);
            // Those drawn for the alliance, the officers among them, show the power that the list shows.
            constexpr int kFirstDrawn = 6'000'000;
            const auto& attributes = profiles[0].attrs.vAttr;
            // Attribute 6001 is the total power, and 6002 to 6007 are the parts that are added up
            // below.
            const auto power = std::ranges::find(attributes, 6001, &CommanderAttrItem::nExclID);
            ASSERT_NE(power, attributes.end());
            // The pid tells where a member comes from; from 6,000,000 on they are the drawn ones,
            // and only their power is compared with the list.
            if (member.pid >= kFirstDrawn) {
                EXPECT_EQ(power->nValue, member.nFP) << member.strName;
            }
            // Its parts add up to it.
            int parts = 0;
            for (const CommanderAttrItem& attribute : attributes)
                if (attribute.nExclID > 6001 && attribute.nExclID <= 6007)
                    parts += attribute.nValue;
            EXPECT_EQ(parts, power->nValue) << member.strName;
            EXPECT_LT(member.stIcon.nIconID, 1000) << "a portrait that players choose, with its large picture";
        }
    }
}

// Adds in 64 bits, so a large alliance cannot overflow the total.
int64_t sumOfPowers(const std::vector<GangMember>& members) {
    int64_t sum = 0;
    for (const GangMember& member : members)
        sum += member.nFP;
    return sum;
}

// An alliance's power is its members': of the player's own, as his power and his members change, and of any other.
TEST_F(AllianceMembersTest, AnAlliancesPowerIsItsMembersSum) {
    Player player(server.world(), *account, 0);
    // Works the summary out anew on each call, so it follows the commands given in between.
    // value() throws if there is no such alliance.
    const auto powerOf = [&](int gangID) { return allianceSummary(player, gangID).value().nFP; };
    for (const int gangID : {1107, 1101, 2003, 2250})
        EXPECT_EQ(sumOfPowers(members(gangID)), powerOf(gangID)) << gangID;

    server.runCommand("alliance-join 7 4");
    // The player has moved to alliance 7, so his own power must now be part of its sum.
    EXPECT_EQ(sumOfPowers(members(7)), powerOf(7));
    server.runCommand("alliance-member Ysolde_Marr 2");
    EXPECT_EQ(sumOfPowers(members(7)), powerOf(7)) << "with a member added";
    // Kept as a number, because calling powerOf again after the command would give the new power.
    const int before = powerOf(7);
    server.runCommand("ships 90000031 900000");
    EXPECT_GT(powerOf(7), before) << "the player's own ships";
    EXPECT_EQ(sumOfPowers(members(7)), powerOf(7));
    bool isTold = false;
    // Only a notice that carries the power as it is now counts; one with an outdated sum does not.
    for (const auto& change : received<SCPlayerInfoChange>())
        for (const auto& item : change.vItems)
            isTold |= item.nType == GALIANCE_POWER_CHANGE && static_cast<int>(item.nChangeTo) == powerOf(7);
    // Starts a new exchange, so the loop after the next command reads that command's notices.
    // Either change of ships may set the flag.
    ask(CSGetGangMemReq{.nGangID = 7});
    server.runCommand("ships 90000031 950000");
    for (const auto& change : received<SCPlayerInfoChange>())
        for (const auto& item : change.vItems)
            isTold |= item.nType == GALIANCE_POWER_CHANGE && static_cast<int>(item.nChangeTo) == powerOf(7);
    EXPECT_TRUE(isTold) << "the client hears of it";
}

/// A veteran who has joined an alliance as an officer.
class JoinedMembersTest : public AllianceMembersTest {
protected:
    // The join has to wait for the base constructor, which sets up the server. The last number is
    // the rank, 4.
    JoinedMembersTest() : AllianceMembersTest("veteran") { server.runCommand("alliance-join 1101 4"); }
};

TEST_F(JoinedMembersTest, AnOfficerSeesHisLeaderAndHimselfOnce) {
    server.runCommand("alliance-member Ysolde_Marr 1");
    const auto all = members(1101);
    // The player joins as R4, so the alliance must keep its own leader and may not gain a second
    // one.
    EXPECT_EQ(std::ranges::count(all, 5, &GangMember::nR), 1);
    EXPECT_EQ(std::ranges::count(all, basic().pid, &GangMember::pid), 1);
    EXPECT_EQ(std::ranges::count(all, "Ysolde_Marr", &GangMember::strName), 1);
}

TEST_F(AllianceMembersTest, RanksMoveOneStepBelowTheActorsOwn) {
    server.runCommand("alliance-member Ysolde_Marr 3");
    // The pid stays the same through all the changes of rank, so it is looked up once.
    const int kestrel = named("Ysolde_Marr").pid;
    // The member starts at rank 3: 5 is the leader's own rank, 1 is two steps down, and only 4 is
    // a permitted step.
    ask(CSGangRankOperReq{.pid = kestrel, .nR = 5});
    EXPECT_TRUE(isRefused()) << "only a transfer makes a leader";
    ask(CSGangRankOperReq{.pid = kestrel, .nR = 1});
    EXPECT_TRUE(isRefused()) << "two steps";
    ask(CSGangRankOperReq{.pid = kestrel, .nR = 4});
    ASSERT_EQ(received<SCGangRankOperResp>().size(), 1u);
    EXPECT_EQ(named("Ysolde_Marr").nR, 4);

    // An R4 may neither touch an equal nor expel one.
    basic().nGangRLevel = 4;
    // The player's rank was lowered directly in the account, so the server now sees an R4 acting
    // on the R4 promoted above.
    ask(CSGangRankOperReq{.pid = kestrel, .nR = 3});
    EXPECT_TRUE(isRefused());
    ask(CSGangMgrKickingReq{.nPid = kestrel});
    EXPECT_TRUE(isRefused());
    ask(CSSetGangCareerReq{.pid = kestrel, .nCareerType = 1});
    EXPECT_TRUE(isRefused()) << "posts are the leader's";
}

// The appointee becomes R4 and leaves his old post; the one he replaces goes back to R1.
TEST_F(AllianceMembersTest, AnAppointmentMovesThePostAndItsHolders) {
    server.runCommand("alliance-member Ysolde_Marr 2");
    // The member starts as R2 and ends as R4: an appointment is not bound to single steps.
    ask(CSSetGangCareerReq{.pid = named("Ysolde_Marr").pid, .nCareerType = 2});
    ASSERT_EQ(received<SCSetGangCareerResp>().size(), 1u);
    bool told = false;
    for (const auto& change : received<SCPlayerInfoChange>())
        for (const auto& text : change.vStrs)
            told = told || (text.nType == GALIANCE_CAREER_2_CHANGE && text.sChangeTo == "Ysolde_Marr");
    EXPECT_TRUE(told);
    EXPECT_EQ(named("Ysolde_Marr").nR, 4);
    EXPECT_EQ(named("Ysolde_Marr").nCareer, 2);
    EXPECT_EQ(named("Rhee Calder").nR, 1);
    EXPECT_EQ(named("Rhee Calder").nCareer, GANG_CAREER_NULL);
    // Repeating the appointment must not go through, or the holder would be handled as the one
    // replaced.
    ask(CSSetGangCareerReq{.pid = named("Ysolde_Marr").pid, .nCareerType = 2});
    EXPECT_TRUE(isRefused()) << "he holds it already";
}

TEST_F(AllianceMembersTest, AnExpelledOfficerLeavesHisPostAndTheCount) {
    // Taken before the expulsion, since afterwards the name can no longer be found in the list.
    const GangMember juno = named("Juno Ashby");
    ask(CSGangMgrKickingReq{.nPid = juno.pid});
    const auto answers = received<SCGangMgrKickingResp>();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].nPid, juno.pid);
    const auto after = members(1107);
    // One fewer than the 38 the alliance starts with.
    EXPECT_EQ(after.size(), 37u);
    EXPECT_EQ(std::ranges::count(after, juno.pid, &GangMember::pid), 0);
    // Post 1 was the expelled officer's and stays vacant instead of passing to someone else.
    EXPECT_EQ(std::ranges::count(after, 1, &GangMember::nCareer), 0);
    EXPECT_EQ(std::ranges::count(after, 2, &GangMember::nCareer), 1) << "the other posts stay";
}

TEST_F(AllianceMembersTest, TheLeadershipChangesHands) {
    const GangMember noor = named("Noor Vance");
    ask(CSGangMgrTtransferReq{.nPid = noor.pid});
    ASSERT_EQ(received<SCGangMgrTtransferResp>().size(), 1u);
    // The former leader falls to R1, not to R4.
    EXPECT_EQ(basic().nGangRLevel, 1);
    EXPECT_EQ(named("Noor Vance").nR, 5);
    // A leader holds no post, so the one this officer had is given up with the transfer.
    EXPECT_EQ(named("Noor Vance").nCareer, GANG_CAREER_NULL);
    // The same request now comes from an R1, who has no lead to give away.
    ask(CSGangMgrTtransferReq{.nPid = noor.pid});
    EXPECT_TRUE(isRefused());
}

// Pages of 20 follow one another without repeats, newest first over all of them, and the actions are logged on top.
TEST_F(AllianceMembersTest, TheLogPagesWithoutRepeats) {
    server.runCommand("alliance-member Ysolde_Marr 2");
    std::vector<GangOptItem> all;
    // Ends at the first empty page: 61 entries come as 20, 20, 20 and 1, and a skip of 80 finds
    // none.
    for (int skip = 0;; skip += 20) {
        ask(CSGetGangOptLogReq{.nSkip = skip, .nCnt = 20, .nGangId = 1107});
        auto page = received<SCGetGangOptLogResp>().at(0).log.vInfo;
        if (page.empty())
            break;
        // Order within a page is not relied on. Since each page is sorted by itself, the check
        // over the whole list fails if a later page holds something newer than an earlier one.
        std::ranges::sort(page, std::greater(), &GangOptItem::nTime);
        all.insert(all.end(), page.begin(), page.end());
    }
    EXPECT_EQ(all.size(), 61u);
    EXPECT_TRUE(std::ranges::is_sorted(all, std::greater(), &GangOptItem::nTime));
    // The member added at the start is the latest action, so it must stand first.
    EXPECT_THAT(all[0].text, testing::HasSubstr("Ysolde_Marr"));
    ask(CSGetGangOptLogReq{.nSkip = 0, .nCnt = 20, .nGangId = 1101});
    EXPECT_TRUE(isRefused()) << "only the own alliance's";
}

TEST_F(AllianceMembersTest, TheRankingIsOrderedAndEndsAtMidnight) {
    for (const int period :
         {EVERYDAY_GANGAPOIT_HONOR_RANKINGS, SEVENDAYS_GANGAPOIT_HONOR_RANKINGS, HISTORY_GANGAPOIT_HONOR_RANKINGS}) {
        ask(CSGetGangPointAndHonorRankReq{.nRankType = period});
        const auto answer = received<SCGetGangPointAndHonorRankResp>().at(0);
        EXPECT_FALSE(answer.vRankDisplayArray.empty());
        // Equal points may follow one another; only a rise further down the list fails.
        EXPECT_TRUE(
            std::ranges::is_sorted(answer.vRankDisplayArray, std::greater(), &MemberPointAndHonorDisplay::nGangPoint));
        // A multiple of 86,400 seconds is midnight UTC.
        EXPECT_EQ(answer.nNextRefreshTime % 86'400, 0);
        // Zero would pass the check above too, so this makes sure that a real time was sent.
        EXPECT_GT(answer.nNextRefreshTime, 1'700'000'000);
    }
    // Only the three periods above exist; any other number is refused instead of giving an empty
    // ranking.
    ask(CSGetGangPointAndHonorRankReq{.nRankType = 3});
    EXPECT_TRUE(isRefused());
}

} // namespace
} // namespace brim::server
