/*
 * Drives the alliance manager the way the server does: a test feeds in messages and then reads the
 * manager's data, the announced events, the toasts and the opened pages. Whole records arrive as
 * pushes and answers, while single fields arrive as changes made of a code, an id and a value.
 * Several tests keep references to records and expect later changes to show through them, so the
 * manager has to update in place. The last tests follow territory from these messages to a map
 * layer and to the question whether the player's base lies inside.
 */
#include "app/data/alliance/UnionMgr.h"

#include <gtest/gtest.h>

#include "app/data/alliance/AllianceOverlay.h"

#include "app/config/text.h"
#include "app/data/battle/BattleDataMgr.h"
#include "app/data/chat/ChatMgr.h"
#include "app/routes/alliance.h"
#include "app/routes/chat.h"
#include "app/routes/city.h"
#include "app/routes/territory.h"
#include "app/util/numbers.h"
#include "protocol/ProtocolConst.h"
#include "tables/alliance_store_Store.h"
#include "tests/app/support/PlayerRun.h"

namespace brim {
namespace {

using namespace ProtocolConst;
using namespace proto;

/// Above 16 bits.
constexpr int kMine = 70'000;
// Tiles are x * 10000 + y, so this is x 500, y 600.
constexpr int kCastleTile = 5000600;

// Starts each test as a logged-in member of alliance kMine, with three summaries known. PlayerRun
// supplies the network, the interface and the saved data that the tests look at.
class UnionMgrTest : public testing::Test, public test::PlayerRun {
protected:
    UnionMgrTest() {
        auto login = test::plainLogin();
        login.stData.stBasic.nGangID = kMine;
        logIn(login);
        // The numbers are picked for the list tests. Alliance 2 has no free place but the most
        // power and tiles, "Lancers" shares its first letters with "Lanterns", and alliance 3 has
        // no tiles. Ours has two rank titles and a single post of type 2, so that a change to a
        // missing title can be tried.
        net.receive(SCGAlianInfoResp{{{
            {._id = kMine,
             .nMemMax = 30,
             .nMemNum = 12,
             .nFP = 10,
             .stGangName = {{{"R1"}, {"R2"}}},
             .strName = "Lanterns",
             .careerInfos = {{{.nCareerType = 2}}},
             .nTileNum = 5},
            {._id = 2, .nMemMax = 30, .nMemNum = 30, .nFP = 99, .strName = "Full", .nTileNum = 9},
            {._id = 3, .nMemMax = 30, .nMemNum = 1, .nFP = 20, .strName = "Lancers"},
        }}});
    }

    // Text counterpart of change(): the id says whose text it is and the code says which one.
    void changeText(int code, int id, std::string text) {
        net.receive(SCPlayerInfoChange{.vStrs = {{.nId = id, .nType = code, .sChangeTo = std::move(text)}}});
    }

    // Our alliance gets a castle and no flag. Alliance 2 gets a flag and the castle position -1,
    // which means that it has none.
    void pushTerritory() {
        net.receive(SCPushGangMapObj{{{{.nGangID = kMine, .nCastlePos = kCastleTile}, {2, -1, {10010}}}}});
    }
};

/// Keeps what it is told as the map's layer does, alliance ids as the overlay carries them.
struct RecordingLayer : Owner, TerritoryObserver {
    TileOwners castles, flags;
    int myGangID = 0;
    std::vector<std::string> overlays;

    // The view is copied before decoding, so the layer keeps nothing that belongs to the caller. A
    // whole overlay replaces both tables, while the methods below change one tile. An overlay that
    // cannot be decoded fails the test and leaves the tables as they were.
    void WriteGangData(std::string_view overlay, size_t length) override {
        overlays.emplace_back(overlay.substr(0, length));
        auto tables = allianceOverlay::decode(overlays.back());
        ASSERT_TRUE(tables);
        castles = tables->castles, flags = tables->flags;
    }
    void setGangID(int gangID) override { myGangID = gangID; }
    // The id is cut to 16 bits here as well; otherwise a castle added singly would differ from the
    // same castle read from an overlay.
    void AddGangDataBaoLei(int gangID, int tile) override { castles[tile] = allianceOverlay::carriedId(gangID); }
    void AddGangDataArrowTower(int gangID, int tile) override { flags[tile] = allianceOverlay::carriedId(gangID); }
    void DelGangDataBaolei(int tile) override { castles.erase(tile); }
    void DelGangDataArrowTower(int tile) override { flags.erase(tile); }
};

TEST_F(UnionMgrTest, SummariesFollowTheirCodes) {
    // Taken once and read after every change below, so a change must write into this summary and
    // not put a new one in its place.
    const auto& mine = *unionMgr().getMyUnionData();
    const std::pair<int, const int*> numbers[] = {
        {GALIANCE_ICON_CHANGE, &mine.nIcon},
        {GALIANCE_MAX_MEMBER_CHANGE, &mine.nMemMax},
        {GALIANCE_CURRENT_MEMBER_CHANGE, &mine.nMemNum},
        {GALIANCE_POWER_CHANGE, &mine.nFP},
        {GALIANCE_JION_COND_OPEN_CHANGE, &mine.bTurnOnJoinCond},
        {GALIANCE_JOIN_NEED_FP_CHANGE, &mine.nJoinFP},
        {GALIANCE_JOIN_NEED_LEVEL_CHANGE, &mine.nJoinLevel},
        {GALIANCE_nLeardPid, &mine.nLeardPid},
        {GALIANCE_nMobaiToday, &mine.nMobaiToday},
        {GALIANCE_nMobaiSum, &mine.nMobaiSum},
        {GALIANCE_nTileNum, &mine.nTileNum},
    };
    // Each code is sent as its own value, so a field holding another number shows that two codes
    // were mixed up.
    for (const auto& [code, field] : numbers) {
        change(code, kMine, code);
        EXPECT_EQ(*field, code);
    }
    // A post is found by its type: code 2 reaches vCareers[0], whose nCareerType is 2. A rank
    // title is found by position, so title 2 is vRame[1].
    const std::pair<int, const std::string*> texts[] = {
        {GALIANCE_LANGUAGE_CHANGE, &mine.sLanguage},
        {GALIANCE_GANG_NAME_CHANGE, &mine.strName},
        {GALIANCE_LEADER_NAME_CHANGE, &mine.strLeader},
        {GALIANCE_SHORT_NAME_CHANGE, &mine.sShortName},
        {GALIANCE_Country_CHANGE, &mine.country},
        {GALIANCE_DECLARE_CHANGE, &mine.strDeclare},
        {GALIANCE_CAREER_2_CHANGE, &mine.careerInfos.vCareers[0].strName},
        {GALIANCE_RNAME_2_CHANGE, &mine.stGangName.vRame[1].strName},
    };
    for (const auto& [code, field] : texts) {
        changeText(code, kMine, std::to_string(code));
        EXPECT_EQ(*field, std::to_string(code));
    }
    // Our alliance has two titles, so a fifth is ignored. Alliance 2's new declaration makes no
    // toast either, which leaves the one toast from our own declaration in the loop above.
    changeText(GALIANCE_RNAME_5_CHANGE, kMine, "no such title");
    changeText(GALIANCE_DECLARE_CHANGE, 2, "not ours");
    EXPECT_EQ(toasts(), std::vector{getText("alliance_notice_updated")});

    // The id names the alliance whose summary goes.
    change(GALIANCE_MEMEBER_DEL_CHANGE, 2, 0);
    EXPECT_FALSE(unionMgr().getUnionBasicData(2));
}

// A push names the alliances it brings, each whole; those it does not name stay as they were.
TEST_F(UnionMgrTest, APushReplacesTheAlliancesItNamesAndKeepsTheOthers) {
    // An empty push removes nothing.
    net.receive(SCGAlianInfoResp{});
    ASSERT_TRUE(unionMgr().getUnionBasicData(2));
    net.receive(SCGAlianInfoResp{{{{._id = 2, .strName = "Renamed"}}}});
    EXPECT_EQ(unionMgr().getUnionBasicData(2)->strName, "Renamed");
    // The member count was 30. The push did not give one, so 0 shows that the record was replaced
    // and not merged with the old one.
    EXPECT_EQ(unionMgr().getUnionBasicData(2)->nMemNum, 0);
    EXPECT_EQ(unionMgr().getUnionBasicData(3)->strName, "Lancers");
    EXPECT_EQ(unionMgr().getMyUnionData()->strName, "Lanterns");
}

TEST_F(UnionMgrTest, EveryPostAndRankTitleHasItsCode) {
    // The posts come in the order 4, 3, 2, 1, so a lookup by position would put "holder 1" on post
    // 4 and fail.
    net.receive(SCGAlianInfoResp{{{{._id = kMine,
                                    .stGangName = {{{"R1"}, {"R2"}, {"R3"}, {"R4"}, {"R5"}}},
                                    .careerInfos = {{{4}, {3}, {2}, {1}}}}}}});
    const std::array posts = {GALIANCE_CAREER_1_CHANGE, GALIANCE_CAREER_2_CHANGE, GALIANCE_CAREER_3_CHANGE,
                              GALIANCE_CAREER_4_CHANGE};
    const std::array titles = {GALIANCE_RNAME_1_CHANGE, GALIANCE_RNAME_2_CHANGE, GALIANCE_RNAME_3_CHANGE,
                               GALIANCE_RNAME_4_CHANGE, GALIANCE_RNAME_5_CHANGE};
    for (size_t i = 0; i < posts.size(); ++i)
        changeText(posts[i], kMine, fmt::format("holder {}", i + 1));
    for (size_t i = 0; i < titles.size(); ++i)
        changeText(titles[i], kMine, fmt::format("title {}", i + 1));

    // Fetched after the changes, by id, and checked against each post's own type rather than its
    // index.
    const auto& mine = *unionMgr().getUnionBasicData(kMine);
    for (const auto& post : mine.careerInfos.vCareers)
        EXPECT_EQ(post.strName, fmt::format("holder {}", post.nCareerType));
    for (size_t i = 0; i < titles.size(); ++i)
        EXPECT_EQ(mine.stGangName.vRame[i].strName, fmt::format("title {}", i + 1));
}

TEST_F(UnionMgrTest, AnswersToastOnlyWhenTheyHaveSucceeded) {
    // With 0 each of these answers stays silent. The creation answer is tried with 2, which tells
    // the player that the name is taken.
    const std::pair<Message, std::vector<std::string>> cases[] = {
        {SCCreateGangResp{.nOK = 2}, {"this unionName had exist!"}},         {SCCreateGangResp{.nOK = 0}, {}},
        {SCGangInvitedToToinResp{.nOk = 1}, {getText("unionResultText1")}},  {SCGangInvitedToToinResp{.nOk = 0}, {}},
        {SCOpenActivtyResp{.nOK = 1}, {getText("alien_siege_open_notice")}}, {SCOpenActivtyResp{.nOK = 0}, {}},
    };
    for (const auto& [answer, toasts] : cases) {
        networkManager().dispatchEvent(answer);
        // The loop's own toasts hides the method of that name, hence this->.
        EXPECT_EQ(this->toasts(), toasts) << answer.name();
        // Without clearing, the toasts of one answer would be counted again for the next.
        ui.pushed.clear();
    }
    // An answer about another alliance opens its page, with the id taken from the answer.
    net.receive(SCGetPlayerGangInfoResp{{._id = 3}});
    EXPECT_EQ(ui.all<route::ViewUnionLayer>().at(0).gangID, 3);
}

TEST_F(UnionMgrTest, PushesFillTheBuildingsMinesFlagsAndDonations) {
    // watch writes the names of these events into heard in the order they come; the list at the
    // end therefore checks both number and order.
    watch(event::REFRESH_UNION_BUILDING, event::GET_DETAIL);
    net.receive(SCAddGangBdItem{{.nExlID = UnionBuildings::kFlagId, .stBasic = {.nPos = 20020}}});
    net.receive(SCAddGangBdMine{{.nPos = 30030, .nExlIID = 6}});
    net.receive(SCUpdateGangFlagPhb{{.nCur = 2, .nMax = 5}});
    net.receive(SCGangTechDetailResp{{.xlsid = 101, .vGongxianRes = {{.nValue = 40}}}});
    // The second answer for technology 101 replaces the donations of the first: entry 0 goes from
    // 40 to 60.
    net.receive(SCTechGongxianResp{{.xlsid = 101, .vGongxianRes = {{.nValue = 60}}}});

    const UnionBuildings& buildings = unionMgr().buildings();
    EXPECT_EQ(buildings.buildings().at(UnionBuildings::kFlagId).stBasic.nPos, 20020);
    EXPECT_EQ(buildings.superMines().at(30030).nExlIID, 6);
    EXPECT_EQ(buildings.flagInfo().nMax, 5);
    EXPECT_EQ(unionMgr().technologies().at(101).detail->vGongxianRes.at(0).nValue, 60);
    EXPECT_EQ(heard, (std::vector<std::string>{"REFRESH_UNION_BUILDING", "GET_DETAIL", "GET_DETAIL"}));
}

TEST_F(UnionMgrTest, DetailsAndTechnologiesFollowTheirCodes) {
    // These two changes come before any details or technologies have been received. They must be
    // accepted without a crash, and the answer that follows must wipe them.
    change(GANGTECH_GangPoint, 0, 5);
    change(GANGTEDCH_LEVELUP, 101, 3);
    net.receive(SCGetGangInfoResp{{.stTech = {{{.UnitID = 4711, .nLevel = 1}}}}});
    const GangGroupInfo& details = *unionMgr().ganginfo();
    const GangTechItem& technology = unionMgr().technologies().at(101).netdata;
    // The 5 points and the level 3 are both gone. The answer names another technology, yet 101 can
    // still be looked up and is back at level 0.
    EXPECT_EQ(details.nGangPoint + technology.nLevel, 0) << "the answer replaces both";

    // The codes end up in four places: the technology with the id sent, the alliance's details,
    // the player's basic data and the login data. The id 101 matters to the first three alone;
    // nGangPoint, for one, was changed with id 0 above.
    const std::pair<int, const int*> cases[] = {
        {GANGTEDCH_LEVELUP, &technology.nLevel},
        {GANGTECH_STAR, &technology.nStar},
        {GANGTECH_CURPOINT, &technology.nCurGongxian},
        {GANGTECHLEVUP_CDID, &details.nTechLeveupCDID},
        {GANGTECHLEVUP_DATAID, &details.nTechLeveupDataID},
        {GANGTECHGONGXIAN_CDID, &details.nTechGongxianCDID},
        {GANGTECHGONGXIAN_RED, &details.nTechGongxianCDRed},
        {GANGTECH_GangPoint, &details.nGangPoint},
        {GANG_Honor, &playerinfoMgr().basic().nGangHonor},
        {GANG_RLEVEL, &playerinfoMgr().basic().nGangRLevel},
        {CHANGE_nNeedGangHelp, &playerinfoMgr().basic().nNeedGangHelp},
        {THRONEWAR_CHANGE_OFFICER, &playerinfoMgr().loginInfo().nOfficer},
    };
    for (const auto& [code, field] : cases) {
        change(code, 101, code);
        EXPECT_EQ(*field, code);
    }
}

TEST_F(UnionMgrTest, BuildingsAlarmsAndMinesFollowTheirCodes) {
    // One number serves as building id, alarm position and mine position, so a code that looked in
    // the wrong table would find an entry there and change the wrong record.
    constexpr int kId = UnionBuildings::kCastleId;
    net.receive(
        SCPushGangBd{{.stList = {{{.nExlID = kId}}}, .stStatus = {{{.nPos = kId}}}, .stMine = {{{.nPos = kId}}}}});
    const UnionBuildings& ours = unionMgr().buildings();
    // These references are used after the second push, which must therefore leave the existing
    // entries where they are.
    const auto& castle = ours.buildings().at(kId).stBasic;
    const auto& alarm = ours.alarms().at(kId);
    const auto& mine = ours.superMines().at(kId);
    // A later push adds what it names and keeps what it leaves out; only the flag table is replaced.
    net.receive(SCPushGangBd{{.stPhb = {.nMax = 3}, .stStatus = {{{.nPos = 5}}}}});
    // One building, one mine and two alarms: the alarm at 5 has joined the one at kId.
    EXPECT_EQ(ours.buildings().size() + ours.alarms().size() + ours.superMines().size(), 4u);
    EXPECT_EQ(ours.flagInfo().nMax, 3);
    const std::pair<int, const int*> cases[] = {
        {GB_ChangeBD_nCurDur, &castle.nCurDur},   {GB_ChangeBD_nMaxDur, &castle.nMaxDur},
        {GB_ChangeBD_nState, &castle.nState},     {GB_ChangeBD_nWFBTime, &castle.nWFBTime},
        {GB_ChangeSt_nState, &alarm.nState},      {GB_ChangeSt_nFireLfTime, &alarm.nFireLfTime},
        {GB_GangMine_CurRes, &mine.nCurRes},      {GB_GangMine_PlayerCnt, &mine.nPlayerCnt},
        {GB_GangMine_nSyncTime, &mine.nSyncTime}, {GB_GangMine_nState, &mine.nState},
    };
    for (const auto& [code, field] : cases) {
        change(code, kId, code);
        EXPECT_EQ(*field, code);
    }
    EXPECT_FALSE(ours.canbuildAllicanceBuilding());

    // Four changes make two events. Deleting the alarm a second time, and changing the mine after
    // it has been deleted, find nothing and must stay silent.
    watch(event::REFESH_STATUS_BUILDING, event::CHANGE_SUPER_MINE);
    for (const int code : {GB_ChangeSt_Del, GB_ChangeSt_Del, GB_GangMine_Del, GB_GangMine_CurRes})
        change(code, kId, 0);
    EXPECT_EQ(heard, (std::vector<std::string>{"REFESH_STATUS_BUILDING", "CHANGE_SUPER_MINE"}));
}

TEST_F(UnionMgrTest, HelpRequestsAreRemovedThenAddedThenCounted) {
    watch(event::DEL_UNION_CD, event::ADD_UNION_CD, event::CHANGE_UNION_COUNT);
    net.receive(SCPushGangCDList{{{{.cdid = 1}, {.cdid = 2}}}});
    // Request 2 is in all three lists. It is deleted, added anew and then set to 4 helpers; adding
    // before deleting would lose it, and counting before adding would leave it at 0. The count for
    // request 1, which is already deleted, must not bring it back.
    net.receive(SCGangCDListChange{.vDels = {1, 2}, .vAdds = {{.cdid = 2}}, .vChange = {{2, 4}, {1, 9}}});
    ASSERT_EQ(unionMgr().getHelpList().size(), 1u);
    EXPECT_EQ(unionMgr().getHelpList().at(2).nHelpNum, 4);
    EXPECT_EQ(heard, (std::vector<std::string>{"DEL_UNION_CD", "ADD_UNION_CD", "CHANGE_UNION_COUNT"}));
}

TEST_F(UnionMgrTest, MemberGarrisonAndChatCodesAreAnnounced) {
    const std::pair<int, std::string_view> cases[] = {
        {CHANG_GANG_MEM_DEL, "REFRESH_UNION_DELETE"},
        {CHANG_GANG_MEM_NUM, "REFRESH_UNION_BASIC_INFO"},
        {CHANG_GANG_R, "REFRESH_UNION_MEMBER_NR"},
        {GB_GangBUDef_DelTp, "CHECK_DEFENSE_DELTROOP"},
        {GB_GangBUDef_CurDef, "CHECK_DEFENSE_CurDef"},
        {GB_GangBUDef_MaxDel, "CHECK_DEFENSE_MaxDel"},
        {PlayInfoChange_nLastNewGangSessionID, "MASS_CHAT_ID"},
    };
    watch(event::REFRESH_UNION_DELETE, event::REFRESH_UNION_BASIC_INFO, event::CHECK_DEFENSE_DELTROOP,
          event::CHECK_DEFENSE_CurDef, event::CHECK_DEFENSE_MaxDel, event::MASS_CHAT_ID);
    // This event carries a value, so it has a listener of its own that keeps the value and still
    // writes the name into heard.
    MemberRank rank;
    events.addEventListener(event::REFRESH_UNION_MEMBER_NR, bind([&](const MemberRank& given) {
                                rank = given;
                                heard.emplace_back("REFRESH_UNION_MEMBER_NR");
                            }));

    // Without the alliance's details there is no member list to refresh.
    change(CHANG_GANG_MEM_DEL, 41, 0);
    // heard has to stay empty here, so codes that come before the details are dropped and not kept
    // for later.
    change(CHANG_GANG_MEM_NUM, 0, 13);
    EXPECT_THAT(heard, testing::IsEmpty());

    // From here on the details exist, and the same two codes are announced.
    net.receive(SCGetGangInfoResp{{._id = kMine}});
    for (const auto& [code, event] : cases) {
        change(code, 41, 3);
        // exchange empties heard for the next code. Joining the names makes a second, unexpected
        // event fail the comparison as well.
        EXPECT_EQ(fmt::format("{}", fmt::join(std::exchange(heard, {}), " ")), event) << code;
    }
    // For CHANG_GANG_R the id is the member's pid and the value is the new rank.
    EXPECT_EQ(rank.pid, 41);
    EXPECT_EQ(rank.nR, 3);
}

TEST_F(UnionMgrTest, LeavingForgetsTheAllianceAndJoiningOpensItsPage) {
    // Sets up one thing of the alliance in each manager, a chat message, a rally and an alarm,
    // next to a battle between players that has to survive.
    net.receive(SCGetChatLogsResp{{{._id = 1, .nType = CHAT_TYPE_UNION}}});
    net.receive(SCBatIngListResp{.stInfo = {{{._id = 1, .stBasic = {.nType = BATTLE_TYPE_Rally}},
                                             {._id = 2, .stBasic = {.nType = BATTLE_TYPE_PLAYER}}}}});
    net.receive(SCAddGangBdStatus{{.nPos = 1}});
    EXPECT_EQ(unionMgr().getTotalNoticeNum(), 3);

    // An alliance id of 0 means that the player has left. Alliance chat and rallies go, the chat
    // falls back to the world channel and the city page opens.
    change(GANGID_CHANGE, 0, 0);
    EXPECT_FALSE(chatMgr().find(1) || battleDataMgr().find(1));
    EXPECT_TRUE(battleDataMgr().find(2));
    // Battle 2 is still there, but without an alliance nothing is counted.
    EXPECT_EQ(unionMgr().getTotalNoticeNum(), 0);
    EXPECT_EQ(saved.chatType, CHAT_TYPE_WORLD);
    EXPECT_EQ(ui.all<route::MainCityLayer>().size(), 1u);

    // The answer to a join request lets the next change of alliance open the page, once. The move
    // to 3 uses it up, so the move to 2 opens no second page and makes no toast; the last toast
    // still names alliance 3.
    net.receive(SCJoinGangResp{});
    change(GANGID_CHANGE, 0, 3);
    change(GANGID_CHANGE, 0, 2);
    EXPECT_EQ(ui.all<route::UnionLayer>().size(), 1u);
    EXPECT_EQ(toasts().back(), getText("joinUnionSuccessText", "Lancers"));
    EXPECT_EQ(saved.chatType, CHAT_TYPE_UNION);
}

TEST_F(UnionMgrTest, RightsAndListsGoByRankPowerAndTerritory) {
    // Rank 3 may invite but not expel. Rank 5 may expel others, though not the player himself.
    // Rank 6 lies above the ranks that have rights, so it may not even invite.
    change(GANG_RLEVEL, 0, 3);
    EXPECT_TRUE(unionMgr().isCanInvite());
    EXPECT_FALSE(unionMgr().isCanKickOut(8));
    change(GANG_RLEVEL, 0, 5);
    EXPECT_TRUE(unionMgr().isCanKickOut(8));
    EXPECT_FALSE(unionMgr().isCanKickOut(playerinfoMgr().basic().pid));
    change(GANG_RLEVEL, 0, 6);
    EXPECT_FALSE(unionMgr().isCanInvite());
    // Asking this question also tells the player why the answer is no, so code that just wants to
    // know should expect a toast.
    EXPECT_FALSE(unionMgr().isCanAttackThrone());
    EXPECT_EQ(toasts(), std::vector{getText("thronebuilding_cannotattack2")});

    EXPECT_EQ(unionMgr().getRecommndUnionList(1, 5), UnionMgr::Summaries{unionMgr().getMyUnionData()});
    // Part of a name is enough: "Lan" finds both Lanterns and Lancers.
    EXPECT_EQ(unionMgr().searchUnion("Lan").size(), 2u);
    // Ordered by tiles, 9, 5 and 0. The player's place counts from 1, so second is 2 and not 1.
    EXPECT_EQ(unionMgr().getTerritoryRank().gangIDs, (std::vector{2, kMine, 3}));
    EXPECT_EQ(unionMgr().getTerritoryRank().board.nMyRankIndex, 2);
}

TEST_F(UnionMgrTest, AnAllianceIdBelowOneIsNone) {
    net.receive(SCBatIngListResp{.stInfo = {{{._id = 1, .stBasic = {.nType = BATTLE_TYPE_Rally}}}}});
    // An alliance with the id -1 does exist here and the player leads it. A plain lookup by id
    // would make him a commander, so ids below 1 have to be refused before the lookup.
    net.receive(SCGAlianInfoResp{{{{._id = -1, .strName = "Nowhere", .nLeardPid = playerinfoMgr().basic().pid}}}});
    // Set directly and not by a change, so none of the clearing that goes with leaving takes place
    // and the rally is still there. The notices must be 0 all the same.
    playerinfoMgr().basic().nGangID = -1;
    EXPECT_FALSE(unionMgr().isCommander());
    EXPECT_EQ(unionMgr().getTotalNoticeNum(), 0);
    // Without an alliance this opens the search page instead of the alliance's own.
    unionMgr().getMyUnion();
    EXPECT_EQ(ui.all<route::SearchUnionLayer>().size(), 1u);
    EXPECT_TRUE(ui.all<route::UnionLayer>().empty());
}

TEST_F(UnionMgrTest, JoiningGoesByTheConditionsWhileTheyAreOn) {
    // With power 1000 and level 1, the cases stand on both sides of each limit. Switched off, even
    // 9'000'000 is no bar. A need of exactly 1000 is met, 1001 is not, and level 2 is one too high
    // although no power is asked.
    playerinfoMgr().basic().nFP = 1000;
    // The command centre is at level 1.
    struct Case {
        int8_t isOn;
        int16_t level;
        int power;
        bool sends;
    };
    for (const auto& [isOn, level, power, sends] :
         {Case{0, 30, 9'000'000, true}, Case{1, 1, 1000, true}, Case{1, 1, 1001, false}, Case{1, 2, 0, false}}) {
        net.forgetSent();
        // Toasts pile up over the rounds, so the first new one is found at the old size.
        const size_t toastsBefore = toasts().size();
        // Alliance 9 is pushed anew in each round, which replaces the conditions of the round
        // before.
        net.receive(SCGAlianInfoResp{
            {{{._id = 9, .nMemMax = 30, .nJoinLevel = level, .nJoinFP = power, .bTurnOnJoinCond = isOn}}}});
        EXPECT_EQ(unionMgr().joinIfAllowed(9), sends);
        EXPECT_EQ(net.sent<CSJoinGangReq>().size(), sends ? 1u : 0u) << level << " " << power;
        if (!sends) {
            // A refusal names both conditions, whichever of them failed.
            EXPECT_EQ(toasts().at(toastsBefore), getText("joinUnionConditionTips", utils::thousands(power), level));
        }
    }
    net.forgetSent();
    // Without a summary the conditions are not known, so nothing is sent.
    EXPECT_FALSE(unionMgr().joinIfAllowed(404));
    EXPECT_TRUE(net.sent<CSJoinGangReq>().empty()) << "an alliance without a summary";
}

TEST_F(UnionMgrTest, TheStoreListsItsRowsInTheirOrder) {
    std::vector<int> rows;
    for (const StoreOffer& offer : unionMgr().storeCatalogue())
        rows.push_back(offer.row->id());
    ASSERT_GE(rows.size(), 8u);
    // The order is the table's own and not that of the ids: 21 stands between 4 and 5. Just the
    // first eight are fixed here, so rows added at the end do no harm.
    EXPECT_EQ(std::vector(rows.begin(), rows.begin() + 8), (std::vector{1, 2, 3, 4, 21, 5, 22, 6}));
    EXPECT_TRUE(unionMgr().findOffer(21)->item);
    EXPECT_FALSE(unionMgr().findOffer(99));
}

TEST_F(UnionMgrTest, AnOverfullBaseTakesNoReinforcements) {
    // The page opens only while there is room, as with 9 of 10. A full base, an overfull one and
    // one that holds none at all get no page; for the limit of 0 the toast speaks of the missing
    // building.
    for (const auto& [held, most] : {std::pair{0, 0}, {10, 10}, {11, 10}, {9, 10}})
        net.receive(SCYuanJunInfoResp{.nCur = held, .nMax = most});
    // Stops the test here if the page is missing, since the next line reads entry 0.
    ASSERT_EQ(ui.all<route::UnionReinforceLayer>().size(), 1u);
    EXPECT_EQ(ui.all<route::UnionReinforceLayer>()[0].nCur, 9);
    EXPECT_EQ(toasts().at(0), getText("noEmbassyTips"));
}

TEST_F(UnionMgrTest, AMapThatOpensBeforeTheFirstPushGetsItsTerritory) {
    // On the heap so that the test can destroy it midway, as a map that is closed.
    auto layer = std::make_unique<RecordingLayer>();
    // The layer is passed twice, once as the owner that bounds the subscription and once as the
    // observer that is told. No territory has come in yet, so the push below must reach it by
    // itself.
    unionMgr().territory().getGangDataBoby({*layer, *layer});
    pushTerritory();
    // Our alliance's id needs more than the 16 bits that the overlay gives it.
    const int carried = allianceOverlay::carriedId(kMine);
    EXPECT_EQ(carried, kMine - 0x10000);
    EXPECT_EQ(layer->castles, (TileOwners{{kCastleTile, carried}}));
    EXPECT_EQ(layer->flags, (TileOwners{{10010, 2}}));
    EXPECT_EQ(layer->myGangID, kMine);

    // Single changes arrive tile by tile and not as a new overlay: our flag appears, and alliance
    // 2 loses its only one.
    net.receive(SCUpdateGangMapObj{DATA_OPER_ADD, kMine, 20020, RMAP_ITEM_TYPE_Flag});
    net.receive(SCUpdateGangMapObj{DATA_OPER_DEL, 2, 10010, RMAP_ITEM_TYPE_Flag});
    EXPECT_EQ(layer->flags, (TileOwners{{20020, carried}}));

    // A later push reaches the layer too, and keeps what it omits.
    net.receive(SCPushGangMapObj{{{{.nGangID = 9, .nCastlePos = 7000700}}}});
    EXPECT_EQ(layer->castles, (TileOwners{{kCastleTile, carried}, {7000700, 9}}));
    EXPECT_EQ(layer->flags, (TileOwners{{20020, carried}}));
    // Two lengths of 2 bytes and three entries of 6, for two castles and one flag, make 22 bytes.
    // The overlay thus holds the whole territory and not just what the push named.
    EXPECT_EQ(layer->overlays.back().size(), 4 + 6 * 3u);

    // With the layer gone, the next change must not be sent to it, yet the territory itself still
    // has to lose the castle.
    layer.reset();
    net.receive(SCUpdateGangMapObj{DATA_OPER_DEL, kMine, kCastleTile, RMAP_ITEM_TYPE_Castle});
    EXPECT_FALSE(unionMgr().territory().isHaveCastle());
}

TEST_F(UnionMgrTest, TheBaseIsInsideOnlyWithAllFourOfItsTiles) {
    pushTerritory();
    // One castle covers 12 by 12 tiles.
    EXPECT_EQ(unionMgr().territory().getTerrioyInfo().tiles.size(), 144u);
    // The base is two tiles wide, so x 495 to 505 gives 11 positions on 12 tiles. One step
    // further, at x 494 or y 606, part of the base lies outside and the answer is no.
    for (const auto& [tile, isInside] :
         {std::pair{4950595, true}, {4940600, false}, {5050605, true}, {5050606, false}}) {
        // Moving the base changes the answer without any new push of territory.
        playerinfoMgr().setBasePos(tile);
        EXPECT_EQ(unionMgr().territory().getTerrioyInfo().isBaseInside, isInside) << tile;
    }
    // The flag stands inside the castle's square, so their areas overlap. Shared tiles count once,
    // and the flag adds just 10.
    net.receive(SCUpdateGangMapObj{DATA_OPER_ADD, kMine, 5050600, RMAP_ITEM_TYPE_Flag});
    EXPECT_EQ(unionMgr().territory().getTerrioyInfo().tiles.size(), 154u);
}

} // namespace
} // namespace brim
