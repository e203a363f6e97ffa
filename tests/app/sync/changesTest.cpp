/*
 * Checks how the client applies the server's small change messages to the player's data, and which
 * events, screens and toasts follow. A test edits the login record, logs in, sends changes through
 * change() or net.receive(), and then reads the managers, the heard events and the opened screens.
 * The order matters, because changes that arrive before the login are dropped. Entries that a
 * change refers to mostly have to stand in the login record first, so several tests plant them
 * there. The record and the list of heard events carry over from one step of a test to the next.
 */
#include "app/config/buildingIds.h"
#include "app/config/text.h"
#include "app/data/city/BuildingMgr.h"
#include "app/data/countdown/CdMgr.h"
#include "app/routes/city.h"
#include "app/routes/commander.h"
#include "app/routes/player.h"
#include "app/routes/rewards.h"
#include "app/routes/store.h"
#include "app/routes/task.h"
#include "app/routes/throne.h"
#include "protocol/ProtocolConst.h"
#include "protocol/json.h"
#include "tables/activity_config_time_config.h"
#include "tests/app/support/PlayerRun.h"

namespace brim {
namespace {

using namespace ProtocolConst;
using proto::SCPlayerInfoChange;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Holds the login message that a test may edit before sending it. data is a reference into login,
// so an edit through data is part of what logIn(login) sends, and login has to be declared before
// it because members are initialised in order. PlayerRun is a base class and is therefore built
// before player is bound.
struct ChangesTest : testing::Test, test::PlayerRun {
    proto::SCUserData login = test::plainLogin();
    proto::PlayerData& data = login.stData;
    PlayerinfoMgr& player = playerinfoMgr();
};

/// The paths of the numbers that equal the value.
void findNumber(const Json& json, int value, const std::string& path, std::vector<std::string>& paths) {
    // Each level of the search puts a dot before its own name, so a path arrives here as
    // .stBasic.nRMB and loses its first character. The search must start at an object or a list: a
    // bare number equal to the value would come with an empty path, and substr(1) throws on that.
    if (json.isNumber() && json.asInt() == value)
        paths.push_back(path.substr(1));
    for (const auto& [key, member] : json.members())
        findNumber(member, value, path + "." + key, paths);
    // List entries are named by their index from 0, which gives paths such as
    // stResouce.vRes.0.nValue. Both loops run for whatever value is at hand, and a value without
    // members or items ends the recursion.
    for (size_t i = 0; i < json.items().size(); ++i)
        findNumber(json[i], value, fmt::format("{}.{}", path, i), paths);
}

// Gives every case a number of its own and then searches the whole record for it. A change that
// wrote to a second field would yield two paths, and one that went to the wrong field would yield
// another path, so a single comparison proves both halves of the name. Numbers left by earlier
// cases differ from the current one and do not disturb the search.
TEST_F(ChangesTest, EachCodeSetsItsOwnFieldOfTheRecordAndNoOther) {
    struct Case {
        int code;
        std::string path;
        // The watched events that the change raises, joined by spaces. Empty means that none of
        // the watched ones is heard, not that the change is silent: PlayInfoChange_FP has no event
        // here, yet it raises REFRESH_POWER in a test that watches for it.
        std::string event = "";
        // Says which entry the change is about, for codes that serve several. It is not always the
        // index in the path: id 1 leads to vItem.1 for LEVEL_CHANGE_VALUE, but to stRes.vItem.0
        // for BUILDING_RES_PdCDID.
        int id = 0;
    };
    // A code may appear twice when the id decides the result. BUILDPOS_BASECD_ID writes to
    // stBuildPos1 without a watched event for id 1, and to stBuildPos2 with
    // BUILDPOS_BASECD_ID_CHANGE for id 2.
    const Case cases[] = {
        {PlayInfoChange_nAdvLeft, "stBasic.nAdvLeft", "REFRESH_AD"},
        {PlayInfoChange_nLockSmsTime, "stBasic.nLockSmsTime"},
        {PlayInfoChange_nOwnIconFlag, "stBasic.nOwnIconFlag"},
        {PlayInfoChange_nIconShenhe, "stBasic.nIconShenhe"},
        {PlayInfoChange_nStopUpIconTime, "stBasic.nStopUpIconTime"},
        {PlayInfoChange_nLJCZ_EndTime, "stBasic.nLJCZ_EndTime", "CHANGE_BUY_PACKAGE"},
        {PlayInfoChange_nPFNextTime, "stBasic.nPFNextTime"},
        {PlayInfoChange_nTaskFin, "stLInfo.nTaskFin"},
        {PlayInfoChange_nFlagCst_JF, "stLInfo.nFlagCst_JF"},
        {PlayInfoChange_nFlagCst_RMB, "stLInfo.nFlagCst_RMB"},
        {PlayInfoChange_nMonsterLevel, "stBasic.nMaxLevelMonsterKilled"},
        {PlayInfoChange_nTodayMobai, "stBasic.nTodayMobai"},
        {PlayInfoChange_nShipStatus, "stBasic.nShipStatus"},
        {PLAYER_ICON_CHANGED, "stBasic.stIcon.nIconID", "REFRESH_PLAYER_ICON"},
        {PlayInfoChange_nIconType, "stBasic.stIcon.nType", "REFRESH_PLAYER_ICON"},
        {CHANGE_nBuyDiamondSum, "stBasic.nBuyDiamondSum", "CHANGE_BUY_DIAMOND"},
        {CHANGE_nMulativePurchaseBoxOpened, "stBasic.nMulativePurchaseBoxOpened", "CHANGE_BUY_PACKAGE"},
        {PlayInfoChange_RMB, "stBasic.nRMB", "REFRESH_DIAMOND"},
        {PlayInfoChange_TILI, "stBasic.nTili"},
        {PlayInfoChange_nJustInGang, "stBasic.nJustInGang"},
        {JOINE_STATUS_CHANGED, "stBasic.nJoinedGang"},
        {THRONEWAR_CHANGE_WIN_GANG, "stLInfo.nThroneWarWinGangID", "THRONE_CHANGE_KING"},
        {PlayInfoChange_FP, "stBasic.nFP"},

        {Online_ResItem_ANTIMASTER, "stResouce.vRes.0.nValue", "REFRESH_DIAMOND"},
        {Online_ResItem_CRYSTAL, "stResouce.vRes.1.nValue", "REFRESH_DIAMOND"},
        {Online_ResItem_ELEC, "stResouce.vRes.2.nValue", "REFRESH_DIAMOND"},
        {Online_ResItem_GAS, "stResouce.vRes.3.nValue", "REFRESH_DIAMOND"},
        {Online_BasePdu_ANTIMASTER, "stResouce.vRes.0.nBasePdu"},
        {Online_BasePdu_CRYSTAL, "stResouce.vRes.1.nBasePdu"},
        {Online_BasePdu_ELEC, "stResouce.vRes.2.nBasePdu"},
        {Online_BasePdu_GAS, "stResouce.vRes.3.nBasePdu"},

        {Change_nMineSpeed_RMB, "stBasic.nMineSpeed_RMB"},
        {Change_nMineSpeed_Gas, "stBasic.nMineSpeed_Gas"},
        {Change_nMineSpeed_Elec, "stBasic.nMineSpeed_Elec"},
        {Change_nMineSpeed_Crystal, "stBasic.nMineSpeed_Crystal"},
        {Change_nMineSpeed_AM, "stBasic.nMineSpeed_AM"},
        {Change_nMineSpeed_Item_Gas, "stBasic.nMineSpeed_Item_Gas", "CHANGE_MINRATE_E"},
        {Change_nMineSpeed_Item_Elec, "stBasic.nMineSpeed_Item_Elec", "CHANGE_MINRATE_E"},
        {Change_nMineSpeed_Item_Crystal, "stBasic.nMineSpeed_Item_Crystal", "CHANGE_MINRATE_E"},
        {Change_nMineSpeed_Item_AM, "stBasic.nMineSpeed_Item_AM", "CHANGE_MINRATE_E"},
        {PlayInfoChange_FMUnitLimit, "stBasic.nFMUnitLimit"},
        {CHANGE_nResTax, "stBasic.nResTax"},
        {CHANGE_nResGiveMax, "stBasic.nResGiveMax"},
        {CHANGE_nTroopOutNum, "stBasic.nTroopOutNum"},
        {CHANGE_nTrapCapicy, "stBasic.nTrapCapicy"},
        {CHANGE_nRallyShipMax, "stBasic.nRallyShipMax"},
        {REINFORCEMENT_CONTENTS_CHANGED, "stBasic.nYuanjunMax"},
        {BUILD_FREEE_TIME_CHANGED, "stBasic.nFreeBuildTime"},
        {FIND_FORCES_CONSUMPTION_PARA_CHANGED, "stBasic.nElecConsumption"},
        {FORCES_RES_WEIGHT_PARA_CHANGED, "stBasic.nResWeightPara"},
        {REPAIR_RES_PARA_CHANGED, "stBasic.nRepairCosPara"},
        {REPAIR_NUM_PARA_CHANGED, "stBasic.nRepairNumCorPara"},
        {WAREHOUSE_NUM_PARA_CHANGED, "stBasic.nWarehouseNumCorPara"},
        {WAREHOUSE_PERCENT_CHANGED, "stBasic.nWarehousePercentPara"},
        {BUILD_SPEED_CHANGED, "stBasic.nBldSpeed"},
        {CHANGE_nResearchSpeedCorPara, "stBasic.nResearchSpeedCorPara"},
        {CHANGE_nRepairSpeedCorPara, "stBasic.nRepairSpeedCorPara"},

        {LEVEL_CHANGE_VALUE, "stLevelup.vItem.1.nValue", "", 1},
        {LEVEL_CHANGE_MAX, "stLevelup.vItem.0.nMax"},
        {LEVEL_SUM_VALUE_CHANGE, "stLevelup.vItem.1.nSumValue", "", 1},
        {VIP_CDID_STATUS_CHANGED, "stVipInfo.nCDID"},
        {DAILY_TASK_SCORE_CHANGE, "stDaily.nScore", "REFRESH_DAILY_TASK"},
        {ONLINE_REWARD_INFO_COUNT_CHANGE, "stOnlineRI.nCounts"},
        {ONLINE_REWARD_INFO_NEXT_TIME_CHANGE, "stOnlineRI.nNextTime"},

        {BUILDPOS_BASECD_ID, "stBasic.stBuildPos1.nBaseCD", "", 1},
        {BUILDPOS_BASECD_ID, "stBasic.stBuildPos2.nBaseCD", "BUILDPOS_BASECD_ID_CHANGE", 2},
        {BUILDPOS_FUNCD_ID, "stBasic.stBuildPos1.nFunCD", "", 1},
        {BUILDPOS_FUNCD_ID, "stBasic.stBuildPos2.nFunCD", "", 2},
        {BUILDING_CGN_CDID, "stBuilding.vItem.1.nCDID", "", 1},
        {BUILDING_RES_PdCDID, "stBuInfo.stRes.vItem.0.nPdCDID", "RES_BUILDING_CHANGE", 1},
        {BUILDING_RES_PrdSpeed, "stBuInfo.stRes.vItem.0.nResSpeed", "", 1},
        {BUILDING_RES_ResMax, "stBuInfo.stRes.vItem.0.nResMax", "", 1},
        {CHANGE_ResBldnBoostCDID, "stBuInfo.stRes.vItem.0.nBoostCDID", "RES_BUILDING_CHANGE", 1},
        {CHANGE_ResBldnPrdBonus, "stBuInfo.stRes.vItem.0.nResBnsSpeed", "", 1},
        {BUILDING_PRODU_PdCDID, "stBuInfo.stProd.vItem.0.nPdCDID", "PRO_BUILDING_CHANGE", 28},
        {BUILDING_PRODU_PdExlID, "stBuInfo.stProd.vItem.0.nPdExlID", "", 28},
        {BUILDING_PRODU_nPdNum, "stBuInfo.stProd.vItem.0.nPdNum", "", 28},
        {BUILDING_PRODU_nPdMax, "stBuInfo.stProd.vItem.0.nPdMax", "", 28},
        {BUILDING_PRODU_nPdCost, "stBuInfo.stProd.vItem.0.nPdCost", "", 28},
        {BUILDING_PRODU_nPdSpd, "stBuInfo.stProd.vItem.0.nPdSpd", "", 28},
        {BUILDING_REPAIR_CDID, "stBuInfo.stRepair.vItem.0.nRepCDID", "REPAIR_CD_CHANGE", 21},
        {CUR_TECH_UNIT_ID, "stTech.nCurUnit", "STUDY_TECH_UNIT"},
        {PLAYER_SKILL_UNLOCKED, "stSkill.vSkill.0.nUnlocked", "", 101},
        {ActiveSkill_nKB_CDID, "stSkill.nKB_CDID"},
        {ActiveSkill_nGSCJ_CDID, "stSkill.nGSCJ_CDID"},
        {ActiveSkill_nJijiu, "stSkill.nJijiu"},
        {STATE_WALL_DEFENCE_VALUE_CHANGED, "stWallStatusInfo.nDefValue", "REFRESH_WALL_LAYER"},
        {STATE_WALL_DEFENCE_MAX_VALUE_CHANGED, "stWallStatusInfo.nMaxDefValue", "REFRESH_WALL_LAYER"},
        {STATE_WALL_REPAIR_TIME_CHANGED, "stWallStatusInfo.nPreRepairTimes", "REFRESH_WALL_LAYER"},
        {STATE_WALL_CDID_CHANGED, "stWallStatusInfo.nCDID", "REFRESH_WALL_LAYER"},
        {RESCUE_MISSION_FREE_NUMS_CHANGED, "stRescue.nFreeNums", "REFRESH_RESCUE"},
        {RESCUE_MISSION_ENABLE_DO_NUMS_CHANGED, "stRescue.nEnableDoNums", "REFRESH_RESCUE"},
        {RESCUE_MISSION_STATE_CHANGED, "stRescue.vRescure.1.nState", "REFRESH_RESCUE", 5},
    };
    // The rescue and skill cases need an entry to write to. The rescue entries have positions 4
    // and 5, so the case with id 5 must end at index 1, which shows that the entry is found by its
    // nPos and not by its index.
    data.stRescue.vRescure = {{.nPos = 4}, {.nPos = 5}};
    data.stSkill.vSkill = {{.nSkillID = 101}};
    logIn(login);
    // Watching starts after the login, so events raised by the login itself are not counted for
    // the first case.
    watch(event::REFRESH_AD, event::CHANGE_BUY_PACKAGE, event::CHANGE_BUY_DIAMOND, event::REFRESH_PLAYER_ICON,
          event::REFRESH_DIAMOND, event::CHANGE_MINRATE_E, event::BUILDPOS_BASECD_ID_CHANGE, event::RES_BUILDING_CHANGE,
          event::PRO_BUILDING_CHANGE, event::REPAIR_CD_CHANGE, event::STUDY_TECH_UNIT, event::REFRESH_WALL_LAYER,
          event::REFRESH_RESCUE, event::THRONE_CHANGE_KING, event::REFRESH_DAILY_TASK);

    // The first case gets 424201 and each later one a number higher by one. The start is far from
    // the small numbers in the record, since a number that was already there would add a path of
    // its own.
    int value = 424200;
    for (const auto& [code, path, event, id] : cases) {
        change(code, id, ++value);
        std::vector<std::string> paths;
        findNumber(toJson(player.playerData), value, "", paths);
        EXPECT_THAT(paths, ElementsAre(path));
        // Taking the list out of heard leaves it empty for the next case, so each comparison
        // covers the events of one change. Two events would be joined as one string with a space
        // and would not match a single name.
        EXPECT_EQ(fmt::format("{}", fmt::join(std::exchange(heard, {}), " ")), event) << path;
    }
}

// There is no logIn() here, on purpose: the diamonds stay at 0 although the change asks for 9.
TEST_F(ChangesTest, AreDroppedBeforeTheLogin) {
    change(PlayInfoChange_RMB, 0, 9);
    EXPECT_EQ(player.basic().nRMB, 0);
}

// Mixes several kinds of change in one message, out of the order in which they are announced. Some
// events come once for each change and others once for the whole message, after the changes they
// sum up.
TEST_F(ChangesTest, OneMessageIsAnnouncedInAFixedOrderAndEachSummaryOnce) {
    // The two changes for troop 1 need a troop of that ID in the record, as changes for an unknown
    // troop are ignored.
    data.stTroop.vTroop = {{.nID = 1}};
    logIn(login);
    watch(event::REFRESH_DIAMOND, event::REFRESH_MAINCITY_INFO, event::UPDATE_RES, event::UP_LEVEL_CHANGE,
          event::CHANGE_TECH_STATE, event::BUILDING_LEVEL_CHANGE, event::REFRESH_FLEET_NUM, event::INJURY_CHANGE,
          event::REFRESH_TROOP_STATE, event::UPDATE_TROOP_STATE);
    Owner screen;
    std::vector<int> slots;
    // The list of heard events holds names only, so a listener of its own is needed to see what
    // BUILDING_LEVEL_CHANGE carries. Both screen, to which the listener is bound, and slots, to
    // which it writes, live until the test ends.
    events.addEventListener(event::BUILDING_LEVEL_CHANGE, screen.bind([&](const auto& changed) { slots = changed; }));

    // Two techs and two buildings alternate in vItems, so an implementation that announced at each
    // switch of kind would raise its summaries twice. Two injured forces do the same for
    // INJURY_CHANGE, and two changes of one troop for the troop events.
    net.receive(SCPlayerInfoChange{
        .vOnlines = {{PlayInfoChange_RMB, 1}},
        .vForce = {{1, FORCE_CHANGE_INJURYED, 2}, {2, FORCE_CHANGE_INJURYED, 2}},
        .vTroop = {{1, TROOP_CHANGE_AllTime, 0, 9}, {1, TROOP_CHANGE_STATE, 0, TROOP_STATE_BACK}},
        .vItems = {{TECH_LEVEL_CHANGE, 101, 1},
                   {BUILDING_CGN_LEVEL, 1, 2},
                   {TECH_LEVEL_CHANGE, 102, 3},
                   {BUILDING_CGN_LEVEL, 6, 2}},
    });
    // REFRESH_FLEET_NUM is heard twice for the two forces, while INJURY_CHANGE follows once for
    // both. CHANGE_TECH_STATE and BUILDING_LEVEL_CHANGE also come once, although the message holds
    // two changes of each kind.
    EXPECT_THAT(heard, ElementsAre("REFRESH_DIAMOND", "REFRESH_MAINCITY_INFO", "UPDATE_RES", "UP_LEVEL_CHANGE",
                                   "UP_LEVEL_CHANGE", "CHANGE_TECH_STATE", "BUILDING_LEVEL_CHANGE", "REFRESH_FLEET_NUM",
                                   "REFRESH_FLEET_NUM", "INJURY_CHANGE", "REFRESH_TROOP_STATE", "UPDATE_TROOP_STATE"));
    // The single building event names both slots in the order of the message, even though a tech
    // change stands between them.
    EXPECT_THAT(slots, ElementsAre(1, 6));
    EXPECT_EQ(player.research.units.at(102).nowLevel, 3);
}

// A message with countdowns and forces alone does not raise UPDATE_RES, and neither do the two
// item codes sent after it. An unknown code does raise it, so silence belongs to particular codes
// and a new code is announced unless it is exempted.
TEST_F(ChangesTest, OnlySomeItemsCountAsAChangeOfResources) {
    logIn();
    watch(event::UPDATE_RES);
    net.receive(SCPlayerInfoChange{.vCDs = {{1, CD_CHANGE_DEL, 0}}, .vForce = {{1, FORCE_CHANGE_ALIVE, 1}}});
    change(GB_ChangeBD_nCurDur, 1, 1);
    change(CHANGE_ResBldnPrdBonus, 19, 1);
    // This check does not empty the list. It was empty up to here, so the one event found at the
    // end can come from code 9999 alone.
    EXPECT_THAT(heard, IsEmpty());
    change(/* a code of a newer server */ 9999, 0, 0);
    EXPECT_THAT(heard, ElementsAre("UPDATE_RES"));
}

// The changes of one message are applied in their order. The first change for force 5 creates its
// entry with 40 alive, and the second fills in 2 injured on the same entry. City buff 1 is added
// and then deleted, which leaves buff 2 with countdown 12.
TEST_F(ChangesTest, ShipsTrapsAndCityBuffsAreCreatedWhenFirstNamed) {
    logIn();
    net.receive(SCPlayerInfoChange{
        .vForce = {{5, FORCE_CHANGE_ALIVE, 40}, {5, FORCE_CHANGE_INJURYED, 2}, {6, TRAP_CNT_CHANGE, 7}},
        .vItems = {{CITYBUF_ADD, 1, 11}, {CITYBUF_ADD, 2, 12}, {CITYBUF_DEL, 1, 0}}});
    EXPECT_EQ(player.nForceData.at(5), (proto::ForceUnit{.nExlID = 5, .nAlive = 40, .nInjured = 2}));
    EXPECT_EQ(player.getMineCount(6), 7);
    // Traps are counted apart from the ships: the change for 6 shows in getMineCount and must not
    // create a force entry.
    EXPECT_FALSE(player.nForceData.contains(6));
    EXPECT_THAT(player.nCityBuff, ElementsAre(testing::Pair(2, proto::CityBuffItem{.nID = 2, .nCdID = 12})));
}

TEST_F(ChangesTest, ATroopArrivesAndComesHome) {
    // The troop carries 10 of ship 4 and 20 of ship 5, and no ship 6, which the changes below rely
    // on.
    data.stTroop.vTroop = {{.nID = 1, .stFM = {{{4, 10}, {5, 20}}}}};
    logIn(login);
    watch(event::DEL_TROOP);
    // For TROOP_CHANGE_COUNT the third number is the ship and the fourth its new count; the other
    // codes leave the third at 0. Ship 5 drops from 20 to 15. The count of 99 for ship 6 is
    // ignored because the troop has none, and the change for troop 2 is ignored because there is
    // no such troop.
    net.receive(SCPlayerInfoChange{.vTroop = {{1, TROOP_CHANGE_STATE, 0, TROOP_STATE_MINE},
                                              {1, TROOP_CHANGE_COUNT, 5, 15},
                                              {1, TROOP_CHANGE_COUNT, 6, 99},
                                              {1, TROOP_CHANGE_CurTime, 0, 3},
                                              {1, TROOP_CHANGE_LineID, 0, 8},
                                              {1, TROOP_CHANGE_TargetPos, 0, 500},
                                              {2, TROOP_CHANGE_STATE, 0, TROOP_STATE_FIGHT}}});
    const OwnTroop& troop = player.nTroopdata.at(1);
    EXPECT_EQ(troop.stFM, (proto::Formation{{{4, 10}, {5, 15}}}));
    // The fields have different number types. Multiplying the whole numbers by 1.0 makes them
    // doubles, since a braced array of doubles does not accept an int variable, and lets one
    // matcher compare all four.
    EXPECT_THAT(
        (std::array<double, 4>{1.0 * troop.nState, troop.nCurTime, 1.0 * troop.nLineID, 1.0 * troop.nTargetPos}),
        ElementsAre(TROOP_STATE_MINE, 3, 8, 500));

    // Deleting troop 1 must leave the map empty, which also proves that the earlier change for
    // troop 2 created nothing. The toasts have been collecting since the start, so arrival and
    // return are checked together and in order.
    net.receive(SCPlayerInfoChange{.vTroop = {{1, TROOP_CHANGE_DEL}}});
    EXPECT_THAT(player.nTroopdata, IsEmpty());
    EXPECT_THAT(heard, ElementsAre("DEL_TROOP"));
    EXPECT_THAT(toasts(), ElementsAre(getText("armyDaoDa"), getText("armyGoHome")));
}

// Each kind of level has its own reaction. The three levels 19, 21 and 22 account for the three
// CommanderLevelUpView screens, so track 2 must add none, and the VIP level opens a screen of
// another type.
TEST_F(ChangesTest, NewLevelsAreCelebrated) {
    logIn();
    const auto reach = [&](int track, int level) {
        net.receive(SCPlayerInfoChange{.vLevelDatas = {{track, LEVEL_CHANGE_LEVEL, level}}});
    };
    reach(LEVEUP_TYPE_LEVEL, 19);
    reach(LEVEUP_TYPE_LEVEL, 21);
    // The offset is the size of the last step, 21 - 19 = 2. It is shared state, so it is read
    // before the next level is reached.
    EXPECT_EQ(shared().curCommanderLevelOffsetValue, 2);
    reach(LEVEUP_TYPE_LEVEL, 22);
    reach(LEVEUP_TYPE_VIP, 5);
    reach(2, 9);
    EXPECT_EQ(ui.all<route::CommanderLevelUpView>().size(), 3u);
    EXPECT_EQ(ui.all<route::CommanderVIPLvUpLayer>().at(0).fromLevel, 4);
    EXPECT_THAT(toasts(), ElementsAre(getText("armory_unlockslots_success")));
}

// Power 1000 raises REFRESH_POWER, and the fall to 999 raises it again together with
// REFRESH_POWER_REDUCE. The 30 added points raise REFRESH_POWER once more and open an AwardView
// that shows them.
TEST_F(ChangesTest, PowerShieldAndEventPointsAreShown) {
    logIn();
    watch(event::REFRESH_POWER, event::REFRESH_POWER_REDUCE);
    change(PlayInfoChange_FP, 0, 1000);
    change(PlayInfoChange_FP, 0, 999);
    change(PlayInfoChange_nAddFP, 0, 30);
    EXPECT_THAT(heard, ElementsAre("REFRESH_POWER", "REFRESH_POWER", "REFRESH_POWER_REDUCE", "REFRESH_POWER"));
    EXPECT_EQ(ui.all<route::AwardView>().at(0).addFP, 30);

    change(PlayInfoChange_nShipStatus, 0, 9);
    change(PlayInfoChange_nShipStatus, 0, 21);
    // The activity is taken from the first row of the table, so its ID is known to the client. Its
    // score is shown with separators, 1234567 as 1,234,567, and the two changes of ship status
    // before it produce one toast between them.
    change(ActivityScoreChange, table::activity_config_time_config::rows()[0].id(), 1234567);
    EXPECT_THAT(toasts(), ElementsAre(getText("openShieldSuccessTips"), HasSubstr("1,234,567")));
}

// Some values are kept outside playerData and can be set only once their holder exists. The
// statistics are absent until the player's own commander info arrives, so the change of
// STATE_nChance before it is dropped. Battle buff 3 is in the record and takes the value 50, but
// buff 4 is not and is not created, unlike city buffs.
TEST_F(ChangesTest, ValuesOutsideTheRecordNeedTheirEntry) {
    data.stBattleBuff.vItem = {{.id = 3}};
    logIn(login);
    change(STATE_nChance, 0, 5);
    EXPECT_FALSE(player.fightSate);
    // 7 is the player's own pid in the plain login.
    net.receive(proto::SCOtherCommanderInfoResp{.pid = 7});
    net.receive(SCPlayerInfoChange{.vOnlines = {{STATE_nKillAlien, 6}, {PlayInfoChange_nWaiguan, -1}},
                                   .vItems = {{BATTLE_BUFF_VALUE_CHANGED, 3, 50}, {BATTLE_BUFF_VALUE_CHANGED, 4, 1}},
                                   .vStrs = {{0, PlayInfoChange_strIcon, "me.jpg"}}});
    EXPECT_EQ(player.fightSate->nKillAlien, 6);
    // The message carries -1 and the field reads 1, so a negative number is not stored as it came.
    EXPECT_EQ(player.nWaiguan, 1);
    EXPECT_THAT(player.stBattleBuff, ElementsAre(testing::Pair(3, proto::BatBuffItm{.id = 3, .iValue = 50})));
    EXPECT_EQ(player.basic().stIcon.strIcon, "me.jpg");
}

// The statistics are not part of the record, so the search for a number cannot reach them, and
// pointers to members take its place. The table is used twice: to pick the field of a case and to
// add up all the counts.
TEST_F(ChangesTest, EachStatisticSetsItsOwnCount) {
    const std::pair<int, int FightState::*> cases[] = {
        {STATE_nKillAlien, &FightState::nKillAlien},           {STATE_nKillEnemy, &FightState::nKillEnemy},
        {STATE_nFightWinNum, &FightState::nFightWinNum},       {STATE_nFightFailNum, &FightState::nFightFailNum},
        {STATE_nAttackWinNum, &FightState::nAttackWinNum},     {STATE_nAttackFailNum, &FightState::nAttackFailNum},
        {STATE_nDefenseWinNum, &FightState::nDefenseWinNum},   {STATE_nChance, &FightState::nChance},
        {STATE_nScoutTimes, &FightState::nScoutTimes},         {STATE_nAttackEnemyNum, &FightState::nAttackEnemyNum},
        {STATE_nLoseSoldierNum, &FightState::nLoseSoldierNum}, {STATE_nTreatSoldierNum, &FightState::nTreatSoldierNum},
    };
    logIn(login);
    // Creates the statistics with all counts at 0, because the message sets nothing but the pid.
    // The sums below depend on that start.
    net.receive(proto::SCOtherCommanderInfoResp{.pid = player.basic().pid});
    int value = 100;
    for (const auto& [code, field] : cases) {
        change(code, 0, ++value);
        int sum = 0;
        for (const auto& [otherCode, other] : cases)
            sum += (*player.fightSate).*other;
        EXPECT_EQ((*player.fightSate).*field, value) << code;
        // After the change to value, the counts must be 101, 102 and so on up to value, with the
        // rest still 0. Their sum is (first + last) * count / 2: for value 103 that is 204 * 3 / 2
        // = 306 = 101 + 102 + 103. A change that touched another count would alter the sum.
        EXPECT_EQ(sum, (value + 101) * (value - 100) / 2) << "another count changed with " << code;
    }
}

TEST_F(ChangesTest, TheWorkshopsQueueMovesUpAsMaterialsAreDone) {
    // An entry holds the unlocked flag, the material, the countdown and the status. Two materials
    // wait in unlocked slots, and the third slot is locked and empty.
    data.stBuInfo.stWorkshop.vItems = {{1, 500011, 0, WORKSHOP_STATUS_WAIT}, {1, 500021, 0, WORKSHOP_STATUS_WAIT}, {}};
    logIn(login);
    const auto& workshop = buildingMgr().workShopData();
    const auto apply = [&](int code, int material, int value) {
        net.receive(SCPlayerInfoChange{.vWorkshop = {{.nType = code, .nItemID = material, .nChangeTo = value}}});
    };
    // Slots are numbered from 1 here, so 3 unlocks vItems[2]. The 4 lies past the end of the list
    // and must leave it as it is.
    apply(WORKSHOP_SLOT_UNLOCK, 0, 3);
    apply(WORKSHOP_SLOT_UNLOCK, 0, 4);
    apply(WORKSHOP_ITEM_START, 500011, 77);
    EXPECT_EQ(workshop.vItems[2].nUnlocked, 1);
    EXPECT_EQ(workshop.vItems[0], (proto::WorkshopBuItem{1, 500011, 77, WORKSHOP_STATUS_MILL}));
    EXPECT_EQ(workshop.nWorkCD, 77);

    // The finished material moves to vDoneItems, the waiting one takes slot 0, and slot 1 becomes
    // empty. WORKSHOP_ITEM_CLEAR then removes what is done, and needs no material for that.
    apply(WORKSHOP_ITEM_DONE, 500011, 0);
    EXPECT_EQ(workshop.vDoneItems.at(0).nItemID, 500011);
    EXPECT_EQ(workshop.vItems[0].nItemID, 500021);
    EXPECT_EQ(workshop.vItems[1].nItemID, 0);
    apply(WORKSHOP_ITEM_CLEAR, 0, 0);
    EXPECT_THAT(workshop.vDoneItems, IsEmpty());
}

} // namespace
} // namespace brim
