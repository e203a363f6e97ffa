#include <gmock/gmock.h>

#include "app/rules/allianceLife.h"
#include "protocol/alliance.h"
#include "protocol/change.h"
#include "protocol/connection.h"
#include "protocol/map.h"
#include "protocol/march.h"
#include "tables/alliance_technology_index.h"
#include "tests/devserver/ServerFixture.h"

namespace brim::server {
namespace {

using namespace proto;
using namespace ProtocolConst;

/// A member's day in the stand-in's alliance: help and technology.
class AllianceLifeTest : public ServerFixture {
protected:
    AllianceLifeTest() : ServerFixture("alliance-life") { server.runCommand("alliance-join 1101 4"); }

    int changeTo(int code, int id) const {
        int value = -1;
        for (const auto& change : received<SCPlayerInfoChange>())
            for (const auto& item : change.vItems)
                if (item.nType == code && static_cast<int>(item.nID) == id)
                    value = static_cast<int>(item.nChangeTo);
        return value;
    }
};

// A help moves the count once per member, and a second one changes nothing; a request that reaches its cap leaves the
// list; the count of requests still open to help follows.
TEST_F(AllianceLifeTest, HelpMovesCountsAndRemovesFullRequests) {
    ask(CSPushGangCDListReq{.nOK = 1});
    const auto requests = received<SCPushGangCDList>().at(0).list.vCD;
    ASSERT_EQ(requests.size(), 3u);
    ask(CSGangCDDoHelpReq{.nCDID = requests[1].cdid});
    const auto change = received<SCGangCDListChange>().at(0);
    ASSERT_EQ(change.vChange.size(), 1u);
    EXPECT_EQ(change.vChange[0].nHelpNum, requests[1].nHelpNum + 1);
    EXPECT_EQ(basic().nNeedGangHelp, 2);
    // The row keeps its button, and a second tap is no error; it changes nothing.
    ask(CSGangCDDoHelpReq{.nCDID = requests[1].cdid});
    EXPECT_TRUE(received<SCErrorMsg>().empty()) << "helped already";
    EXPECT_TRUE(received<SCGangCDListChange>().empty());
    EXPECT_EQ(basic().nNeedGangHelp, 2);
    ask(CSGangCDDoHelpReq{.nCDID = 987654});
    EXPECT_EQ(received<SCErrorMsg>().size(), 1u) << "no such request";

    ask(CSGangCDDoHelpReq{.nCDID = 0});
    const auto all = received<SCGangCDListChange>().at(0);
    EXPECT_THAT(all.vDels, testing::ElementsAre(requests[2].cdid)) << "9 of 10 becomes full";
    EXPECT_EQ(all.vChange.size(), 1u);
    EXPECT_EQ(basic().nNeedGangHelp, 0);
}

// Points stop at the level's, stars light in equal steps of them, the cooldown turns red past its threshold and
// then refuses, research raises the level and starts it again from nothing.
// Aid within the cargo leaves the stock at once and flies to the ally, whose line goes at the handing over.
TEST_F(AllianceLifeTest, AidWithinTheCargoFliesToTheAlly) {
    const int ally = basic().nBasePos + 4 * 10000 + 5;
    ask(CSTroopOutGiveResReq{.nTargetPos = ally, .nCRYSTAL = -5});
    EXPECT_EQ(received<SCErrorMsg>().size(), 1u) << "a negative amount";
    ask(CSTroopOutGiveResReq{.nTargetPos = ally, .nGAS = basic().nResGiveMax / 5 + 1});
    EXPECT_EQ(received<SCErrorMsg>().size(), 1u) << "more than the cargo";

    const int64_t crystal = account->user.stData.stResouce.vRes.at(1).nValue;
    ask(CSTroopOutGiveResReq{.nTargetPos = ally, .nCRYSTAL = 90});
    EXPECT_EQ(received<SCTroopOutGiveResResp>().at(0).nOk, 1);
    EXPECT_EQ(account->user.stData.stResouce.vRes.at(1).nValue, crystal - 90);
    const auto lines = received<SCLoadRMapResp>();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].stInfo.vLine.at(0).nPos2, ally);
}

TEST_F(AllianceLifeTest, DonationsFillTheTechnologyAndResearchEndsIt) {
    server.runCommand("have credits 100000");
    server.runCommand("alliance-tech 107 0 19000 0");
    ask(CSTechGongxianReq{.UnitID = 107, .nPos = 3});
    EXPECT_EQ(changeTo(GANGTECH_CURPOINT, 107), 20000);
    EXPECT_EQ(changeTo(GANGTECH_STAR, 107), 1);
    EXPECT_EQ(changeTo(GANGTECHGONGXIAN_RED, basic().nGangID), 0);
    ask(CSTechGongxianReq{.UnitID = 107, .nPos = 3});
    EXPECT_EQ(received<SCErrorMsg>().size(), 1u) << "full";

    server.runCommand("alliance-tech 103 0 0 0");
    ask(CSTechGongxianReq{.UnitID = 103, .nPos = 3});
    ask(CSTechGongxianReq{.UnitID = 103, .nPos = 3});
    EXPECT_EQ(changeTo(GANGTECHGONGXIAN_RED, basic().nGangID), 1);
    ask(CSTechGongxianReq{.UnitID = 103, .nPos = 3});
    EXPECT_EQ(received<SCErrorMsg>().size(), 1u) << "red";

    ask(CSGangTechLevelUpReq{.UnitID = 107});
    const int countdown = changeTo(GANGTECHLEVUP_CDID, basic().nGangID);
    ASSERT_GT(countdown, 0);
    ask(CSGangTechLevelUpReq{.UnitID = 103});
    EXPECT_EQ(received<SCErrorMsg>().size(), 1u) << "one research at a time";
    clock.advance(48h);
    sent.clear();
    server.world().tick();
    EXPECT_EQ(changeTo(GANGTEDCH_LEVELUP, 107), 1);
    EXPECT_EQ(changeTo(GANGTECH_CURPOINT, 107), 0);
    EXPECT_EQ(changeTo(GANGTECHLEVUP_DATAID, basic().nGangID), 0);
}

} // namespace
} // namespace brim::server
