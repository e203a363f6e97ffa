#include <gmock/gmock.h>

#include "protocol/ProtocolConst.h"
#include "protocol/battle.h"
#include "protocol/change.h"
#include "protocol/territory.h"
#include "tests/devserver/ServerFixture.h"

namespace brim::server {
namespace {

using namespace proto;
using namespace ProtocolConst;

/// The troops that stand in the alliance's castle, and the history of the alliance's battles.
class GarrisonsTest : public ServerFixture {
protected:
    GarrisonsTest() : ServerFixture("garrisons") {
        server.runCommand("alliance-join 1190 5");
        server.runCommand("map-still");
        server.runCommand("map-clear");
        server.runCommand("territory-build castle 470,535");
    }

    static constexpr int kCastle = 4'700'536;

    GangBUDefInfo garrison() {
        ask(CSGangBuDefInfoReq{.nPos = kCastle});
        const auto answers = received<SCGangBuDefInfoResp>();
        return answers.empty() ? GangBUDefInfo{} : answers.back().stInfo;
    }

    std::vector<ItemChangeItem> changes(int code) const {
        std::vector<ItemChangeItem> found;
        for (const auto& change : received<SCPlayerInfoChange>())
            for (const auto& item : change.vItems)
                if (item.nType == code)
                    found.push_back(item);
        return found;
    }
};

// Allies who come are told as the whole garrison and its size; one who leaves is told first, and the size drops.
TEST_F(GarrisonsTest, ComingAndGoingAreToldAsTheWholeGarrisonAndItsSize) {
    sent.clear();
    server.runCommand("garrison-station 3");
    const auto pushes = received<SCUpdateGangBuDef>();
    ASSERT_EQ(pushes.size(), 1u);
    EXPECT_EQ(pushes[0].nPos, kCastle);
    EXPECT_EQ(pushes[0].vForce.size(), 3u);
    const auto sizes = changes(GB_GangBUDef_CurDef);
    ASSERT_EQ(sizes.size(), 1u);
    const GangBUDefInfo held = garrison();
    EXPECT_EQ(static_cast<int>(sizes[0].nChangeTo), held.nDefCur);
    EXPECT_EQ(held.nGangID, 1190);
    EXPECT_GT(held.nDefMax, held.nDefCur);

    sent.clear();
    server.runCommand("garrison-leaves");
    const auto left = changes(GB_GangBUDef_DelTp);
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(static_cast<int>(left[0].nChangeTo), held.vForce.front().nTpID);
    ASSERT_EQ(received<SCUpdateGangBuDef>().size(), 1u);
    EXPECT_EQ(received<SCUpdateGangBuDef>()[0].vForce.size(), 2u);
    EXPECT_LT(static_cast<int>(changes(GB_GangBUDef_CurDef).at(0).nChangeTo), held.nDefCur);
}

// A tile that holds none of the alliance's buildings answers with an empty garrison, and takes no reinforcement.
TEST_F(GarrisonsTest, AnotherTileHasNoGarrison) {
    ask(CSGangBuDefInfoReq{.nPos = 4'000'400});
    const auto answers = received<SCGangBuDefInfoResp>();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].stInfo.nPos, 4'000'400);
    EXPECT_TRUE(answers[0].stInfo.vForce.empty());
    EXPECT_EQ(answers[0].stInfo.nDefMax, 0);
}

// The history comes in pages, the latest first, and a page past its end is empty.
TEST_F(GarrisonsTest, TheHistoryComesInPagesTheLatestFirst) {
    server.runCommand("battle-history 45");
    ask(CSGetGBattleHistoryInfoReq{.nSkip = 0, .nCnt = 20});
    const auto first = received<SCGetGBattleHistoryInfoResp>().at(0).retInfo.historyInfo;
    ASSERT_EQ(first.size(), 20u);
    EXPECT_GT(first[0].nTime, first[19].nTime);
    ask(CSGetGBattleHistoryInfoReq{.nSkip = 40, .nCnt = 20});
    EXPECT_EQ(received<SCGetGBattleHistoryInfoResp>().at(0).retInfo.historyInfo.size(), 5u);
    ask(CSGetGBattleHistoryInfoReq{.nSkip = 45, .nCnt = 20});
    EXPECT_TRUE(received<SCGetGBattleHistoryInfoResp>().at(0).retInfo.historyInfo.empty());
}

} // namespace
} // namespace brim::server
