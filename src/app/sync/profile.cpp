// The commander's own values: profile, resources, limits, levels and statistics.

#include "app/config/text.h"
#include "app/routes/SharedFields.h"
#include "app/routes/ViewOpener.h"
#include "app/routes/commander.h"
#include "app/routes/player.h"
#include "app/routes/rewards.h"
#include "app/sync/SyncTable.h"
#include "app/sync/helpDesk.h"
#include "app/util/parameters.h"
#include "protocol/player.h"
#include "protocol/vip.h"

namespace brim {
namespace {

using namespace ProtocolConst;
using Basic = proto::PlayerBasicInfo;
using LoginInfo = proto::PlayerLoginInfo;

// The lowest ship status that brings up the shield's toast. Higher ones do too.
constexpr int kShieldedStatus = 10;
// The number of the parameter that holds the level at which `celebrateCommanderLevel` announces
// the armory slots. It is not that level itself.
constexpr int kArmorySlotLevelPara = 94;

void syncProfile(SyncTable& sync) {
    sync.store(PlayInfoChange_nAdvLeft, &Basic::nAdvLeft, event::REFRESH_AD);
    sync.store(PlayInfoChange_nLockSmsTime, &Basic::nLockSmsTime);
    sync.store(PlayInfoChange_nPFNextTime, &Basic::nPFNextTime);
    sync.store(PlayInfoChange_nMonsterLevel, &Basic::nMaxLevelMonsterKilled);
    sync.store(PlayInfoChange_nTodayMobai, &Basic::nTodayMobai);
    sync.store(PlayInfoChange_nFlagCst_JF, &LoginInfo::nFlagCst_JF);
    sync.store(PlayInfoChange_nFlagCst_RMB, &LoginInfo::nFlagCst_RMB);
    sync.on(PlayInfoChange_nShipStatus, [](const ChangeItem& item) {
        playerinfoMgr().basic().nShipStatus = item.nChangeTo;
        // The old status is not compared, so going from 10 to 11 shows the toast again.
        if (item.nChangeTo >= kShieldedStatus)
            UIMgr().toast(getText("openShieldSuccessTips"));
    });
    // Never stored below 1: a 0 from the server becomes 1, while 5 stays 5.
    sync.on(PlayInfoChange_nWaiguan,
            [](const ChangeItem& item) { playerinfoMgr().nWaiguan = std::max(item.nChangeTo, 1); });

    sync.onPush<proto::SCChangeNameResp>([](const proto::SCChangeNameResp& answer) {
        if (answer.nOK != 1)
            return;
        // The name must be stored first, since `tellHelpDeskPlayerName` and the listeners read it
        // from the record. A refused change leaves the old name and tells nobody.
        playerinfoMgr().basic().strName = answer.strName;
        tellHelpDeskPlayerName();
        eventMgr().sendMessage(event::REFRESH_NICKNAME);
    });
    sync.onPush<proto::SCPowerRankResp>([](const proto::SCPowerRankResp& answer) {
        // The same answer serves for the player and for others. Another player's rank is kept
        // under their pid, and a later answer overwrites it.
        if (answer.self_pid == answer.dest_pid)
            playerinfoMgr().setPowerRank(answer.rank);
        else
            playerinfoMgr().otherPlayerPowerRank[answer.dest_pid] = answer.rank;
    });
}
REGISTER_SYNC(syncProfile);

void syncPortrait(SyncTable& sync) {
    sync.store(PlayInfoChange_nOwnIconFlag, &Basic::nOwnIconFlag);
    sync.store(PlayInfoChange_nIconShenhe, &Basic::nIconShenhe);
    sync.store(PlayInfoChange_nStopUpIconTime, &Basic::nStopUpIconTime);
    // Written out because the icon's fields lie inside `stIcon`, and `store` takes only a pointer
    // to an int that belongs to the record directly.
    sync.on(PLAYER_ICON_CHANGED, [](const ChangeItem& item) {
        playerinfoMgr().basic().stIcon.nIconID = item.nChangeTo;
        eventMgr().sendMessage(event::REFRESH_PLAYER_ICON);
    });
    sync.on(PlayInfoChange_nIconType, [](const ChangeItem& item) {
        playerinfoMgr().basic().stIcon.nType = item.nChangeTo;
        eventMgr().sendMessage(event::REFRESH_PLAYER_ICON);
        UIMgr().toast(getText("bindIconFB_result"));
    });
}
REGISTER_SYNC(syncPortrait);

// Enters the two codes of one resource: the amount, which is announced, and the basic production,
// which is not.
void syncResource(SyncTable& sync, int type, int amountCode, int productionCode) {
    // `type` is the position in `vRes`. The search is run for every change instead of keeping a
    // pointer, which would dangle once the list is replaced or grows. Both actions hold their own
    // copy of this lambda, so it may outlive the call.
    const auto find = [type] { return findAt(playerinfoMgr().playerData.stResouce.vRes, type); };
    sync.on(amountCode, [find](const ChangeItem& item) {
        // A resource missing from the list is passed over, without an event.
        if (proto::ResItem* resource = find()) {
            resource->nValue = item.nChangeTo;
            eventMgr().sendMessage(event::REFRESH_DIAMOND);
        }
    });
    sync.on(productionCode, [find](const ChangeItem& item) {
        if (proto::ResItem* resource = find())
            resource->nBasePdu = item.nChangeTo;
    });
}

void syncWealth(SyncTable& sync) {
    syncResource(sync, GAME_RESOURCE_TYPE_ANTIMASTER, Online_ResItem_ANTIMASTER, Online_BasePdu_ANTIMASTER);
    syncResource(sync, GAME_RESOURCE_TYPE_CRYSTAL, Online_ResItem_CRYSTAL, Online_BasePdu_CRYSTAL);
    syncResource(sync, GAME_RESOURCE_TYPE_ELEC, Online_ResItem_ELEC, Online_BasePdu_ELEC);
    syncResource(sync, GAME_RESOURCE_TYPE_GAS, Online_ResItem_GAS, Online_BasePdu_GAS);
    // Shares its event with the four resources above, so one listener can refresh all the amounts.
    sync.store(PlayInfoChange_RMB, &Basic::nRMB, event::REFRESH_DIAMOND);
    sync.store(PlayInfoChange_TILI, &Basic::nTili);
    sync.on(PlayInfoChange_FP, [](const ChangeItem& item) {
        // Writes the new power and keeps the old one for the comparison, so listeners already read
        // the new value. From 500 to 450 both events are sent, the general one first. From 500 to
        // 500 or 520 only the general one is.
        const int oldPower = std::exchange(playerinfoMgr().basic().nFP, item.nChangeTo);
        eventMgr().sendMessage(event::REFRESH_POWER);
        if (item.nChangeTo < oldPower)
            eventMgr().sendMessage(event::REFRESH_POWER_REDUCE);
    });
    // `nChangeTo` is the gain, not the total, so `nFP` is left alone here. The event carries the
    // gain, whereas the one above carries nothing.
    sync.on(PlayInfoChange_nAddFP, [](const ChangeItem& item) {
        UIMgr().pushView(route::AwardView{.addFP = item.nChangeTo});
        eventMgr().sendMessage(event::REFRESH_POWER, item.nChangeTo);
    });
}
REGISTER_SYNC(syncWealth);

void syncRatesAndLimits(SyncTable& sync) {
    sync.store(FIND_FORCES_CONSUMPTION_PARA_CHANGED, &Basic::nElecConsumption);
    sync.store(FORCES_RES_WEIGHT_PARA_CHANGED, &Basic::nResWeightPara);
    sync.store(REPAIR_RES_PARA_CHANGED, &Basic::nRepairCosPara);
    sync.store(REPAIR_NUM_PARA_CHANGED, &Basic::nRepairNumCorPara);
    sync.store(WAREHOUSE_NUM_PARA_CHANGED, &Basic::nWarehouseNumCorPara);
    sync.store(WAREHOUSE_PERCENT_CHANGED, &Basic::nWarehousePercentPara);
    sync.store(BUILD_SPEED_CHANGED, &Basic::nBldSpeed);
    sync.store(BUILD_FREEE_TIME_CHANGED, &Basic::nFreeBuildTime);
    sync.store(CHANGE_nResearchSpeedCorPara, &Basic::nResearchSpeedCorPara);
    sync.store(CHANGE_nRepairSpeedCorPara, &Basic::nRepairSpeedCorPara);

    sync.store(Change_nMineSpeed_RMB, &Basic::nMineSpeed_RMB);
    sync.store(Change_nMineSpeed_Gas, &Basic::nMineSpeed_Gas);
    sync.store(Change_nMineSpeed_Elec, &Basic::nMineSpeed_Elec);
    sync.store(Change_nMineSpeed_Crystal, &Basic::nMineSpeed_Crystal);
    sync.store(Change_nMineSpeed_AM, &Basic::nMineSpeed_AM);
    // These four speeds share one event, while the five above are stored silently.
    sync.store(Change_nMineSpeed_Item_Gas, &Basic::nMineSpeed_Item_Gas, event::CHANGE_MINRATE_E);
    sync.store(Change_nMineSpeed_Item_Elec, &Basic::nMineSpeed_Item_Elec, event::CHANGE_MINRATE_E);
    sync.store(Change_nMineSpeed_Item_Crystal, &Basic::nMineSpeed_Item_Crystal, event::CHANGE_MINRATE_E);
    sync.store(Change_nMineSpeed_Item_AM, &Basic::nMineSpeed_Item_AM, event::CHANGE_MINRATE_E);

    sync.store(PlayInfoChange_FMUnitLimit, &Basic::nFMUnitLimit);
    sync.store(CHANGE_nResTax, &Basic::nResTax);
    sync.store(CHANGE_nResGiveMax, &Basic::nResGiveMax);
    sync.store(CHANGE_nTroopOutNum, &Basic::nTroopOutNum);
    sync.store(CHANGE_nTrapCapicy, &Basic::nTrapCapicy);
    sync.store(CHANGE_nRallyShipMax, &Basic::nRallyShipMax);
    sync.store(REINFORCEMENT_CONTENTS_CHANGED, &Basic::nYuanjunMax);
    sync.on(BATTLE_BUFF_VALUE_CHANGED, [](const ChangeItem& item) {
        // Only a buff that is already there is changed. An unknown `nID` adds none.
        if (auto* buff = findValue(playerinfoMgr().stBattleBuff, item.nID))
            buff->iValue = item.nChangeTo;
    });
}
REGISTER_SYNC(syncRatesAndLimits);

void celebrateCommanderLevel(int oldLevel, int level) {
    // Both shared values are set before the view is pushed, so they are ready for it when it
    // opens.
    shared().curCommanderLevelUpValue = level;
    // Subtracted in 64 bits so that extreme levels cannot overflow on the way. From 9 to 12 the
    // offset is 3.
    shared().curCommanderLevelOffsetValue = static_cast<int>(int64_t(level) - oldLevel);
    UIMgr().pushView(route::CommanderLevelUpView{level});
    const int armorySlotLevel = utils::getParaValue(kArmorySlotLevelPara);
    // True only for the step that crosses the limit. With a limit of 20, going from 19 to 20 or
    // from 18 to 25 shows the toast, but going from 20 to 21 does not.
    if (oldLevel < armorySlotLevel && level >= armorySlotLevel)
        UIMgr().toast(getText("armory_unlockslots_success"));
    eventMgr().sendMessage(event::COMMANDER_LEVELUP);
}

// `nID` is both the type of the level and its position in the list. The result is null if the list
// has no such entry, so callers must check it.
proto::LevelupItem* findTrack(const ChangeItem& item) {
    return findAt(playerinfoMgr().playerData.stLevelup.vItem, item.nID);
}

void syncLevels(SyncTable& sync) {
    // Sets one number of a track without an event. Only the level itself, below, has effects on
    // screen.
    const auto store = [&](int code, int proto::LevelupItem::*field) {
        sync.on(code, [field](const ChangeItem& item) {
            if (auto* track = findTrack(item))
                track->*field = item.nChangeTo;
        });
    };
    store(LEVEL_CHANGE_VALUE, &proto::LevelupItem::nValue);
    store(LEVEL_CHANGE_MAX, &proto::LevelupItem::nMax);
    store(LEVEL_SUM_VALUE_CHANGE, &proto::LevelupItem::nSumValue);
    sync.on(LEVEL_CHANGE_LEVEL, [](const ChangeItem& item) {
        auto* track = findTrack(item);
        if (!track)
            return;
        // The old level has to be saved as the new one is written, because
        // `celebrateCommanderLevel` needs both. The record is up to date before any view opens.
        const int oldLevel = std::exchange(track->nLevel, item.nChangeTo);
        if (item.nID == LEVEUP_TYPE_LEVEL)
            celebrateCommanderLevel(oldLevel, item.nChangeTo);
        else if (item.nID == LEVEUP_TYPE_VIP)
            UIMgr().pushView(route::CommanderVIPLvUpLayer{.fromLevel = std::max(item.nChangeTo, 1) - 1});
    });

    sync.on(VIP_CDID_STATUS_CHANGED,
            [](const ChangeItem& item) { playerinfoMgr().playerData.stVipInfo.nCDID = item.nChangeTo; });
    sync.onPush<proto::SCUpdateVipReward>(
        [](const proto::SCUpdateVipReward& push) { playerinfoMgr().loginInfo().stVipRwd = push.stInfo; });
}
REGISTER_SYNC(syncLevels);

void syncStatistics(SyncTable& sync) {
    const auto store = [&](int code, int FightState::*field) {
        sync.on(code, [field](const ChangeItem& item) {
            // The statistics are empty until the player's own profile has come, as handled below.
            // Changes before that are dropped, and the profile brings the values in full.
            if (auto& state = playerinfoMgr().fightSate)
                (*state).*field = item.nChangeTo;
        });
    };
    store(STATE_nKillAlien, &FightState::nKillAlien);
    store(STATE_nKillEnemy, &FightState::nKillEnemy);
    store(STATE_nFightWinNum, &FightState::nFightWinNum);
    store(STATE_nFightFailNum, &FightState::nFightFailNum);
    store(STATE_nAttackWinNum, &FightState::nAttackWinNum);
    store(STATE_nAttackFailNum, &FightState::nAttackFailNum);
    store(STATE_nDefenseWinNum, &FightState::nDefenseWinNum);
    store(STATE_nChance, &FightState::nChance);
    store(STATE_nScoutTimes, &FightState::nScoutTimes);
    store(STATE_nAttackEnemyNum, &FightState::nAttackEnemyNum);
    store(STATE_nLoseSoldierNum, &FightState::nLoseSoldierNum);
    store(STATE_nTreatSoldierNum, &FightState::nTreatSoldierNum);

    sync.onPush<proto::SCOtherCommanderInfoResp>([](const proto::SCOtherCommanderInfoResp& profile) {
        // One answer serves both kinds of profile. Only the player's own is kept as statistics;
        // another's goes to its view alone.
        if (profile.pid == playerinfoMgr().basic().pid) {
            // Replaces the statistics as a whole, and from here on the actions above have
            // something to write to.
            playerinfoMgr().fightSate = FightState{.attrs = profile.attrs};
            UIMgr().pushView(route::CommanderInfoLayer{profile});
        } else {
            // Looked up before the push, so that `open` cannot be the layer about to be shown. It
            // is told to allow a return only if it shows this same player.
            if (auto* open = UIMgr().find<route::CommanderOtherLayer>(); open && open->shownPid() == profile.pid)
                open->allowReturn();
            UIMgr().pushView(route::CommanderOtherLayer{profile});
        }
    });
}
REGISTER_SYNC(syncStatistics);

} // namespace
} // namespace brim
