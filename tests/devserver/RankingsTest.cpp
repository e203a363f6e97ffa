#include <gmock/gmock.h>

#include "app/util/tiles.h"
#include "protocol/change.h"
#include "protocol/commander.h"
#include "protocol/connection.h"
#include "protocol/rank.h"
#include "protocol/throne.h"
#include "tests/devserver/ServerFixture.h"

namespace brim::server {
namespace {

using namespace proto;
using namespace ProtocolConst;

/// The stand-in's throne-war ranking, past kings, leaderboards and statue salutes.
class RankingsTest : public ServerFixture {
protected:
    RankingsTest() : ServerFixture("rankings") {}

    PlayerBasicInfo& basic() const { return account->user.stData.stBasic; }

    RankInfo board(int type) {
        ask(CSGetRanksInfoReq{.nRankType = type});
        return received<SCGetRanksInfoResp>().at(0).rankinfo;
    }

    std::vector<MobaiPhbItem> saluteRanking() {
        ask(CSMobaiPhbReq{.nOK = 1});
        return received<SCMobaiPhbResp>().at(0).stPhb.vItems;
    }
};

// Without an alliance the player has no points and no place, whatever alliance he names; the throne's alliance leads.
TEST_F(RankingsTest, WarRankingGivesTheOwnAlliancesPlace) {
    ask(CSThroneWarRankReq{.nGangID = 1101});
    SCThroneWarRankResp answer = received<SCThroneWarRankResp>().at(0);
    EXPECT_EQ(answer.nPos, (Tile{500, 500}.id()));
    EXPECT_GT(answer.nTime, 1'700'000'000);
    EXPECT_EQ(answer.nScore, 0);
    EXPECT_EQ(answer.myRank, 0);
    ASSERT_GE(answer.vItems.size(), 3u);
    EXPECT_TRUE(std::ranges::is_sorted(answer.vItems, std::greater{}, &GangScoreInfo::nPoints));

    server.runCommand("throne-winner");
    ask(CSThroneWarRankReq{.nGangID = basic().nGangID});
    answer = received<SCThroneWarRankResp>().at(0);
    EXPECT_EQ(answer.myRank, 1);
    EXPECT_EQ(answer.nScore, answer.vItems.at(0).nPoints);
    EXPECT_GT(answer.nScore, answer.vItems.at(1).nPoints);
}

TEST_F(RankingsTest, PastKingsComeNewestFirst) {
    ask(CSKingHistoryReq{.nOK = 1});
    const auto kings = received<SCKingHistoryResp>().at(0).stInfo.vKings;
    ASSERT_GE(kings.size(), 3u);
    EXPECT_TRUE(std::ranges::is_sorted(kings, std::greater{}, &SKingItem::nTime));
    for (const SKingItem& king : kings) {
        EXPECT_FALSE(king.strName.empty());
        EXPECT_EQ(king.stIcon.pid, king.pid);
    }
}

// Each board is ranked from the top, at most 200 rows; the player's place points at his own row, or is -1 on the
// alliance boards while he has no alliance.
TEST_F(RankingsTest, BoardsRankFromTheTopWithTheOwnPlace) {
    for (const int type : {ALLIANCE_POWER_RANKINGS, ALLIANCE_KILL_RANKINGS, COMMANDER_POWER_RANKINGS,
                           COMMANDER_KILL_RANKINGS, COMMANDER_BASE_RANKINGS, COMMANDER_LEVEL_RANKINGS}) {
        const RankInfo info = board(type);
        EXPECT_GE(info.vItem.size(), 150u) << type;
        EXPECT_LE(info.vItem.size(), 200u) << type;
        EXPECT_TRUE(std::ranges::is_sorted(info.vItem, std::greater{}, &RankInfoItem::nViewValue)) << type;
        if (type <= ALLIANCE_KILL_RANKINGS) {
            EXPECT_EQ(info.nMyRankIndex, -1) << type;
            continue;
        }
        ASSERT_GE(info.nMyRankIndex, 1) << type;
        if (info.nMyRankIndex <= static_cast<int>(info.vItem.size())) {
            EXPECT_EQ(info.vItem[info.nMyRankIndex - 1].id, basic().pid) << type;
        }
    }
    server.runCommand("alliance-join 1103 2");
    const RankInfo power = board(ALLIANCE_POWER_RANKINGS);
    ASSERT_GE(power.nMyRankIndex, 1);
    EXPECT_EQ(power.vItem.at(power.nMyRankIndex - 1).id, 1103);

    ask(CSGetRanksInfoReq{.nRankType = 999});
    EXPECT_EQ(received<SCErrorMsg>().size(), 1u) << "the territory board is the client's";
}

// A salute counts for the statue's alliance, today and in all, and moves it up the ranking; a statue without an
// alliance takes none, and leaves the day's salute unspent.
TEST_F(RankingsTest, SalutesCountForTheStatuesAlliance) {
    std::vector<MobaiPhbItem> before = saluteRanking();
    ASSERT_GE(before.size(), 300u);
    EXPECT_TRUE(std::ranges::is_sorted(before, std::greater{}, &MobaiPhbItem::nMobaiSum));
    const auto first = std::ranges::find(before, 1101, &MobaiPhbItem::nGangID);
    ASSERT_NE(first, before.end());

    ask(CSMobaiReq{.nExcelID = 3});
    EXPECT_EQ(received<SCErrorMsg>().size(), 1u);
    EXPECT_EQ(basic().nTodayMobai, 0);

    ask(CSMobaiReq{.nExcelID = 1});
    ASSERT_EQ(received<SCMobaiResp>().size(), 1u);
    std::map<int, uint32_t> changed;
    for (const auto& change : received<SCPlayerInfoChange>())
        for (const auto& item : change.vItems)
            if (item.nID == 1101)
                changed[item.nType] = item.nChangeTo;
    EXPECT_EQ(changed[GALIANCE_nMobaiToday], static_cast<uint32_t>(first->nMobaiToday + 1));
    EXPECT_EQ(changed[GALIANCE_nMobaiSum], static_cast<uint32_t>(first->nMobaiSum + 1));

    const std::vector<MobaiPhbItem> after = saluteRanking();
    EXPECT_EQ(std::ranges::find(after, 1101, &MobaiPhbItem::nGangID)->nMobaiSum, first->nMobaiSum + 1);
}

// The statue's card opens the profile of its alliance's leader, who has no base in sight.
TEST_F(RankingsTest, AnAlliancesLeaderAnswersFromAfar) {
    ask(CSCheckCommanderInfoReq{.pid = 4'000'001, .nResPos = 0});
    const auto profiles = received<SCOtherCommanderInfoResp>();
    ASSERT_EQ(profiles.size(), 1u);
    EXPECT_EQ(profiles[0].strName, "Kestrel");
    EXPECT_EQ(profiles[0].nGangId, 1101);
}

} // namespace
} // namespace brim::server
