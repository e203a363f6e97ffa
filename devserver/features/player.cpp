// The player's profile, resources, levels and bag.

#include "devserver/DevServer.h"
#include "devserver/core/Feature.h"

namespace brim::server {
namespace {

using namespace proto;
using namespace ProtocolConst;
using Basic = PlayerBasicInfo;

// Hands the old and new values of profile, resources, levels and bag to the change collector under
// the client's codes, and offers commands that set up an account. The two trackers compare the
// states before and after and leave the account as it is. The tables pair each code with the field
// it speaks of, so another plain profile field needs a row here and no new logic. The commands
// change the account through the player's own methods and build no message of their own.
constexpr std::pair<int, int Basic::*> kProfileCodes[] = {
    {PlayInfoChange_RMB, &Basic::nRMB},
    {PlayInfoChange_FP, &Basic::nFP},
    {PlayInfoChange_TILI, &Basic::nTili},
    {PlayInfoChange_FMUnitLimit, &Basic::nFMUnitLimit},
    {PlayInfoChange_nAdvLeft, &Basic::nAdvLeft},
    {PlayInfoChange_nLockSmsTime, &Basic::nLockSmsTime},
    {PlayInfoChange_nPFNextTime, &Basic::nPFNextTime},
    {PlayInfoChange_nShipStatus, &Basic::nShipStatus},
    {PlayInfoChange_nMonsterLevel, &Basic::nMaxLevelMonsterKilled},
    {PlayInfoChange_nTodayMobai, &Basic::nTodayMobai},
    {PLAYER_SKILL_POINTS_CHANGED, &Basic::nSkillPoints},
    {CHANGE_nRallyShipMax, &Basic::nRallyShipMax},
    {CHANGE_nRepairSpeedCorPara, &Basic::nRepairSpeedCorPara},
    {CHANGE_nResGiveMax, &Basic::nResGiveMax},
    {CHANGE_nResTax, &Basic::nResTax},
    {CHANGE_nResearchSpeedCorPara, &Basic::nResearchSpeedCorPara},
    {CHANGE_nTrapCapicy, &Basic::nTrapCapicy},
    {CHANGE_nTroopOutNum, &Basic::nTroopOutNum},
    {BUILD_FREEE_TIME_CHANGED, &Basic::nFreeBuildTime},
    {BUILD_SPEED_CHANGED, &Basic::nBldSpeed},
    {FIND_FORCES_CONSUMPTION_PARA_CHANGED, &Basic::nElecConsumption},
    {FORCES_RES_WEIGHT_PARA_CHANGED, &Basic::nResWeightPara},
    {REINFORCEMENT_CONTENTS_CHANGED, &Basic::nYuanjunMax},
    {REPAIR_NUM_PARA_CHANGED, &Basic::nRepairNumCorPara},
    {REPAIR_RES_PARA_CHANGED, &Basic::nRepairCosPara},
    {WAREHOUSE_NUM_PARA_CHANGED, &Basic::nWarehouseNumCorPara},
    {WAREHOUSE_PERCENT_CHANGED, &Basic::nWarehousePercentPara},
    {Change_nMineSpeed_AM, &Basic::nMineSpeed_AM},
    {Change_nMineSpeed_Crystal, &Basic::nMineSpeed_Crystal},
    {Change_nMineSpeed_Elec, &Basic::nMineSpeed_Elec},
    {Change_nMineSpeed_Gas, &Basic::nMineSpeed_Gas},
    {Change_nMineSpeed_RMB, &Basic::nMineSpeed_RMB},
    {Change_nMineSpeed_Item_AM, &Basic::nMineSpeed_Item_AM},
    {Change_nMineSpeed_Item_Crystal, &Basic::nMineSpeed_Item_Crystal},
    {Change_nMineSpeed_Item_Elec, &Basic::nMineSpeed_Item_Elec},
    {Change_nMineSpeed_Item_Gas, &Basic::nMineSpeed_Item_Gas},
};

/// By resource type.
constexpr int kAmountCodes[] = {Online_ResItem_ANTIMASTER, Online_ResItem_CRYSTAL, Online_ResItem_ELEC,
                                Online_ResItem_GAS};
// Indexed by resource type together with kAmountCodes, so both arrays must keep the order of the
// GAME_RESOURCE_TYPE values and hold an entry for each type that trackProfile walks through.
constexpr int kOutputCodes[] = {Online_BasePdu_ANTIMASTER, Online_BasePdu_CRYSTAL, Online_BasePdu_ELEC,
                                Online_BasePdu_GAS};

// The changes are pushed in this order, so when several fields of a track move at once the client
// reads the new maximum first and the new level last.
constexpr std::pair<int, int LevelupItem::*> kLevelCodes[] = {{LEVEL_CHANGE_MAX, &LevelupItem::nMax},
                                                              {LEVEL_CHANGE_VALUE, &LevelupItem::nValue},
                                                              {LEVEL_SUM_VALUE_CHANGE, &LevelupItem::nSumValue},
                                                              {LEVEL_CHANGE_LEVEL, &LevelupItem::nLevel}};

// Resource types and reward ids share one number space here: whichever kind a name yields, the
// same id goes to grant, countOf and pay.
constexpr std::pair<std::string_view, int> kNamedIds[] = {
    {"crystal", GAME_RESOURCE_TYPE_CRYSTAL}, {"electricity", GAME_RESOURCE_TYPE_ELEC},
    {"gas", GAME_RESOURCE_TYPE_GAS},         {"antimatter", GAME_RESOURCE_TYPE_ANTIMASTER},
    {"credits", rewardId::kCredits},         {"energy", rewardId::kEnergy},
    {"exp", rewardId::kExperience},          {"vip", rewardId::kVipPoints}};

// Walks the three code tables over the same two snapshots; nothing is remembered between calls.
void trackProfile(Changes& changes) {
    const PlayerData &before = changes.before.user.stData, &after = changes.after.user.stData;
    for (const auto& [code, field] : kProfileCodes)
        changes.online(code, both(before.stBasic, after.stBasic, field));
    // The type is the index into the stock list and into both code arrays at once; at() throws if
    // a record holds fewer resources than there are types.
    for (int type = 0; type < GAME_RESOURCE_TYPE_NUM; ++type) {
        const ResItem &old = before.stResouce.vRes.at(type), &now = after.stResouce.vRes.at(type);
        changes.online(kAmountCodes[type], both(old, now, &ResItem::nValue));
        changes.online(kOutputCodes[type], both(old, now, &ResItem::nBasePdu));
    }
    // Levels go into a message list of their own and not through online(), so the comparison is
    // made here; without it each call would push all four codes for both tracks.
    for (const int track : {LEVEUP_TYPE_LEVEL, LEVEUP_TYPE_VIP})
        for (const auto& [code, field] : kLevelCodes)
            if (const int now = after.stLevelup.vItem.at(track).*field; now != before.stLevelup.vItem.at(track).*field)
                changes.message.vLevelDatas.push_back({track, code, now});
}

// Runs over items and materials alike through pointers to members, and pairs the entries of the
// two snapshots by item id.
void trackBag(Changes& changes) {
    for (const auto bag : {&SCUserData::stItem, &SCUserData::stMaterial})
        pairUp((changes.before.user.*bag).vItems, (changes.after.user.*bag).vItems, &itemData::nItemID,
               [&](const itemData& old, const itemData& now) {
                   // A spent item is told as a deletion only, and the early return keeps its
                   // count, time and new mark from being told as well. This needs the entry to be
                   // still in the list with a count of 0.
                   if (now.nCnt == 0)
                       return changes.item(ITEM_CHANGE_DEL, now.nItemID, both(old, now, &itemData::nCnt));
                   changes.item(ITEM_CHANGE_COUNT, now.nItemID, both(old, now, &itemData::nCnt));
                   changes.item(ITEM_CHANGE_TIME, now.nItemID, both(old, now, &itemData::nUpdateTime));
                   changes.item(ITEM_CHANGE_BNEW, now.nItemID, both(old, now, &itemData::bNew));
               });
}

// Tries each name against the next argument and uses up the one that matches; when none does, the
// argument is read as a plain item id.
int rewardIdOf(Arguments& args) {
    for (const auto& [name, id] : kNamedIds)
        if (args.take(name))
            return id;
    return args.integer();
}

void player(Features& features) {
    features.track(trackProfile);
    features.track(trackBag);

    features.command("preset guided|skipped|veteran|max",
                     [](DevServer& server, Arguments& args) { server.world().setPreset(args.word()); });
    features.command("grant (crystal|electricity|gas|antimatter|credits|energy|exp|vip|ITEM) COUNT",
                     [](Player& player, Arguments& args) {
                         // The id is read in a statement of its own because C++ leaves the order
                         // of evaluating a call's arguments open, and the count must be read
                         // second.
                         const int id = rewardIdOf(args);
                         player.grant(id, args.integer());
                     });
    features.command("have (crystal|electricity|gas|antimatter|credits|energy|ITEM) COUNT",
                     [](Player& player, Arguments& args) {
                         const int id = rewardIdOf(args);
                         // Turns a wanted total into a difference, in 64 bits. With 200 owned,
                         // `have crystal 500` grants 300; with 800 owned the difference is -300
                         // and 300 are paid; an exact match pays 0.
                         const int64_t missing = int64_t{args.integer()} - player.countOf(id);
                         missing > 0 ? player.grant(id, missing) : player.pay(id, -missing);
                     });
    features.command("set RECORD-PATH VALUE", [](Player& player, Arguments& args) {
        const std::string path = args.word();
        setRecordField(player.data(), path, args.value());
    });
    // Unlike `set`, this leaves the record itself alone and stores the value under its path among
    // the account's pins.
    features.command("pin RECORD-PATH VALUE", [](Player& player, Arguments& args) {
        const std::string path = args.word();
        player.account().pins.set(path, args.value());
    });
}

REGISTER_FEATURE(player);

} // namespace
} // namespace brim::server
