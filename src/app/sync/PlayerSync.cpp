/*
 * Fills the player's record and the feature managers at login, then keeps them current by handing
 * each change message to `ChangeDispatcher`. The `SyncTable` made in `registerEvent` holds the
 * actions for single change codes and is passed along with each message. The login steps run in a
 * fixed order, since later managers read what earlier ones have loaded.
 */
#include "app/sync/PlayerSync.h"

#include "app/config/GlobalVar.h"
#include "app/config/buildingIds.h"
#include "app/config/guide/guideConfig.h"
#include "app/data/benefit/BenefitMgr.h"
#include "app/data/city/BuildingMgr.h"
#include "app/data/commander/SkillMgr.h"
#include "app/data/countdown/CdMgr.h"
#include "app/data/equip/EquipMgr.h"
#include "app/data/guide/GuideManager.h"
#include "app/data/item/ItemMgr.h"
#include "app/data/pve/LevelMgr.h"
#include "app/data/task/TaskMgr.h"
#include "app/routes/store.h"
#include "app/routes/throne.h"
#include "app/sync/ChangeDispatcher.h"
#include "app/sync/SyncTable.h"
#include "app/sync/helpDesk.h"
#include "app/util/times.h"
#include "protocol/ProtocolConst.h"
#include "protocol/map.h"
#include "protocol/player.h"

namespace brim {
namespace {

/// Reads the buildings and the campaign, so it follows them.
void catchUpWithGuide() {
    // A debug step replaces the server's guide step before anything below looks at it, and
    // `askForGuidePoint` later reads the replaced value as well.
    if (guideConfig::nowDebugStep)
        playerinfoMgr().basic().nGuideID2 = *guideConfig::nowDebugStep;
    if (!guideManager().GuideOver())
        guideManager().initalizeUpdateGuide();
}

/// The guide's map steps start at the nearest resource point, which the server names.
void askForGuidePoint(const proto::PlayerData& record) {
    if (record.stBasic.nGuideID2 < guideConfig::kSequenceCount)
        networkManager().send2Socket(proto::CSNearMapItemReq{.nMapType = ProtocolConst::RMAP_ITEM_TYPE_Resource});
}

/// The guide's scripted record has none of these.
void openEvents(const proto::PlayerData& record) {
    benefitMgr().initData(record.stLInfo.stBenefit);
    dataBinding().set(store::UpdateThroneWarTipInfo, record.stLInfo.stWangzuoTip);
    dataBinding().set(store::BUY_DIAMOND_REWARD, record.stBasic.nLJCZ_EndTime);
}

} // namespace

PlayerSync::PlayerSync() = default;
PlayerSync::~PlayerSync() = default;

void PlayerSync::registerEvent() {
    // Drops this object's earlier listeners first; otherwise a second call would leave two of them
    // applying each message.
    networkManager().removeEventListenersByTag(*this);
    _table = std::make_unique<SyncTable>(*this);
    _table->onPush<proto::SCPlayerInfoChange>(
        [this](const proto::SCPlayerInfoChange& message) { ChangeDispatcher::apply(message, *_table); });
}

void PlayerSync::initPlayerData(proto::SCUserData login) {
    PlayerinfoMgr& player = playerinfoMgr();
    // A reference and not a copy, bound before the record is taken in, so it shows whatever
    // `takeRecord` leaves in `playerData`.
    const proto::PlayerData& record = player.playerData;
    // Moves `stData` out of `login`. Code below must read `record` for it; the countdown and item
    // parts of `login` are untouched.
    player.takeRecord(std::move(login.stData));

    buildingMgr().init();
    levelMgr().initNetWorkData(record.stDun);
    catchUpWithGuide();
    askForGuidePoint(record);
    globalVar().NowDay = utils::dayOfMonth(record.stBasic.nTimeStamp);
    taskMgr().initDailyData(record.stDaily);
    // Needs the academy's position, so the buildings must be set up before it.
    player.initTechData(buildingMgr().getBuildingMaxLevelPos(buildingType::kAcademy));
    tellHelpDeskPlayerName();
    player.getPkgRecommedId();

    cdMgr().init(login.stCD);
    itemMgr().initData(login.stItem.vItems);
    // Some upgrades cost items, which the buildings could not see before.
    buildingMgr().checkBuildCanLvUp();
    equipMgr().initData(login);
    skillMgr().initSkill();
    if (guideManager().GuideOver())
        openEvents(record);
}

void PlayerSync::sendRequestServer() {
    networkManager().send2Socket(proto::CSServerListReq{.nOK = 1});
}

} // namespace brim
