/*
 * Checks how the development server lists, joins, founds, leaves and stocks alliances. The fixture
 * keeps the list sent at login as a snapshot, from which tests choose an alliance and with which
 * they compare later summaries. Requests are judged by their answers, by the change items that go
 * with them and by the account itself, which the tests also read directly. Console commands set up
 * ranks, alliances and balances that would take several requests to reach. A second fixture runs
 * the same setup with the preset whose player already leads an alliance.
 */
#include <gmock/gmock.h>

#include <set>

#include "devserver/features/alliance.h"
#include "protocol/alliance.h"
#include "protocol/change.h"
#include "protocol/commander.h"
#include "protocol/connection.h"
#include "protocol/wire.h"
#include "tests/devserver/ServerFixture.h"

namespace brim::server {
namespace {

using namespace proto;
using namespace ProtocolConst;

/// The stand-in's alliances: the list, joining and founding, invitations, boards and the store.
class AllianceTest : public ServerFixture {
protected:
    // The preset is part of the fixture's name, so the two presets run under different names. The
    // list has to be read here, because the messages of the login are gone after the first
    // request.
    explicit AllianceTest(const std::string& preset = "veteran") : ServerFixture("alliance-" + preset, preset) {
        listed = summaries();
    }

    /// The names of the messages sent since the last request, in order.
    std::vector<std::string> names() const {
        std::vector<std::string> all;
        for (const Message& message : sent)
            all.emplace_back(message.name());
        return all;
    }

    // The map is keyed by id, so an alliance sent twice shows up once, with its latest summary.
    // The result covers just the messages received since the last request, not all alliances known
    // to the server.
    std::map<int, AlianceMainInfo> summaries() const {
        std::map<int, AlianceMainInfo> all;
        for (const auto& message : received<SCGAlianInfoResp>())
            for (const AlianceMainInfo& alliance : message.galianceInfo.vAliances)
                all[alliance._id] = alliance;
        return all;
    }

    /// The last value that a change item of either kind gave the code.
    int changeTo(int code) const {
        // The value -99 stands for no item. It keeps a missing item apart from a change to 0,
        // which is what leaving an alliance sends.
        int value = -99;
        for (const auto& change : received<SCPlayerInfoChange>()) {
            for (const auto& item : change.vItems)
                if (static_cast<int>(item.nType) == code)
                    value = static_cast<int>(item.nChangeTo);
            // These are read after the ordinary items of the same message, so they win when both
            // carry the code.
            for (const auto& item : change.vOnlines)
                if (item.nType == code)
                    value = item.nChangeTo;
        }
        return value;
    }

    /// An alliance with room whose conditions are on, met or not by the player.
    const AlianceMainInfo& withConditions(bool met) {
        // Power is measured against the player's own and the level against 15. With met false,
        // failing either of the two is enough. The reference points into the snapshot, which stays
        // unchanged for the whole test.
        for (const auto& [id, alliance] : listed)
            if (alliance.bTurnOnJoinCond == 1 && alliance.nMemNum < alliance.nMemMax &&
                (alliance.nJoinFP <= basic().nFP && alliance.nJoinLevel <= 15) == met)
                return alliance;
        // Throwing fails the test with a clear reason when the list holds no fitting alliance.
        throw std::runtime_error("no such alliance");
    }

    std::map<int, AlianceMainInfo> listed;
};

class MaxAllianceTest : public AllianceTest {
protected:
    MaxAllianceTest() : AllianceTest("max") {}
};

TEST_F(AllianceTest, EveryAllianceIsListedOnceInFramesThatFit) {
    // The total counts every entry sent while the snapshot counts distinct ids, so the two agree
    // only if no alliance was sent twice.
    size_t total = 0;
    for (const auto& message : received<SCGAlianInfoResp>()) {
        total += message.galianceInfo.vAliances.size();
        EXPECT_LT(encode(message).size(), 60'000u);
    }
    // More than one message shows that the list really was split, so the size check above covers
    // more than a single frame.
    EXPECT_GT(received<SCGAlianInfoResp>().size(), 1u);
    EXPECT_EQ(total, listed.size());
    EXPECT_GT(listed.size(), 400u);

    std::set<std::string> languages;
    std::set<int> badges;
    int full = 0, conditioned = 0;
    for (const auto& [id, alliance] : listed) {
        languages.insert(alliance.sLanguage);
        badges.insert(alliance.nIcon);
        // A comparison adds 1 when true and 0 when false, so the loop counts full alliances and
        // those with conditions.
        full += alliance.nMemNum >= alliance.nMemMax;
        conditioned += alliance.bTurnOnJoinCond == 1;
    }
    for (const char* code : {"ar", "th", "cn", "en"})
        EXPECT_TRUE(languages.contains(code)) << code;
    EXPECT_EQ(badges.size(), 11u);
    EXPECT_GT(full, 10);
    EXPECT_GT(conditioned, 10);
    EXPECT_FALSE(listed.contains(kMaxAlliance)) << "only max leads it";
    EXPECT_EQ(basic().nGangID, 0);
}

TEST_F(AllianceTest, JoiningChecksConditionsAndRoomAndAnswersBeforeTheChange) {
    // This alliance has room, so the conditions alone stand in the way. The next one is the
    // opposite case: full, with its conditions off.
    ask(CSJoinGangReq{withConditions(false)._id});
    EXPECT_EQ(received<SCErrorMsg>().size(), 1u);
    const auto full = std::ranges::find_if(listed, [](const auto& each) {
        return each.second.nMemNum >= each.second.nMemMax && each.second.bTurnOnJoinCond != 1;
    });
    ask(CSJoinGangReq{full->first});
    EXPECT_EQ(received<SCErrorMsg>().size(), 1u);
    EXPECT_EQ(basic().nGangID, 0);

    // The reference shows the alliance as it was at login, so its nMemNum is still the count
    // before joining when the new summary is compared with it.
    const AlianceMainInfo& chosen = withConditions(true);
    const int credits = basic().nRMB;
    ask(CSJoinGangReq{chosen._id});
    EXPECT_EQ(basic().nRMB, credits + 200) << "the gift for a first alliance";
    const auto order = names();
    // A name that wasn't sent gets the position after the last message. The first check below
    // therefore fails without the join answer, and the second fails without the list.
    const auto at = [&](std::string_view name) { return std::ranges::find(order, name) - order.begin(); };
    EXPECT_LT(at("SCJoinGangResp"), at("SCGAlianInfoResp"));
    EXPECT_LT(at("SCGAlianInfoResp"), std::ssize(order));
    EXPECT_EQ(changeTo(GANGID_CHANGE), chosen._id);
    EXPECT_EQ(changeTo(GANG_RLEVEL), 1);
    EXPECT_EQ(summaries().at(chosen._id).nMemNum, chosen.nMemNum + 1);
    EXPECT_EQ(basic().nJustInGang, 1);
    EXPECT_EQ(basic().nJoinedGang, 1);

    // The mark set by joining stays until the client clears it with this request.
    ask(CSSetJustInGangReq{0});
    EXPECT_EQ(basic().nJustInGang, 0);
    EXPECT_EQ(changeTo(PlayInfoChange_nJustInGang), 0);

    ask(CSQuitGangReq{1});
    EXPECT_EQ(changeTo(GANGID_CHANGE), 0);
    EXPECT_EQ(basic().nJoinedGang, 1) << "one who left has belonged to one";
    // The gift depends on nJoinedGang, which leaving doesn't reset, so the balance stays at one
    // gift of 200.
    ask(CSJoinGangReq{chosen._id});
    EXPECT_EQ(basic().nRMB, credits + 200) << "and gets no second gift";
}

TEST_F(AllianceTest, FoundingRefusesATakenNameAndChargesBelowTheFreeLevel) {
    // The check ignores case. Its answer is 2 for a taken name and 1 for a free one.
    ask(CSGangCheckDunNameReq{0, "nova vanguard"});
    EXPECT_EQ(received<SCGangCheckDunNameResp>().at(0).nOK, 2);
    ask(CSGangCheckDunNameReq{0, "Quiet_Harbour"});
    EXPECT_EQ(received<SCGangCheckDunNameResp>().at(0).nOK, 1);

    // Founding checks the name again by itself and answers with the same 2, without putting the
    // player in an alliance.
    ask(CSCreateGangReq{"Nova Vanguard", ""});
    EXPECT_EQ(received<SCCreateGangResp>().at(0).nOK, 2);
    EXPECT_EQ(basic().nGangID, 0);

    const int credits = basic().nRMB;
    ask(CSCreateGangReq{"Quiet_Harbour", "Builders welcome"});
    EXPECT_EQ(received<SCCreateGangResp>().at(0).nOK, 1);
    EXPECT_EQ(basic().nRMB, credits - 500);
    const auto order = names();
    EXPECT_LT(std::ranges::find(order, "SCCreateGangResp"), std::ranges::find(order, "SCGAlianInfoResp"));
    // The server picks the id of a new alliance, so the test learns it from the change item.
    const int id = changeTo(GANGID_CHANGE);
    EXPECT_EQ(summaries().at(id).strName, "Quiet_Harbour");
    EXPECT_EQ(summaries().at(id).nLeardPid, basic().pid);
    EXPECT_EQ(changeTo(GANG_RLEVEL), 5);

    basic().nRMB = 10;
    // The player must be out of the alliance just founded, so that the refusal comes from 10
    // credits being less than the price of 500.
    server.runCommand("alliance-leave");
    ask(CSCreateGangReq{"Second_Harbour", ""});
    EXPECT_EQ(received<SCErrorMsg>().size(), 1u) << "too few credits";
}

TEST_F(AllianceTest, ALeaderLeavesOnlyWhenAloneAndThenDisbands) {
    server.runCommand("alliance-join 1101 5");
    ask(CSQuitGangReq{1});
    EXPECT_EQ(received<SCErrorMsg>().size(), 1u) << "a leader with members";
    EXPECT_EQ(basic().nGangID, 1101);

    // The command takes even a leader out of an alliance with members, which the request above may
    // not do.
    server.runCommand("alliance-leave");
    // The founder is the sole member of a new alliance, so quitting is allowed and ends it.
    ask(CSCreateGangReq{"Lone_Harbour", ""});
    const int id = changeTo(GANGID_CHANGE);
    ask(CSQuitGangReq{1});
    EXPECT_EQ(received<SCQuitGangResp>().at(0).nOK, 1);
    EXPECT_EQ(basic().nGangID, 0);
    EXPECT_EQ(changeTo(GALIANCE_MEMEBER_DEL_CHANGE), 0);
    ask(CSGangCheckDunNameReq{0, "Lone_Harbour"});
    EXPECT_EQ(received<SCGangCheckDunNameResp>().at(0).nOK, 1) << "the name of alliance " << id << " is free again";
}

TEST_F(AllianceTest, RecommendedPlayersComeInPagesThatNeitherSkipNorRepeat) {
    server.runCommand("alliance-join 1101 3");
    std::vector<int> pids;
    // Positions count from 1, so pages of 20 start at 1, 21 and 41. A start of 0 means the same as
    // 1, as the request after the loop shows.
    for (const int from : {0, 21, 41}) {
        ask(CSRecommendPlayerToGangReq{20, from});
        const auto page = received<SCRecommendPlayerToGangResp>().at(0).list.vResult;
        for (const auto& player : page)
            pids.push_back(player.pid);
    }
    ASSERT_EQ(pids.size(), 60u);
    // Consecutive pids across the page borders show that no player was left out or sent twice.
    for (size_t i = 1; i < pids.size(); ++i)
        EXPECT_EQ(pids[i], pids[i - 1] + 1);
    ask(CSRecommendPlayerToGangReq{20, 1});
    EXPECT_EQ(received<SCRecommendPlayerToGangResp>().at(0).list.vResult.at(0).pid, pids[0]);

    ask(CSSearchPlayerReq{"_42", 20, 2});
    const auto found = received<SCSearchPlayerResp>().at(0).list.vResult;
    ASSERT_FALSE(found.empty());
    EXPECT_THAT(found[0].strName, testing::HasSubstr("_42"));

    // A recommended player's portrait opens his profile, with the face that the list shows.
    ask(CSRecommendPlayerToGangReq{20, 0});
    const auto first = received<SCRecommendPlayerToGangResp>().at(0).list.vResult.at(10);
    EXPECT_LT(first.stIcon.nIconID, 1000) << "a portrait that players choose, with its large picture";
    ask(CSCheckCommanderInfoReq{.pid = first.pid, .nResPos = 0});
    const auto profiles = received<SCOtherCommanderInfoResp>();
    ASSERT_EQ(profiles.size(), 1u);
    EXPECT_EQ(profiles[0].strName, first.strName);
    EXPECT_EQ(profiles[0].stIcon.nIconID, first.stIcon.nIconID);

    ask(CSGangInvitedToToinReq{pids[3]});
    EXPECT_EQ(received<SCGangInvitedToToinResp>().at(0).nOk, 1);
    // The alliance and the invited player stay the same, and just the rank drops from 3 to 2.
    server.runCommand("alliance-join 1101 2");
    ask(CSGangInvitedToToinReq{pids[3]});
    EXPECT_EQ(received<SCErrorMsg>().size(), 1u) << "below R3";
}

TEST_F(AllianceTest, ABoardGivesItsNewestPostsFirstAndKeepsOnesPost) {
    std::vector<int> times;
    // Here positions count from 0. The board holds 100 posts, so the page at 100 comes back empty
    // and adds nothing.
    for (const int skip : {0, 20, 40, 60, 80, 100}) {
        ask(CSGetGangLeavContentReq{skip, 20, 1101});
        const auto page = received<SCGetGangLeavContentResp>().at(0).textInfo.vInfo;
        for (const auto& post : page)
            times.push_back(post.nTime);
    }
    ASSERT_EQ(times.size(), 100u);
    // Equal times are allowed; a later post after an earlier one isn't. The span checked next is
    // more than 259,200 seconds.
    EXPECT_TRUE(std::ranges::is_sorted(times, std::greater()));
    EXPECT_GT(times.front() - times.back(), 3 * 24 * 3600) << "over several days";

    clock.advance(10s);
    ask(CSSetGangLeavContentReq{"<color=255,0,0,255>Hello</color>", 1101});
    EXPECT_EQ(received<SCSetGangLeavContentResp>().at(0).nOk, 1);
    EXPECT_TRUE(received<SCGetGangLeavContentResp>().empty()) << "no page is pushed";
    // Writing a post doesn't send the page, so the client has to ask for it to see the post at the
    // top.
    ask(CSGetGangLeavContentReq{0, 20, 1101});
    const auto newest = received<SCGetGangLeavContentResp>().at(0).textInfo.vInfo.at(0);
    EXPECT_EQ(newest.text, "<color=255,0,0,255>Hello</color>");
    EXPECT_EQ(newest.nGangMember, 0) << "a visitor";

    server.runCommand("board 1102 3");
    ask(CSGetGangLeavContentReq{0, 20, 1102});
    EXPECT_EQ(received<SCGetGangLeavContentResp>().at(0).textInfo.vInfo.size(), 3u);
}

TEST_F(AllianceTest, ACommandPutsThePlayerInAnAllianceThatAgreesWithTheMap) {
    server.runCommand("alliance-join 1102 3");
    // This reads the tag through the world's own player object, and so compares the map's view
    // with the alliance that the command chose.
    Player player(server.world(), *account, 0);
    EXPECT_EQ(ownAllianceTag(player), "VOID");
    EXPECT_TRUE(received<SCJoinGangResp>().empty());
    EXPECT_EQ(changeTo(GANGID_CHANGE), 1102);
    EXPECT_EQ(basic().nJustInGang, 0);

    // Commands are not requests, so the messages of the first one are dropped by hand. Otherwise
    // the count of summaries below could include them.
    sent.clear();
    server.runCommand("alliance-join 1190 5");
    const AlianceMainInfo made = summaries().at(1190);
    EXPECT_EQ(made.sShortName, "ORB");
    EXPECT_EQ(made.nLeardPid, basic().pid);
    EXPECT_EQ(changeTo(GANG_RLEVEL), 5);
    EXPECT_EQ(summaries().size(), 1u) << "and the 1102 one is left";

    server.runCommand("alliance-leave");
    EXPECT_EQ(basic().nGangID, 0);
}

TEST_F(MaxAllianceTest, MaxLeadsAnAllianceAndStocksItsStore) {
    ASSERT_EQ(basic().nGangID, kMaxAlliance);
    const AlianceMainInfo mine = listed.at(kMaxAlliance);
    EXPECT_EQ(mine.nLeardPid, basic().pid);
    EXPECT_LT(mine.nMemNum, mine.nMemMax);
    EXPECT_EQ(mine.careerInfos.vCareers.size(), 4u);
    EXPECT_EQ(received<SCPushGangCDList>().size(), 1u);
    ask(CSGetGangInfoReq{kMaxAlliance});
    EXPECT_EQ(received<SCGetGangInfoResp>().at(0).info.nGangPoint, 400'000);

    // Row 1 costs 3,000 a piece.
    ask(CSGangShopBuyReq{1, 0, 5});
    EXPECT_EQ(received<SCGangShopBuyResp>().at(0).nCntChangeTo, 5);
    EXPECT_EQ(changeTo(GANGTECH_GangPoint), 400'000 - 15'000);

    server.runCommand("alliance-honor 100000");
    // With 100,000 honor, 6 pieces for 18,000 are affordable, so the stock of 5 is what refuses
    // them.
    ask(CSGangShopBuyReq{1, 1, 6});
    EXPECT_EQ(received<SCErrorMsg>().size(), 1u) << "more than the stock";
    // Two pieces take 6,000 honor and bring the stock from 5 to 3, which the list must then
    // confirm.
    ask(CSGangShopBuyReq{1, 1, 2});
    EXPECT_EQ(received<SCGangShopBuyResp>().at(0).nCntChangeTo, 3);
    EXPECT_EQ(changeTo(GANG_Honor), 100'000 - 6'000);
    ask(CSGangShopListReq{1});
    EXPECT_EQ(received<SCGangShopListResp>().at(0).stShop.vItem.at(0).nCnt, 3);
}

} // namespace
} // namespace brim::server
